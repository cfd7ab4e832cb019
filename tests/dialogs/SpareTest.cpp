/*
 * Covers the missions, the statistics and booster pack, the seven-day login, the prize board, the
 * offer to play on and the festival progress. Most tests drive a dialog by its buttons, others
 * call its public callbacks directly to show that they do the same work. Rewards are compared
 * through Purse, which lets flights land and rereads the save, so it has to be emptied before the
 * step whose pay is measured. The alarm tests create their watch before the dialog, as it learns
 * the sound's id at the moment the sound starts.
 */
#include "dialogs/spare/LayerAward.h"
#include "dialogs/spare/LayerContinueLive.h"
#include "dialogs/spare/LayerLogin.h"
#include "dialogs/spare/LayerMission.h"
#include "dialogs/spare/LayerRoleInfo.h"
#include "dialogs/spare/LayerShopBoosters.h"
#include "map/events/LayerFatherDay.h"
#include "shell/tables/DataTask.h"
#include "shell/time/ADsControl.h"
#include "shell/time/Clock.h"
#include "shell/time/DataFestival.h"
#include "tests/dialogs/Purse.h"

using namespace engine;
using namespace test;

namespace {

using SpareDialogs = RewardTest;

// With the sound on, follows the continue offer's looping alarm.
class AlarmWatch {
public:
    AlarmWatch() {
        uiData::setSound(true);
        SoundManager::getInstance().setSoundCanPlay(true);
        audio::setObserver([this](audio::Id id, std::string_view file) {
            // Keeps the latest alarm, so one watch can follow several offers in turn.
            if (file.ends_with("relivetime.mp3")) alarm_ = id;
        });
    }
    // The observer holds a pointer to this object and must not outlive it.
    ~AlarmWatch() { audio::setObserver({}); }
    // A copy would not be observed itself, and its end would remove the observer of the original.
    AlarmWatch(const AlarmWatch&) = delete;
    AlarmWatch& operator=(const AlarmWatch&) = delete;

