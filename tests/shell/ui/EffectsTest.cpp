/*
 * Exercises the visible helpers of the shell: flying coins and delayed payments, animated nodes,
 * the name field and the fit of the design to the screen. Most tests add something to the
 * fixture's scene, run a number of frames and then look at the balance, the timeline or the
 * remaining children. Payments receive the closest attention, as they must arrive once whether
 * their action finishes or is cut short. Frame counts are tied to the clip lengths given by the
 * fixture.
 */
#include "engine/actions/Actions.h"
#include "engine/timeline/NodeFiles.h"
#include "screens/AppDelegate.h"
#include "shell/animation/ObjAni.h"
#include "shell/animation/ObjEffectExp.h"
#include "shell/animation/ObjToolAni.h"
#include "shell/ui/Flights.h"
#include "shell/ui/Screen.h"
#include "shell/ui/TextInputAction.h"
#include "shell/ui/uiTools.h"
#include "tests/shell/ShellTest.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Flights = ShellTest;
using Animations = ShellTest;
using NameField = ShellTest;

TEST_F(Flights, CountCoinsUpAsTheyLand) {
    // Twenty coins land in six parts of 20 / 6 = 3, and the last adds the remainder: 20 - 5 * 3 =
    // 5. Four are too few for six parts and land one by one; zero and negative amounts send
    // nothing.
    const std::pair<int, std::vector<int>> cases[] = {{20, {3, 3, 3, 3, 3, 5}}, {4, {1, 1, 1, 1}}, {0, {}}, {-5, {}}};
    for (const auto& [amount, expected] : cases) {
        uiData::curCoin = 0;
        uiTools::AddCoinFlyEffect(amount, scene, &scene, kScreenCenter, coinCorner());
        std::vector<int> landings;
        for (int frame = 0; frame < 200; ++frame) {
            // Emptying the balance after each frame turns every landing into its own entry.
            if (const int coins = std::exchange(uiData::curCoin, 0)) landings.push_back(coins);
            runFrames(1);
        }
        EXPECT_EQ(landings, expected);
        EXPECT_THAT(scene.getChildren(), IsEmpty());
    }
}

TEST_F(Flights, PayExactlyOnceHoweverTheyAreCutShort) {
    // The first entry cuts nothing and serves as the normal case. The others remove the parent,
    // stop its actions, replace the scene or send the game to the background.
    const std::function<void(Node&)> cuts[] = {
        [](Node&) {},
        [](Node& parent) { parent.removeFromParent(); },
        [](Node& parent) { parent.cleanup(); },
        [](Node&) { startScene(); },
        [](Node&) { AppDelegate().applicationDidEnterBackground(); },
    };
    // Cuts before anything has moved, during the flight and late. If a frame is a sixtieth of a
    // second, 130 frames lie past the two-second delay, so the bonus is already paid and must not
    // be paid again.
    for (const int framesFlown : {0, 60, 130}) {
        for (const auto& cut : cuts) {
            uiData::curCoin = 0;
            int bonuses = 0;
            Node& parent = addTo(startScene());
            uiTools::AddCoinFlyEffect(100, parent, &parent, kScreenCenter, coinCorner());
            addTo(parent).runAction(act::sequence(act::delay(2), payOwed([&] { ++bonuses; })));

            runFrames(framesFlown);
            // The parent may be gone after this, so nothing below touches it.
            cut(parent);
            runFrames(200);
            EXPECT_EQ(uiData::curCoin, 100);
            EXPECT_EQ(bonuses, 1);
        }
    }
}

TEST(FlightsInTheAir, AreInTheSaveMadeOnGoingToTheBackground) {
    runGame([] {
        // No frame runs before the game goes to the background, so both payments are still owed
        // when the save is made.
        startScene().runAction(act::sequence(act::delay(1), payCoins(100), payOwed([] { uiData::addZuans(5); })));
        AppDelegate().applicationDidEnterBackground();
    });
    const int coins = uiData::getCoins();
    const int gems = uiData::getZuans();
    launchAt();
    // The difference across launchAt is what the loaded save brings in.
    EXPECT_EQ(uiData::getCoins(), coins + 100);
    EXPECT_EQ(uiData::getZuans(), gems + 5);
}

