/*
 * Opens the dialog of a level's reward cup and compares what the player then owns with that
 * level's row in DataRewardLevel: coins at place 0, skills at places 1 and 2. One test claims the
 * reward by the button, the other has payAllOwed pay it first.
 */
#include "map/LayerMapReward.h"
#include "shell/save/uiRms.h"
#include "shell/tables/DataRewardLevel.h"
#include "tests/dialogs/Gifts.h"

using namespace test;

namespace {

TEST_F(Gifts, ACupPaysItsLevelsRowAndASaveInItsCallbackHoldsAllOfIt) {
    constexpr int kRow = 1;
    ASSERT_EQ(DataRewardLevel::getGiftId(kRow, 0), GoodType::Coins);
    const int coins = DataRewardLevel::getGiftNum(kRow, 0);
    const int number = DataRewardLevel::getLevelNumber(kRow);
    // The dialog takes the level counted from 0, while the table counts from 1. Saving inside the
    // callback shows that the coins are paid before it runs.
    open<LayerMapReward>(number - 1).setEndAniCallFunc([] { uiRms::writeRMS(); });
    EXPECT_EQ(textAt("AtlasLabel_lv"), std::to_string(number));
    EXPECT_EQ(textAt("AtlasLabel_num_0"), uiData::getDataNumKmake(coins));

    tap("Button_0");
    EXPECT_EQ(savedCoins(), coins);
    for (const int place : {1, 2}) {
        EXPECT_EQ(uiData::skillsNum[DataRewardLevel::getGiftId(kRow, place)], DataRewardLevel::getGiftNum(kRow, place));
    }
}

TEST_F(Gifts, ACupLeftOpenWhenTheGameGoesAwayIsPaidOnceInTheSave) {
    constexpr int kRow = 1;
    const int coins = DataRewardLevel::getGiftNum(kRow, 0);
    open<LayerMapReward>(DataRewardLevel::getLevelNumber(kRow) - 1);
    payAllOwed();
    uiRms::writeRMS();
    EXPECT_EQ(savedCoins(), coins);

    // The reward is already paid by now, so this claim must add nothing.
    tap("Button_0");
    runFrames(kFlightFrames);
    EXPECT_FALSE(isShown("LayerMapReward"));
    EXPECT_EQ(uiData::getCoins(), coins);
    for (const int place : {1, 2}) {
        EXPECT_EQ(uiData::skillsNum[DataRewardLevel::getGiftId(kRow, place)], DataRewardLevel::getGiftNum(kRow, place));
    }
}

}  // namespace