    audio::State state() const { return audio::getState(alarm_); }

private:
    audio::Id alarm_ = 0;
};

TEST_F(SpareDialogs, EveryMissionHasABoardAndPaysOnce) {
    DataTask::curTaskID = DataTask::kNoMission;
    // Without a current mission neither the board nor its reward opens, and the opener gets null.
    EXPECT_EQ(openDialog<LayerMission>(scene()), nullptr);
    EXPECT_EQ(openDialog<LayerMissionReward>(scene()), nullptr);

    DataTask::ResetTaskID(0);
    for (int mission = 0; mission < MissionId::Count; ++mission) {
        // Claiming a reward moves on to the next mission, so the loop never sets the id itself.
        // After the last one it wraps round to 0, as checked below the loop.
        ASSERT_EQ(DataTask::curTaskID, mission);
        open<LayerMission>();
        EXPECT_EQ(textAt("LayerMission/AtlasLabel_time"), "24/00/00");
        tap("LayerMission/Button_0");
        runFrames(30);

        Purse::empty();
        open<LayerMissionReward>();
        tap("LayerMissionReward/Button_0");
        tap("LayerMissionReward/Button_0");
        const Purse paid = Purse::saved();
        // The exact gift is compared for the first mission, where the second tap would have
        // doubled it.
        if (mission == 0) {
            EXPECT_EQ(paid, Purse::of({{SkillId::Undo, 1}, {SkillId::LongLine, 1}}));
        }
    }
    EXPECT_EQ(DataTask::curTaskID, 0);
}

TEST_F(SpareDialogs, TheStatisticsLeadToAPackThatCostsAVideo) {
    // A negative count must be shown as 0.
    uiData::skillsNum[SkillId::Rainbow] = -1;
    open<LayerRoleInfo>();
    EXPECT_EQ(textAt("Sprite_box_2/AtlasLabel_num"), "0");
    tap("LayerRoleInfo/Button_1");
    runFrames(30);
    Purse::empty();
    // Leaves the host set to let videos succeed, so the tap after it is the one that pays. Had a
    // failed attempt paid as well, the total would be too high.
    tapForBadVideos("LayerShopBoosters/Button_1");
    tap("LayerShopBoosters/Button_1");
    EXPECT_EQ(Purse::saved(),
              Purse::of({{GoodType::Coins, 1200}, {SkillId::Switch, 1}, {SkillId::LongLine, 1}, {SkillId::Bomb, 3}}));
}

TEST_F(SpareDialogs, TheSevenDaysPayOnceADayEvenWhenClosedEarly) {
    // Eight days in a row: the zeros are days that pay no coins, and the last 500 shows the week
    // starting over.
    for (const int coins : {500, 1000, 2000, 0, 0, 0, 0, 500}) {
        Clock::advance(kSecondsPerDay);
        Purse::empty();
        ASSERT_TRUE(LayerLogin::checkIs7DaysAndShow(scene()));
        runFrames(30);
        tap("Button_7");
        // On the second day the dialog is closed while the gift is still under way, yet the full
        // 1000 must arrive.
        if (coins == 1000) tap("Button_Close");
        runFrames(90);
        EXPECT_FALSE(LayerLogin::checkIs7DaysAndShow(scene()));

        // Opened by hand on a day already paid; none of its buttons may add to the sum.
        LayerLogin::ShowLayerLogin(scene());
        runFrames(30);
        for (const char* button : {"Button_7", "Button_Lingqu", "Button_Close"}) tap(button);
        EXPECT_EQ(Purse::saved(), Purse::of({{GoodType::Coins, coins}}));
    }
}

TEST_F(SpareDialogs, ThePrizeBoardStopsByWeightAndDoesOneThingAtATime) {
    // Cell 7 has the one positive weight, so the draw must stop there, and the negative weight of
    // cell 0 must not win.
    LayerAward::boxsRand = {-1, 0, 0, 0, 0, 0, 0, 101, 0, 0};
    uiData::curCoin = 700;
    uiData::curZuan = 1;
    open<LayerAward>();
    tap("Button_choujiang");
    // Tapped while the draw is running, so it is ignored and the curZuan of 1 is not spent.
    tap("Button_shuaxin");
    runFrames(600);
    EXPECT_TRUE(isShown("Panel_G_ID_7/ProjectNode_select"));
    EXPECT_EQ(textAt("AtlasLabel_cur_zuan"), "1");

    // A draw costs 500, so of 700 coins 200 are left and this tap starts nothing. The board is
    // therefore free for the next one, which takes curZuan from 1 to 0.
    tap("Button_choujiang");
    tap("Button_shuaxin");
    runFrames(120);
    EXPECT_EQ(textAt("AtlasLabel_cur_coin"), "200");
    EXPECT_EQ(textAt("AtlasLabel_cur_zuan"), "0");
    EXPECT_FALSE(isShown("ProjectNode_select"));
}

// A deal weighs the cells anew, and turns them one after another, each starting as the one before is half over.
TEST_F(SpareDialogs, ThePrizeBoardDealsWithTheWeightsOfTheMoment) {
    uiData::curCoin = 500;
    uiData::curZuan = 1;
    auto& board = open<LayerAward>();
    // Set after opening and before the deal, so stopping at cell 3 in the end shows that the deal
    // read the weights afresh.
    LayerAward::boxsRand = {0, 0, 0, 100, 0, 0, 0, 0, 0, 0};
    board.menuResetCallback();
    const auto turned = [] {
        std::vector<bool> cells;
        for (int index = 0; index < LayerAward::kCells; ++index) {
            // A cell counts as turning when its angle is off zero in either direction, and the
            // small margin absorbs rounding.
            cells.push_back(std::abs(drive::findNode(fmt::format("Panel_G_ID_{}", index))->getRotation3D().y) > 0.01f);
        }
        return cells;
    };
    runFrames(9);
    EXPECT_THAT(turned(), testing::ElementsAre(true, true, false, false, false, false, false, false, false, false));
    // Had the draw started during the deal, its price would have left 0 coins here.
    board.menuGoCallback();
    EXPECT_EQ(textAt("AtlasLabel_cur_coin"), "500") << "not while it deals";
    runFrames(120);
    EXPECT_THAT(turned(), testing::Each(false));
    EXPECT_EQ(textAt("Panel_G_ID_9/AtlasLabel_G_Count"), ".10");

    board.menuGoCallback();
    runFrames(600);
    EXPECT_TRUE(isShown("Panel_G_ID_3/ProjectNode_select"));
}

TEST_F(SpareDialogs, TheOfferToPlayOnRunsOutAndTakesItsAlarmWithIt) {
    const AlarmWatch alarm;
    host.config.rewardedVideo = HostConfig::Video::Unavailable;
    open<LayerContinueLive>();
    tap("LayerContinueLive/Button_1");
    EXPECT_EQ(alarm.state(), audio::State::Playing);
    runFrames(300);
    EXPECT_FALSE(isShown("LayerContinueLive"));
    EXPECT_EQ(alarm.state(), audio::State::Stopped);
}

// Where its video button is, below the rest of the dialog.
TEST_F(SpareDialogs, TheOfferToPlayOnTellsAtItsButtonThatThereIsNoVideo) {
    host.config.rewardedVideo = HostConfig::Video::Unavailable;
    open<LayerContinueLive>();
    tap("LayerContinueLive/Button_1");
    const engine::Node* notice = drive::findNode("ObjEffectExp");
    ASSERT_TRUE(notice);
    const engine::Node& video = *drive::findNode("LayerContinueLive/Button_1");
    // With the same parent, the two positions compared next are in the same coordinates.
    EXPECT_EQ(notice->getParent(), video.getParent());
    EXPECT_EQ(notice->getPosition(), video.getPosition());
    EXPECT_EQ(notice->getZOrder(), 2);
}

TEST_F(SpareDialogs, ThePrizeBoardsDrawsStayInRangeAndTakeEachEntryOnce) {
    struct Range {
        int n, lowest, highest;
    };
    // A positive n draws from 0 to n - 1, a zero draws from 0 to 99, and -1 gives 0.
    for (const auto& [n, lowest, highest] : {Range{-1, 0, 0}, {0, 0, 99}, {1, 0, 0}, {7, 0, 6}, {10, 0, 9}}) {
        for (int i = 0; i < 50; ++i) {
            const int drawn = LayerAward::getRand(n);
            EXPECT_TRUE(drawn >= lowest && drawn <= highest) << n << ": " << drawn;
        }
    }

    // Here -1 marks an entry as used up. Each draw returns one of the others and overwrites it
    // with -1, so three draws empty this array; the order is random, hence the sort.
    std::array values = {-1, 4, -1, 8, 15};
    std::vector<int> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(LayerAward::getRandRegin(values));
    std::ranges::sort(taken);
    EXPECT_EQ(taken, (std::vector{4, 8, 15}));
    EXPECT_EQ(values, (std::array{-1, -1, -1, -1, -1}));
}

TEST_F(SpareDialogs, ThePrizeBoardsCallbacksAreItsButtons) {
    uiData::curCoin = 600;
    auto& board = open<LayerAward>();
    board.menuGoCallback();
    runFrames(600);
    board.menuGoCallback();
    // The first draw took 600 to 100, which cannot pay for a second, so the label stays.
    EXPECT_EQ(textAt("AtlasLabel_cur_coin"), "100");
    uiData::curCoin = 900;
    board.awardGoods();
    // Setting the field alone does not touch the label; awardGoods brings it up to date.
    EXPECT_EQ(textAt("AtlasLabel_cur_coin"), "900");
    board.menuResetCallback();
    EXPECT_TRUE(isShown("LayerAward"));
    board.menuCloseCallback();
    runFrames(2);
    EXPECT_FALSE(isShown("LayerAward"));
}

TEST_F(SpareDialogs, EveryOtherWayOutOfTheOfferToPlayOnStopsItsAlarm) {
    const AlarmWatch alarm;
    const std::pair<const char*, void (*)(LayerContinueLive&)> ways[] = {
        {"close", [](LayerContinueLive& offer) { offer.menuCloseCallback(); }},
        {"success", [](LayerContinueLive& offer) { offer.ToContinueLiveSuccess(); }},
        {"failure", [](LayerContinueLive& offer) { offer.ToContinueLiveFail(); }},
        {"exit effect's end", [](LayerContinueLive& offer) { offer.uiExitActionEnd(&offer); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        leave(open<LayerContinueLive>());
        // Checked before another frame runs, so the alarm has to stop within the call and not when
        // the dialog is removed.
        EXPECT_EQ(alarm.state(), audio::State::Stopped);
        runFrames(30);
        EXPECT_FALSE(isShown("LayerContinueLive"));
    }
}

TEST_F(SpareDialogs, TheSevenDaysOpenFromAThirdAndCloseByTheirCallbacks) {
    uiDataTime::last7AllDays = 0;
    auto& calendar = open<LayerLogin>(1);
    // Climbs from a known button to the dialog's direct child, the node whose scale the entrance
    // changes.
    const engine::Node* root = drive::findNode("LayerLogin/Button_Close");
    while (root->getParent() != &calendar) root = root->getParent();
    calendar.uiEffectEnterIn();
    runFrames(1);
    EXPECT_LT(root->getScale().x, 0.35f);
    runFrames(30);
    EXPECT_FLOAT_EQ(root->getScale().x, 1);

    calendar.uiExitActionEnd(&calendar);
    runFrames(2);
    EXPECT_FALSE(isShown("LayerLogin"));

    Purse::empty();
    open<LayerLogin>(1).menuLingquCallback();
    runFrames(300);
    EXPECT_FALSE(isShown("LayerLogin"));
    EXPECT_EQ(Purse::saved(), Purse::of({{GoodType::Coins, 500}}));

    // Its video step pays nothing, but a trip away that follows counts as the advertisement's.
    ADsControl& ads = ADsControl::getInstance();
    // Both trips begin with setCloseAdTime and last equally long, so the video step is what turns
    // the second answer to false.
    const auto tripAllowsAnAd = [&ads](bool afterVideoStep) {
        ads.setCloseAdTime();
        if (afterVideoStep) LayerLogin::ShowVideoRewardCoin();
        Clock::advance(2);
        ads.enterBackgroundSetFlag();
        Clock::advance(100);
        return ads.enterForegroundCanShowAd();
    };
    EXPECT_TRUE(tripAllowsAnAd(false));
    EXPECT_FALSE(tripAllowsAnAd(true));
    // Still the 500 of the first day, so the video step added nothing.
    EXPECT_EQ(Purse::saved(), Purse::of({{GoodType::Coins, 500}}));
}

TEST_F(SpareDialogs, ThePackAndTheFestivalsProgressLeadWhereTheirButtonsDo) {
    Purse::empty();
    open<LayerShopBoosters>().ToContinueLiveSuccess();
    EXPECT_EQ(Purse::saved(),
              Purse::of({{GoodType::Coins, 1200}, {SkillId::Switch, 1}, {SkillId::LongLine, 1}, {SkillId::Bomb, 3}}));

    LayerShopBoosters::gotoSceneMap();
    EXPECT_EQ(takeDestination(), SceneId::WorldMap);

    DataFestival::setStartFestival();
    DataFestival::curFMaxmapID = 15;
    open<LayerFatherDay>().gotoSceneLevel();
    EXPECT_EQ(takeDestination(), SceneId::Level);
    // Going to the level takes over the value of curFMaxmapID as the current one.
    EXPECT_EQ(DataFestival::curFmapID, 15);
}

}  // namespace