TEST_F(Animations, AreNamedByKindAndVariant) {
    EXPECT_EQ(ObjAni::getFilename(AniKind::BoosterRainbow, 0), "res/items_bubble/Node_Item_BoosterRainbow_0.csb");
    EXPECT_EQ(ObjAni::getFilename(AniKind{56}, 3), "res/items_bubble/Node_Item_BoosterRainbowDeath_3.csb");
    EXPECT_EQ(ObjAni::getFilename(AniKind{57}, 1), "res/effect_anis/Node_Item_AniPaoDog_1.csb");
    for (const int none : {-1, 0, 1, 24, 32, 91}) EXPECT_EQ(create<ObjAni>(AniKind{none}), nullptr);
    EXPECT_EQ(ObjEffectExp::ShowExpAni(scene, EffectKind{7}, 1, {}), nullptr);
    // Six unknown animation kinds and one unknown effect kind, each reported once.
    EXPECT_EQ(takeContentErrors().size(), 7u);
}

TEST_F(Animations, LetOnlyTheLatestThingWaitForTheLastFrame) {
    const RefPtr coin = &addTo<ObjAni>(scene, AniKind::Coin, 0, true);
    coin->setAnimation("spin", false);
    coin->addAnimation("rest", true);
    runFrames(15);
    // Past frame 10 the timeline is in the rest clip, so the queued clip has followed the spin.
    EXPECT_GT(coin->getTimeline().getCurrentFrame(), 10);

    int completions = 0;
    coin->addAnimation("spin", true);
    // The listener takes the place of the spin queued just above. The rest clip therefore loops on
    // beyond frame 10, and although it ends several times the listener is called once.
    coin->setCompleteListener([&] { ++completions; });
    runFrames(43);
    EXPECT_EQ(completions, 1);
    EXPECT_GT(coin->getTimeline().getCurrentFrame(), 10);
    EXPECT_EQ(coin->getParent(), &scene);
}

TEST_F(Animations, CanDriveANodeThatExistsAlready) {
    const std::string file = ObjAni::getFilename(AniKind::Coin, 0);
    Node& byFile = *loadNode(file);
    Node& byKind = *loadNode(file);
    scene.addChild(&byFile);
    scene.addChild(&byKind);
    ObjToolAni players[] = {ObjToolAni::create(byFile, file, "spin"),
                            ObjToolAni::create(byKind, AniKind::Coin, 0, "spin")};
    std::vector<std::string> heard;
    players[1].setCompleteListener([&] { heard.emplace_back("complete"); }, [&] { heard.emplace_back("end"); });
    runFrames(7);
    for (const ObjToolAni& player : players) EXPECT_EQ(player.getTimeline().getCurrentFrame(), 7);
    runFrames(20);
    // Both callbacks come from the same ending, completion first.
    EXPECT_THAT(heard, ElementsAre("complete", "end"));

    // In a skeletal character's shape, whose track and delay count for nothing.
    players[0].setAnimation(0, "rest", false);
    players[0].addAnimation(0, "spin", true, 0.5f);
    runFrames(25);
    EXPECT_TRUE(players[0].getTimeline().isPlaying()) << "the queued clip loops on";
}

TEST_F(Animations, PlayAgainAfterATripThroughAPool) {
    // The reference keeps the coin alive after it has left the scene by itself, so it can be added
    // a second time.
    const RefPtr coin = &addTo<ObjAni>(scene, AniKind::Coin, 0, true);
    runFrames(22);
    ASSERT_EQ(coin->getParent(), nullptr);

    bool completed = false;
    scene.addChild(coin);
    coin->setAnimation("rest", false);
    // Has to be set again after the return to the scene, and hears the end of the 10-frame rest
    // clip within 12 frames.
    coin->setCompleteListener([&] { completed = true; });
    runFrames(12);
    EXPECT_TRUE(completed);
}

