/*
 * Buys a power-up through LayerMapBuyPower and checks the charge, the mark in uiData::powerUseBox
 * and the saved purse, and that the id given to init() decides what is sold.
 */
#include "map/LayerMapBuyPower.h"
#include "tests/dialogs/Purse.h"

using namespace test;

namespace {

using SpareDialogs = RewardTest;

TEST_F(SpareDialogs, APowerUpIsChargedForOnce) {
    open<LayerMapBuyPower>(PowerUpId::ThreeBombs);
    EXPECT_EQ(textAt("AtlasLabel_cost"), "3.9/");
    tap("LayerMapBuyPower/Button_1");
    EXPECT_FALSE(uiData::powerUseBox[PowerUpId::ThreeBombs]);

    // The price of 3900, shown as "3.9/", leaves 8000 - 3900 = 4100. The 4100 would pay for a
    // second one, so only the dialog itself keeps the second tap from charging again.
    uiData::curCoin = 8000;
    tap("LayerMapBuyPower/Button_1");
    tap("LayerMapBuyPower/Button_1");
    EXPECT_TRUE(uiData::powerUseBox[PowerUpId::ThreeBombs]);
    EXPECT_EQ(Purse::saved(), Purse::of({{GoodType::Coins, 4100}, {SkillId::Bomb, 3}}));
}

// Initialised for another power-up, it sells that one; only the first four are on sale.
TEST_F(SpareDialogs, APowerUpPurchaseSellsThePowerUpItWasInitialisedFor) {
    const engine::RefPtr refused(new LayerMapBuyPower(PowerUpId::ThreeBombs));
    EXPECT_FALSE(refused->init(4));
    // The constructor's 0 and init()'s id differ on purpose: the picture shown tells which of them
    // counted.
    const engine::RefPtr dialog(new LayerMapBuyPower(0));
    ASSERT_TRUE(dialog->init(PowerUpId::ThreeBombs));
    scene().addChild(dialog, kDialogZ);
    runFrames(40);
    EXPECT_TRUE(isShown("LayerMapBuyPower/Node_power_2"));
    EXPECT_FALSE(isShown("LayerMapBuyPower/Node_power_0"));
    EXPECT_EQ(textAt("AtlasLabel_cost"), "3.9/");
}

}  // namespace
