/*
 * Plays the contest board, the ranking list and their name dialogs against a leaderboard service
 * with an in-memory database, so scores and names travel out and back before the screen is read.
 * The fixture registers the player, and rivals join by briefly borrowing the host's identity and
 * the player's profile. Much of what the screens show lives in static state, which tests set
 * before opening a dialog. Replies arrive later than the calls that ask for them, so settle() has
 * to run before their effect is checked.
 */
#include <fmt/format.h>
#include "engine/timeline/NodeFiles.h"
#include "engine/ui/AtlasLabel.h"
#include "online/LayerUpdateName.h"

#include "engine/render/Sprite.h"
#include "engine/ui/TextField.h"
#include "engine/ui/text/Pieces.h"
#include "engine/ui/text/Utf8.h"
#include "host/leaderboard/Service.h"
#include "map/LayerMapV.h"
#include "online/Boards.h"
#include "online/LayerRankList.h"
#include "online/LayerRankSubmit.h"
#include "online/LayerTop.h"
#include "online/LayerTopInfo.h"
#include "shell/time/DataWContest.h"
#include "tests/online/OnlineTest.h"
#include "tests/support/Screen.h"

using namespace engine;
using namespace testing;
using test::runFrames;

namespace {

class RankScreens : public test::OnlineTest {
protected:
    RankScreens() {
        zel::LeaderBoard::setURL(service->url());
        // With these two values the boards open straight away. Tests that want the name dialog or
        // the contest's explanation set the matching one to 0.
        uiData::submitNameState = 1;
        DataWContest::isShowWeeklyInfo = 2;
        Boards::registerPlayer();
        settle();
    }

    // Another player joins both boards.
    void addRival(const std::string& name, const std::string& country, int score, int head = 0) {
        const auto own = host.hostValues;
        // The name doubles as the user ID, so each differently named rival is a separate user to
        // the service.
        host.hostValues = {{HostConfigId::UserId, name}, {HostConfigId::CountryCode, country}};
        std::tuple profile(name, country, head);
        // A tuple of references, so assigning to it writes the three globals. The saved copy needs
        // the value type of profile; another tuple of references would change along with them and
        // restore nothing.
        auto shared = std::tie(uiData::PlayerName, uiData::PlayerCountry, uiData::headID);
        const decltype(profile) ownProfile = shared;
        shared = profile;
        // This waits for the replies, so no request of the rival's is still pending when the
        // player's own values return.
        commit(score);
        shared = ownProfile;
        host.hostValues = own;
    }

    static void commit(int score) {
        Boards::commitWeeklyScore(score);
        Boards::commitGlobalScore(score);
        settle();
    }

    // Inserts first and deletes afterwards, so backspaces eat into the new text before the old. An
    // empty text with backspaces shortens the name that is already there.
    static void type(std::string_view text, int backspaces) {
        tap("TextField_name");
        TextTarget* field = InputDispatcher::get().getTextTarget();
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(field);
        field->insertText(text);
        while (backspaces-- > 0) field->deleteBackward();
    }

    static bool shows(std::string_view path, std::string_view picture) {
        const auto* sprite = dynamic_cast<Sprite*>(drive::findNode(path));
        // Pictures are told apart by their corner in the texture. A missing node, or one that is
        // no sprite, counts as not showing the picture.
        return sprite && sprite->getPicture().uvMin == Picture::find(picture).uvMin;
    }

    static std::string savedName() {
        // Cleared first, so that the name returned can only come from storage.
        uiData::PlayerName.clear();
        uiRms::readRMS();
        return uiData::PlayerName;
    }

