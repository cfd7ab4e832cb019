/*
 * Drives the harvest pop-up with taps and frames, then reads the saved purse and
 * uiDataTime::onLineSecond to see what was paid and how the clock was set. The fixture's setup is
 * worth 2150 coins, or 4300 when a video doubles it. That state is static, so it has to be set
 * before a test opens the pop-up.
 */
#include "dialogs/spare/LayerShopBoosters.h"
#include "map/LayerLuckyDraw.h"
#include "map/harvest/LayerMapHarvest.h"
#include "play/dialogs/LayerTeach.h"
#include "shell/tables/DataTaskDaily.h"
#include "tests/dialogs/Purse.h"

using namespace test;

namespace {

class Harvest : public RewardTest {
protected:
    Harvest() {
        uiData::curUnlockCropNum = 3;
        uiData::unlockMap(57);
        uiData::teachIndex = TeachStep::Switch;
        uiDataTime::onLineSecond = 0;
    }
};

TEST_F(Harvest, PaysOnceAfterTheInterstitialAndStartsTheHourAgain) {
    open<LayerMapHarvest>();
    // A tap outside the pop-up closes it without collecting, so the clock stays at 0.
    tapAt({20, 20});
    EXPECT_FALSE(isShown("LayerMapHarvest"));
    EXPECT_EQ(uiDataTime::onLineSecond, 0);

    host.config.interstitials = true;
    open<LayerMapHarvest>();
    EXPECT_EQ(textAt("AtlasLabel_coin"), "2150");
    tap("Button_0");
    // The second tap must bring neither a second ad nor a second payment: the purse holds 2150,
    // not 4300.
    tap("Button_0");
    runFrames(200);
    EXPECT_EQ(host.count("showFullAd"), 1);
    EXPECT_EQ(Purse::saved(), Purse{.coins = 2150});
    EXPECT_EQ(uiDataTime::onLineSecond, 3600);
}

TEST_F(Harvest, DoublesOnlyForAVideoThatIsWatched) {
    uiData::harvest_video_button = 0;
    uiDataTime::onLineAccSecond = 100;
    open<LayerMapHarvest>();
    EXPECT_FALSE(isShown("Button_2"));
    // Bad videos pay nothing and leave the offer usable, as the same button then pays 2 * 2150 =
    // 4300.
    tapForBadVideos("Button_1");
    EXPECT_EQ(Purse::saved().coins, 0);

    tap("Button_1");
    EXPECT_EQ(Purse::saved().coins, 4300);
    EXPECT_EQ(uiDataTime::onLineSecond, 1800);
}

TEST_F(Harvest, AVideoForAPopUpThatWasClosedDoublesNoLaterOne) {
    uiData::harvest_video_button = 0;
    host.videoFrames = 60;
    open<LayerMapHarvest>();
    tap("Button_1");
    tapAt({20, 20});
    EXPECT_FALSE(isShown("LayerMapHarvest"));
    open<LayerMapHarvest>();
    // 100 frames outlast the 60-frame video, so its outcome arrives while the second pop-up is
    // open, which must stay open and unpaid.
    runFrames(100);
    EXPECT_TRUE(isShown("LayerMapHarvest"));
    EXPECT_EQ(Purse::saved().coins, 0);
}

TEST_F(Harvest, StaysOpenUnderItsTutorialUntilItIsCollected) {
    uiData::teachIndex = TeachStep::CollectHarvest;
    openDialog<LayerMapHarvest>(scene());
    LayerTeach::open(scene(), TeachStep::CollectHarvest);
    // The button is still growing, so this goes through the tutorial's hole and lands beside it.
    tapAt({360, 400});
    runFrames(40);
    ASSERT_TRUE(isShown("LayerMapHarvest"));

    // After 40 frames the button has reached the point that was missed before, so this same tap
    // collects.
    tapAt({360, 400});
    EXPECT_FALSE(isShown("LayerTeach"));
    EXPECT_EQ(uiData::teachIndex, TeachStep::CollectHarvest + 1);
    EXPECT_EQ(Purse::saved().coins, 2150);
}

// Any of the three may stand in the host's slot for videos: the one who asked is paid, and nothing else is counted.
TEST_F(Harvest, APopUpsOwnVideoSlotKeepsTheOutcomeForWhoeverAsked) {
    uiData::teachIndex = INT_MAX;
    const std::pair<const char*, void (*)(bool, RewardVideoId)> slots[] = {
        {"harvest", &LayerMapHarvest::onRewardVideoAdResult},
        {"lucky wheel", &LayerLuckyDraw::onRewardVideoAdResult},
        {"booster pack", &LayerShopBoosters::onRewardVideoAdResult},
    };
    for (const auto& [name, slot] : slots) {
        SCOPED_TRACE(name);
        ZelSDK::rewardAdCallback_ = slot;
        const int videosCounted = DataTaskDaily::getTaskCurCount(TaskBoxId::Daily, DailyTaskId::WatchVideos);
        // Each slot starts with an empty purse, or the 4300 coins would add up over the turns.
        Purse::empty();
        open<LayerMapHarvest>();
        tap("Button_2");
        EXPECT_EQ(Purse::saved(), Purse{.coins = 4300});
        EXPECT_EQ(DataTaskDaily::getTaskCurCount(TaskBoxId::Daily, DailyTaskId::WatchVideos), videosCounted);
    }
}

}  // namespace
