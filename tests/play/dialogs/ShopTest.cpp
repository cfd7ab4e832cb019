/*
 * Earns the shop's coins by watching videos, then closes the dialog and starts a new scene to see
 * the saved coins arrive in the balance.
 */
#include "play/dialogs/LayerLevelShop.h"
#include "tests/play/dialogs/DialogTest.h"

using namespace test;

namespace {

using Shop = DialogTest;

TEST_F(Shop, PaysAfterTheLastVideoAndSavesTheCoinsThatAreStillFlying) {
    uiData::curCoin = 0;
    uiData::unlockMap(25);
    open<LayerLevelShop>();
    EXPECT_EQ(textAt("AtlasLabel_shop_coin_1"), "4200");

    tap("Button_2");
    for (const auto video : {HostConfig::Video::Fails, HostConfig::Video::Unavailable}) {
        host.config.rewardedVideo = video;
        tap("Button_2");
    }
    // Of the three taps above only one has counted.
    EXPECT_EQ(textAt("Button_2/AtlasLabel_num"), "1/2");

    host.config.rewardedVideo = HostConfig::Video::Succeeds;
    tap("Button_2");
    EXPECT_EQ(textAt("Button_2/AtlasLabel_num"), "0/2");
    EXPECT_EQ(uiData::getCoins(), 0);
    // The save is ahead of the balance: it holds three times 4200 while the balance is still 0.
    EXPECT_EQ(savedCoins(), 12600);

    tap("Button_0");
    EXPECT_FALSE(isShown("LayerLevelShop"));
    startScene();
    runFrames(1);
    EXPECT_EQ(uiData::getCoins(), 12600);
}

}  // namespace
