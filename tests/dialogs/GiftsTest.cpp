/*
 * Checks that gifts are paid exactly once, whether their flight lands, the scene is replaced in
 * mid-flight or the landing step is called directly. The tests open a reward dialog, tap it, run
 * enough frames for the stage they want and then read the player's static counters. Those counters
 * outlive a dialog, so cases that share a test set them back before each pass.
 */
#include "dialogs/LayerGiftRewards.h"
#include "dialogs/LayerWeeklyReward.h"
#include "map/house/LayerBirdNews.h"
#include "shell/time/DataWContest.h"
#include "shell/time/uiDataTime.h"
#include "tests/dialogs/Gifts.h"

using namespace test;

namespace {

TEST_F(Gifts, ThePopUpGrantsWhatItShowsOnceAndBeforeItsCallback) {
    uiData::skillsNum[SkillId::Bomb] = uiData::kLocked;
    std::vector<int> bombsAtCallback;
    // The list reads as good and count in turn. Undo with a count of 0 keeps the second slot but
    // stays hidden, so the coins are still in the third, and the closing Switch has no count and
    // pays nothing.
    open<LayerGiftRewards>(GoodsPairs{SkillId::Bomb, 2, SkillId::Undo, 0, GoodType::Coins, 1601, SkillId::Switch})
        .setEndAniCallFunc([&] { bombsAtCallback.push_back(uiData::skillsNum[SkillId::Bomb]); });
    EXPECT_FALSE(isShown("Node_Goods_size_2"));
    EXPECT_FALSE(isShown("Node_good_2"));
    EXPECT_EQ(textAt("Node_good_1/AtlasLabel_num"), "/2");
    EXPECT_EQ(textAt("Node_good_3/AtlasLabel_num"), "1601");

    tap("Button_0");
    // The second tap must not pay again: the coins end at 1601, not 3202.
    tap("Button_0");
    runFrames(kFlightFrames);
    EXPECT_FALSE(isShown("LayerGiftRewards"));
    // The lock mark is replaced and not added to, so the callback already finds exactly 2 bombs.
    EXPECT_EQ(bombsAtCallback, std::vector{2});
    EXPECT_EQ(uiData::skillsNum[SkillId::Switch], 0);
    EXPECT_EQ(uiData::getCoins(), 1601);
}

TEST_F(Gifts, WhatIsStillFlyingIsPaidWhenTheSceneGoesFirst) {
    open<LayerGiftRewards>(GoodsPairs{GoodType::AddTime, 1, GoodType::Coins, 500});
    tap("Button_0");
    // Long enough for the dialog to close but too short for the gifts to land, hence the zeros
    // below.
    runFrames(30);
    ASSERT_FALSE(isShown("LayerGiftRewards"));
    EXPECT_EQ(uiDataTime::onLineAccSecond, 0);
    EXPECT_EQ(uiData::getCoins(), 0);

    startScene();
    runFrames(1);
    EXPECT_EQ(uiData::getCoins(), 500);
    EXPECT_EQ(uiDataTime::onLineSecond, 0);
    EXPECT_EQ(uiDataTime::onLineAccSecond, 86400);
    EXPECT_THAT(host.events(), testing::Contains("use_props_boosters use,use_acc_time").Times(1));
}

TEST_F(Gifts, EveryGoodHasAPicture) {
    // The content errors gather over the whole loop and are taken once after it.
    for (int good = 0; good < GoodType::Count; ++good) open<LayerGiftRewards>(GoodsPairs{good, 1}).close();
    EXPECT_THAT(takeContentErrors(), testing::IsEmpty());
}

TEST_F(Gifts, TheContestPaysByRankAndOnlyWhenClaimed) {
    struct Case {
        int rank;
        std::string_view shown;
        int coins, rainbows;
    };
    // The ranks sit on both sides of each change: 10 and 11 differ in pay, while 99 and 100 differ
    // in pay and also in how the rank is written.
    for (const Case& c :
         {Case{10, "10", 36000, 3}, {11, "11", 12000, 1}, {99, "99", 12000, 1}, {100, "...", 3000, 1}}) {
        SCOPED_TRACE(c.rank);
        uiData::curCoin = uiData::skillsNum[SkillId::Rainbow] = 0;
        uiData::theRst = c.rank;
        DataWContest::setPhase(EventPhase::Ended);
        open<LayerWeeklyReward>();
        // Leaves without claiming, so the phase stays Ended and the dialog can be opened again for
        // the claim below.
        tap("Button_0");
        EXPECT_TRUE(DataWContest::isInPhase(EventPhase::Ended));

        open<LayerWeeklyReward>();
        EXPECT_EQ(textAt("AtlasLabel_rst"), c.shown);
        EXPECT_EQ(textAt("AtlasLabel_coin"), std::to_string(c.coins));
        tap("Button_2");
        runFrames(kFlightFrames);
        EXPECT_TRUE(DataWContest::isInPhase(EventPhase::Finished));
        EXPECT_EQ(uiData::getCoins(), c.coins);
        EXPECT_EQ(uiData::skillsNum[SkillId::Rainbow], c.rainbows);
    }
}

using News = DialogTest;

// Both fly the add-time item over their opener; only the gift's landing is an item used, as analytics hears.
TEST_F(News, TheAddTimeItemsFlightLandsAsABonusWithOrWithoutItsReport) {
    const struct {
        const char* name;
        void (*fly)();
        void (*land)();
        std::vector<std::string> events;
    } cases[] = {
        {"gift",
         [] { openDialog<LayerGiftRewards>(scene(), GoodsPairs{})->addFlyAccTime(); },
         &LayerGiftRewards::addFlyAccTimeData,
         {"use_props_boosters default,default", "use_props_boosters use,use_acc_time"}},
        {"bird news",
         [] { openDialog<LayerBirdNews>(scene())->addFlyAccTime(); },
         &LayerBirdNews::addFlyAccTimeData,
         {}},
    };
    for (const auto& [name, fly, land, events] : cases) {
        for (const bool flies : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, flies ? "flying" : "landing"));
            // Starts above zero so that the reset to 0 at the landing can be seen.
            uiDataTime::onLineSecond = 900;
            uiDataTime::onLineAccSecond = 0;
            host.takeCalls();
            (flies ? fly : land)();
            // A flight needs its frames to land, while the direct call has done its work at once.
            runFrames(flies ? 150 : 1);
            EXPECT_EQ(uiDataTime::onLineSecond, 0);
            EXPECT_EQ(uiDataTime::onLineAccSecond, uiDataTime::kAddTimeSeconds);
            EXPECT_EQ(host.events(), events);
        }
    }
}

TEST_F(News, TheContestsRewardExplainsTheContestThroughItsStep) {
    open<LayerWeeklyReward>().ShowLayerWeeklyInfo();
    runFrames(5);
    EXPECT_TRUE(isShown("LayerWeeklyReward/LayerTopInfo"));
}

}  // namespace