    // Members are ready before the constructor's body runs, so the address can be used there. Each
    // test starts with empty boards.
    std::unique_ptr<leaderboard::Service> service = leaderboard::Service::start({.database = ":memory:"});
};

TEST_F(RankScreens, TheFirstVisitToTheContestExplainsItAndAsksForANameOnce) {
    DataWContest::isShowWeeklyInfo = 0;
    // Two days, five hours and 59 seconds: the day label reads 2 and the hour label 05, joined
    // below as "205".
    DataWContest::weeklyTimes = 2 * 86400 + 5 * 3600 + 59;
    open<LayerTop>();
    tap("LayerTopInfo/Button_1");
    settle();
    // The field opens with "Pip" and holds "Pipp#in" once the backspace has taken the exclamation
    // mark. The # must be gone from the result.
    type("p#in!", 1);
    tap("LayerUpdateName/Button_0");
    EXPECT_FALSE(isShown("LayerUpdateName"));
    settle();
    EXPECT_EQ(textAt("ProjectNode_Me/Text_Name"), "Pippin");
    EXPECT_EQ(savedName(), "Pippin");
    // No score has been committed yet, so the rank is dots and the score zeros.
    EXPECT_EQ(textAt("ProjectNode_Me/AtlasLabel_top"), "..");
    EXPECT_EQ(textAt("ProjectNode_Me/AtlasLabel_score"), "000000");
    EXPECT_EQ(textAt("AtlasLabel_day") + textAt("AtlasLabel_hour"), "205");

    // Opened a second time from the board, the explanation closes without leading on to the name
    // dialog.
    tap("Node_buttons/Button_1");
    settle();
    tap("LayerTopInfo/Button_0");
    EXPECT_FALSE(isShown("LayerTopInfo") || isShown("LayerUpdateName"));
}

TEST_F(RankScreens, TheOwnContestRowRidesTheBottomUntilItsRankScrollsIntoView) {
    uiData::theRst = 28;
    auto& list = open<LayerTop>().require<ScrollView>("ScrollView_top");
    const Node& own = list.require("ProjectNode_Me");
    // Measured in world space, because the row lies inside the list and would otherwise seem to
    // stand still while the content moves.
    const float restingHeight = own.convertToWorldSpace({}).y;
    list.onWheel(-2);
    runFrames(3);
    // Makes sure that the height is compared in mid-scroll, not after the list has come to rest.
    ASSERT_TRUE(list.isAutoScrolling());
    EXPECT_NEAR(own.convertToWorldSpace({}).y, restingHeight, 0.01);

    list.jumpToBottom();
    runFrames(1);
    // At the bottom the place of rank 28, tagged with that number, is in view, and the own row
    // lies exactly on it.
    EXPECT_EQ(own.getPosition(), list.getInnerContainer().getChildByTag(28)->getPosition());
}

TEST_F(RankScreens, EachTabShowsItsOwnPlayersWithTheirAvatarsAndFlags) {
    addRival("Ann", "fr", 500120, 4);
    addRival("Bo", "DE", 400100);
    addRival("Cy", "QQ", 300080);
    addRival("Di", "US", 200050);
    commit(100020);
    fetchAll();
    // A country that is a path to a real flag must not be followed. This is Bo's entry, at index
    // 1, so the second podium place shows no flag, and neither does Cy's unknown QQ.
    uiData::Ins().rankPlayersGlobal.at(1).country = "../flag/US";
    open<LayerRankList>();
    EXPECT_EQ(textAt("Node_rst_1/Text_name"), "Ann");
    // A score holds the level in its ten thousands and the stars in the rest: 500120 is level 50
    // with 120 stars.
    EXPECT_EQ(textAt("Node_rst_1/AtlasLabel_lv") + " " + textAt("Node_rst_1/AtlasLabel_stars"), "50 120");
    EXPECT_TRUE(shows("Node_rst_1/Sprite_pic_head", avatarPicture(4)));
    // The country was given as "fr", so its case must not matter.
    EXPECT_TRUE(shows("Node_rst_1/Sprite_pic_flag", "flag/FR@2x.png"));
    EXPECT_FALSE(isShown("Node_rst_2/Sprite_pic_flag") || isShown("Node_rst_3/Sprite_pic_flag"));
    EXPECT_EQ(textAt("ScrollView_list/Text_name"), "Pip");
    EXPECT_EQ(textAt("ProjectNode_me/AtlasLabel_rst"), "5");

    // Second at home is not second on this podium.
    uiData::ishasCommitPlayerName = true;
    runFrames(1);
    EXPECT_EQ(textAt("Node_rst_2/Text_name"), "Bo");

    // Only Di and Pip are from the US. That leaves the third podium place and the rows below it
    // empty, and moves Pip from fifth to second.
    tap("Node_tabs/Button_2");
    EXPECT_EQ(textAt("Node_rst_1/Text_name") + textAt("Node_rst_2/Text_name"), "DiPip");
    EXPECT_FALSE(isShown("Node_rst_3") || isShown("ScrollView_list/Text_name"));
    EXPECT_EQ(textAt("ProjectNode_me/AtlasLabel_rst"), "2");
}

TEST_F(RankScreens, AReplyFillsOnlyTheRowsThatThereAreAndNeedsNoOpenList) {
    for (int i = 1; i <= 4; ++i) addRival(fmt::format("Rival{}", i), "US", i * 20000);
    commit(10000);
    // Closed before any reply can be handled. The five players must be stored all the same, with
    // no list there to show them.
    openDialog<LayerRankList>(scene())->close();
    settle();
    EXPECT_THAT(uiData::Ins().rankPlayersGlobal, SizeIs(5));

    uiData::Ins().rankPlayersGlobal.clear();
    // Emptied and marked as not loaded, so the list opens without players and has to fetch them.
    LayerRankList::isLoadingBoardSuccesedGlobal = false;
    open<LayerRankList>();
    settle();
    // Rival4 has 80000 and Rival3 60000, so Rival2 is third with 40000. Rows below the podium were
    // not made for an empty list, and the reply adds none for the other two.
    EXPECT_EQ(textAt("Node_rst_3/Text_name"), "Rival2");
    EXPECT_FALSE(isShown("ScrollView_list/Text_name"));
}

TEST_F(RankScreens, AChosenNameAndAvatarReachTheOtherPlayers) {
    for (int level = 0; level < 30; ++level) uiData::unlockMap(level);
    commit(300000);
    // Zero makes the list open the name and avatar dialog by itself.
    uiData::submitNameState = 0;
    open<LayerRankList>();
    settle();
    tap("Button_R_4");
    tap("Button_R_5");
    EXPECT_EQ(uiData::headID, 3);
    settle();
    type("", 2);
    tap("LayerRankSubmit/Button_1");
    settle();
    EXPECT_EQ(textAt("Node_rst_1/Text_name"), "P");
    EXPECT_TRUE(shows("Node_rst_1/Sprite_pic_head", avatarPicture(3)));
    EXPECT_EQ(savedName(), "P");

    // Fetched under another user ID, the row shows what the service stored and not what this
    // player remembers.
    host.hostValues[HostConfigId::UserId] = "another";
    fetchAll();
    EXPECT_THAT(uiData::Ins().rankPlayersGlobal, ElementsAre(FieldsAre(_, "P", "US", 300000, 3)));
}

TEST_F(RankScreens, TheNameStaysWhenItIsUntouchedBlankOrNotAccepted) {
    commit(10000);
    open<LayerRankList>();
    const auto edit = [](const std::function<void()>& typing) {
        tap("ProjectNode_me/Button_3");
        settle();
        // The edit happens between opening the dialog and sending, so each case differs only in
        // what it types.
        typing();
        tap("LayerRankSubmit/Button_1");
        settle();
        EXPECT_FALSE(isShown("LayerRankSubmit"));
        EXPECT_EQ(uiData::PlayerName, "Pip");
    };
    edit([] {});
    edit([] { type("", 3); });
    // Stays in force for the rest of the test, so this case comes last. "Pipkin" would be a valid
    // name, but without a reply the old one is kept.
    goOffline();
    edit([] { type("kin", 0); });
}

TEST_F(RankScreens, ANameKeepsEveryCharacterThatCanBeTypedAndIsSentInWholeCharacters) {
    const struct {
        const char* board;
        const char* edit;
        const char* send;
    } dialogs[] = {
        {"LayerTop", "ProjectNode_Me/Button_0", "LayerUpdateName/Button_1"},
        {"LayerRankList", "ProjectNode_me/Button_3", "LayerRankSubmit/Button_1"},
    };
    // Each letter takes two bytes in UTF-8 and substr counts bytes, so 28 of them are fourteen
    // whole letters. A fifteenth would end at byte 30, and a cut at 29 would split it.
    std::string cyrillic;
    for (int letter = 0; letter < 18; ++letter) cyrillic += "Ж";
    const struct {
        int backspaces;
        std::string typed, sent;
    } names[] = {
        // Eighteen characters in 25 bytes.
        {0, "Жаворон", "Player48669Жаворон"},
        // Eighteen characters in 36 bytes: the service takes the fourteen that fit in 29.
        {11, cyrillic, cyrillic.substr(0, 28)},
    };
    commit(10000);
    for (const auto& [board, edit, send] : dialogs) {
        for (const auto& [backspaces, typed, sent] : names) {
            SCOPED_TRACE(fmt::format("{} {}", board, typed));
            // The cast gives both branches of the choice one common type.
            Node& opened =
                std::string_view(board) == "LayerTop" ? static_cast<Node&>(open<LayerTop>()) : open<LayerRankList>();
            settle();
            // Set once the replies to opening the board are in, so none of them can replace it.
            uiData::PlayerName = "Player48669";
            tap(edit);
            settle();
            // Two calls, because one would delete from the end of the new text instead of the old
            // name.
            type("", backspaces);
            type(typed, 0);
            tap(send);
            settle();
            EXPECT_EQ(uiData::PlayerName, sent);
            EXPECT_EQ(
                std::string_view(board) == "LayerTop" ? LayerUpdateName::PrePlayerName : LayerRankSubmit::PrePlayerName,
                sent);
            // Removed so that the next round finds nodes of its own board and not of this one.
            opened.removeFromParent();
        }
    }
}

TEST_F(RankScreens, TheMapFetchesAndCommitsAndItsMenuOpensBothBoards) {
    addRival("Ann", "FR", 500120);
    uiData::teachIndex = INT_MAX;
    uiData::curMapID = 20;
    // Levels 0 to 20 make 21 unlocked levels, the number that the podium shows at the end.
    for (int level = 0; level <= uiData::curMapID; ++level) uiData::unlockMap(level);
    // The first return from a level commits the score, and the second fetches it.
    for (int visit = 0; visit < 2; ++visit) {
        uiData::winMapState = MapReturnMode::LostRetry;
        Director::get().replaceScene(LayerMapV::createScene());
        runFrames(60);
        settle();
    }
    // The level dialog that came up with the map is taken away by hand and the busy flag cleared
    // before the menu is tapped.
    drive::findNode("LayerLevelRequst")->removeFromParent();
    LayerMapV::isBusy = false;

    tap("LayerMapV/Button_9");
    settle();
    EXPECT_EQ(textAt("LayerTop/ProjectNode_Me/Text_Name"), "Pip");
    // Only Ann has a weekly score: returning to the map has put the player on the all-time board
    // alone.
    EXPECT_THAT(uiData::Ins().rankPlayersWeekly, SizeIs(1));
    tap("LayerTop/Node_buttons/Button_0");

    tap("LayerMapV/Button_10");
    settle();
    EXPECT_EQ(textAt("Node_rst_1/Text_name") + textAt("Node_rst_2/Text_name"), "AnnPip");
    EXPECT_EQ(textAt("Node_rst_2/AtlasLabel_lv"), "21");
}

TEST_F(RankScreens, TheBoardsNamedStepsDoWhatTheirButtonsDo) {
    addRival("Ann", "FR", 500120);
    // The two commits use different values, so the second check cannot pass on what the first one
    // left behind.
    LayerTop::commitScore(777);
    fetchAll();
    EXPECT_EQ(uiData::dayHighScore, 777);
    LayerMapV::commitScore(888);
    fetchAll();
    EXPECT_EQ(uiData::dayHighScore, 888);

    auto& weekly = open<LayerTop>();
    weekly.addShowGetSuccess({100, 200}, "res/Node_Add_GetSuccess.csb");
    const RefPtr<Node> notice = weekly.getChildren().back();  // Held, to be asked after it has gone.
    EXPECT_EQ(notice->getPosition(), Vec2(100, 200));
    runFrames(130);
    EXPECT_FALSE(notice->isRunning() || notice->getParent());
    // Calls the steps through member pointers, without the buttons that normally lead to them.
    for (const auto& [name, show] : {std::pair("LayerTopInfo", &LayerTop::ShowLayerWeeklyInfo),
                                     std::pair("LayerUpdateName", &LayerTop::ShowUpdateNameLayer)}) {
        (weekly.*show)();
        settle();
        EXPECT_TRUE(isShown(fmt::format("LayerTop/{}", name))) << name;
    }
    dynamic_cast<LayerTopInfo&>(*drive::findNode("LayerTopInfo")).BtlogicGo();
    settle();
    EXPECT_FALSE(isShown("LayerTopInfo"));
    weekly.uiExitAction();
    settle();
    EXPECT_FALSE(isShown("LayerTop"));

    auto& ranks = open<LayerRankList>();
    settle();
    ranks.BtLocalList();
    // One label serves both tabs, so it is compared with the static rank that belongs to the tab
    // just chosen.
    EXPECT_EQ(textAt("ProjectNode_me/AtlasLabel_rst"), std::to_string(uiData::theRstLocal));
    ranks.BtGlobalList();
    EXPECT_EQ(textAt("ProjectNode_me/AtlasLabel_rst"), std::to_string(uiData::theRstGlobal));
    EXPECT_EQ(textAt("Node_rst_1/Text_name"), "Ann");
    // No one from the player's country has an all-time score.
    ranks.updateShowLocalList();
    EXPECT_FALSE(isShown("Node_rst_1"));
    ranks.updateShowGlobalList();
    EXPECT_EQ(textAt("Node_rst_1/Text_name"), "Ann");
}

// Drawn off-screen: every name shows in the fonts that have its characters, and no box stands in for any of them.
TEST_F(RankScreens, ANameInAnyScriptShowsEachCharacterFromAFontThatHasIt) {
    const std::pair<std::string, std::string_view> names[] = {
        {"김민준", "fonts/hangul.ttf"},      {"さくら山田", "fonts/cjk.ttf"},      {"王小明", "fonts/cjk.ttf"},
        {"Жаворонок", "fonts/fallback.ttf"}, {"Αλέξανδρος", "fonts/fallback.ttf"}, {"محمد علي", "fonts/arabic.ttf"},
        {"נועה כהן", "fonts/fallback.ttf"},  {"ปิ่นสุดา", "fonts/thai.ttf"},          {"क्षत्रिय", "fonts/devanagari.ttf"}};
    int score = 900000;
    // The score drops before each commit, from 890000 to 810000, so the rivals rank in the order
    // of the table and the player comes last.
    for (const auto& [name, font] : names) addRival(name, "US", score -= 10000);
    commit(10000);
    fetchAll();
    auto& list = open<LayerRankList>().require<ScrollView>("ScrollView_list");
    runFrames(300);  // Until the notice that the list is fresh has gone.

    std::map<std::string, int> inked;  // Pixels that each name's label changes.
    // The rows do not all fit in view, so the list is looked at twice, the second time moved by
    // 300. A label seen both times is counted twice, which does no harm to a lower limit.
    for (const bool scrolled : {false, true}) {
        list.jumpToTop();
        if (scrolled) list.getInnerContainer().setPosition(list.getInnerContainer().getPosition() + Vec2{0, 300});
        runFrames(1);
        std::vector<TextLabel*> labels;
        for (Node* node : drive::visibleNodes()) {
            auto* label = dynamic_cast<TextLabel*>(node);
            if (label && label->getName() == "Text_name" && drive::isInReach(*label)) labels.push_back(label);
        }
        const test::Shot shown = test::shoot();
        // With the labels hidden the same scene is shot again, so a pixel that differs was drawn
        // by a label and not by the background.
        for (TextLabel* label : labels) label->setVisible(false);
        const test::Shot hidden = test::shoot();
        for (TextLabel* label : labels) {
            // Shown again, or the next pass would not find it among the visible nodes.
            label->setVisible(true);
            const Rect rect = drive::worldRectOf(*label);
            int& changed = inked[label->getString()];
            for (float x = rect.left(); x < rect.right(); ++x) {
                for (float y = rect.bottom(); y < rect.top(); ++y) changed += shown.at({x, y}) != hidden.at({x, y});
            }
        }
    }

    for (const auto& [name, font] : names) {
        SCOPED_TRACE(name);
        // A name whose label was never found reads as 0 here and fails too.
        EXPECT_GT(inked[name], 100);
        const std::u32string characters = utf8::decode(name);
        // One font for each code point, so combining marks are checked as well. Spaces come from
        // the main font, even between Arabic or Hebrew words.
        const std::vector<std::string_view> fonts = typeface::fontsOf(characters);
        for (size_t i = 0; i < characters.size(); ++i) {
            EXPECT_EQ(fonts[i], characters[i] == ' ' ? "fonts/main.ttf" : font) << i;
        }
    }
    EXPECT_THAT(test::takeLog(), Not(Contains(HasSubstr("no font has"))));
}

TEST_F(RankScreens, TheBestThreeRanksShowMedalsInPlaceOfTheirNumbers) {
    auto& row = *loadNode("res/weeklycontest/Node_Top_Item.csb");
    auto& medal = row.require<Sprite>("Sprite_top_pic");
    auto& number = row.require<AtlasLabel>("AtlasLabel_top");
    // An empty picture stands for ranks that show their number: 0, 4 and 9999 lie outside the best
    // three.
    for (const auto& [rank, picture] : {std::pair(1, "res/weeklycontest/1st.png"),
                                        {2, "res/weeklycontest/2st.png"},
                                        {3, "res/weeklycontest/3st.png"},
                                        {0, ""},
                                        {4, ""},
                                        {9999, ""}}) {
        LayerTop::ReloadTopShow(rank, medal, number);
        EXPECT_EQ(medal.isVisible(), *picture != 0) << rank;
        EXPECT_EQ(number.isVisible(), *picture == 0) << rank;
        if (*picture) {
            EXPECT_TRUE(medal.getPicture().uvMin == Picture::find(picture).uvMin) << rank;
        }
    }
}

TEST_F(RankScreens, ANameLosesEveryCharacterItMayNotHold) {
    // The second string is a set and not a sequence: "#!" takes both signs out of "a#b!c" although
    // they are apart. Letters of several bytes must come through whole.
    const std::tuple<std::string, const char*, std::string> cases[] = {
        {"#Pip#", "#", "Pip"}, {"a#b!c", "#!", "abc"}, {"Pip", "", "Pip"}, {"###", "#", ""}, {"Жа#", "#", "Жа"}};
    // Copied and not referenced, because the text is edited in place and the table is constant.
    for (auto [text, chars, left] : cases) {
        LayerUpdateName::removeCharsFromString(text, chars);
        EXPECT_EQ(text, left) << chars;
    }
}

TEST_F(RankScreens, TheNameDialogsCloseWithoutSendingAndSendTheAvatarByTheirSteps) {
    for (const bool submit : {false, true}) {
        LayerNameEntry& dialog =
            submit ? static_cast<LayerNameEntry&>(open<LayerRankSubmit>()) : open<LayerUpdateName>();
        // Drops the calls recorded while opening, so the count below covers the closing alone.
        host.takeCalls();
        dialog.menuCloseCallback();
        settle();
        EXPECT_FALSE(isShown(submit ? "LayerRankSubmit" : "LayerUpdateName"));
        EXPECT_EQ(host.count("showBanner"), 0);
    }
    LayerUpdateName::showTopLineBannerCallback();
    EXPECT_EQ(host.count("showBanner"), 1);

    // Sending by the step itself, with the name that the field opened with.
    LayerTop::isUpdateNameSuccesed = uiData::ishasCommitPlayerName = false;
    // Unlike a tap on an untouched name, the step itself reports success and sends. Both flags
    // were cleared above, so they can only turn true through these calls.
    EXPECT_TRUE(open<LayerUpdateName>().CommitYourName());
    EXPECT_TRUE(open<LayerRankSubmit>().CommitYourName());
    EXPECT_EQ(LayerUpdateName::PrePlayerName + LayerRankSubmit::PrePlayerName, "PipPip");
    settle();
    EXPECT_TRUE(LayerTop::isUpdateNameSuccesed);
    EXPECT_TRUE(uiData::ishasCommitPlayerName);

    uiData::headID = 5;
    LayerRankSubmit::updateHeadId();
    settle();
    // Reset locally after sending, so that the 5 expected below must come back from the service.
    uiData::headID = 0;
    fetchAll();
    EXPECT_EQ(uiData::headID, 5);
}

}  // namespace