TEST_F(Animations, EffectsReportOnceAndLeaveEvenWithoutTheirFile) {
    writeResource("Node_Level_Item_Act_Star_Fly.csb", "damaged");
    std::vector<int> reports;
    for (const EffectKind kind : {EffectKind::NoVideo, EffectKind::FlyingStar}) {
        // The callback subtracts its arguments so that their order shows: 7 - 2 = 5, while swapped
        // ones would give -5.
        ObjEffectExp::ShowExpAni(scene, kind, 1, {})
            ->setEndAniCallFunc([&](int a, int b) { reports.push_back(a - b); }, 7, 2);
    }
    runFrames(600);
    EXPECT_THAT(reports, ElementsAre(5, 5));
    EXPECT_THAT(scene.getChildren(), IsEmpty());
    EXPECT_THAT(takeContentErrors(), testing::Not(IsEmpty()));
}

TEST_F(NameField, KeepsWholeCharactersAndBlinksOnlyWhileClosed) {
    auto& plain = addTo<TextField>(scene);
    plain.setName("TextField_name");
    plain.setMaxLength(12);
    TextInputAction& field = TextInputAction::replace(plain);
    // The replacement must be found under the old field's name, since other code looks it up that
    // way.
    ASSERT_EQ(scene.find("TextField_name"), &field);

    // The limit counts characters, however many bytes each one takes.
    const std::pair<std::string_view, std::string_view> names[] = {
        {"a€€€€", "a€€€€"},     {"a€€€€€€€€€€€€", "a€€€€€€€€€€€"}, {"PlayerЖаворон", "PlayerЖаворо"},
        {"Pip\xF0", "Pip\xF0"}, {"Pip\xF0\x9F", "Pip\xF0\x9F"},
    };
    // The euro sign takes three bytes in UTF-8, so a limit on bytes would cut far too early. The
    // two names ending in an unfinished four-byte character must come back unchanged.
    for (const auto& [name, kept] : names) {
        field.setString(name);
        EXPECT_EQ(field.getString(), kept) << name;
    }

    field.setString("Pip");
    std::vector<std::string> shown;
    for (const bool open : {false, false, false, false, true, true}) {
        TextInputAction::isInsertIME = open;
        // Writes the text back right after the cursor was shown. No bar appears in the result, so
        // the cursor is not part of the string itself.
        if (open) field.setString(field.getString());
        field.blick(0.35f);
        shown.push_back(field.getInsertString());
    }
    EXPECT_THAT(shown, ElementsAre("Pip|", "Pip", "Pip", "Pip|", "Pip", "Pip"));
}

TEST(ScreenShapes, GetTheirDesignSizeAndSpareRoom) {
    // The design of 720 by 1280 grows along one side. 1080 by 2340 scales to a width of 720 and a
    // height of 1560, which leaves 280 spare; 1536 by 2048 scales to a height of 1280 and a width
    // of 960, which leaves 240. A screen without a size falls back to 800 by 1280 with nothing
    // spare.
    const struct {
        Size screen, visible;
        Vec2 spare;
    } shapes[] = {
        {{1080, 2340}, {720, 1560}, {0, 280}}, {{1536, 2048}, {960, 1280}, {240, 0}},
        {{1440, 3200}, {720, 1600}, {0, 320}}, {{1080, 1920}, {720, 1280}, {0, 0}},
        {{0, 0}, {800, 1280}, {0, 0}},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.screen.height);
        Director::get().setScreenSize(shape.screen);
        fitDesignToScreen();
        EXPECT_EQ(Director::get().getVisibleSize(), shape.visible);
        EXPECT_EQ(Vec2(uiData::mobileOffX, uiData::mobileOffY), shape.spare);
        EXPECT_EQ(uiData::boardOffY, uiData::mobileOffY);
        // Only spare height asks for the interface to move up; the wide screen's spare width does
        // not.
        EXPECT_EQ(uiData::mobile_NeedUpUI, shape.spare.y > 0);
    }
}

}  // namespace
