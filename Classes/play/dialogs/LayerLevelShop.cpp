/*
 * Prices three coin offers by the furthest level, counts watched videos towards each and pays when
 * enough have been seen. The amounts are fixed in init() and used again by ShowAddCoin(), so label
 * and payment agree. The counts are kept in uiData and outlive the dialog.
 */
#include "play/dialogs/LayerLevelShop.h"

#include <fmt/format.h>

#include "bridge/HostBridge.h"
#include "engine/ui/AtlasLabel.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/uiTools.h"

using namespace engine;

namespace {

// What each offer is worth, in entries to the furthest level.
constexpr int kEntriesPaid[] = {3, 9, 18};

}  // namespace

bool LayerLevelShop::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_shop.csb");
    rootNode->shift(spare::halfHeight());
    bindButtonsToHandler(*rootNode, 1 + kOfferCount);

    // Rounds the entry price down to whole hundreds: 1250 becomes 1200, and the offers are then
    // worth 3600, 10800 and 21600 coins.
    const int entry = uiData::getCostLevel(uiData::getLastOpenMapID()) / 100 * 100;
    for (int offer = 0; offer < kOfferCount; ++offer) {
        shopCoinsData[offer] = entry * kEntriesPaid[offer];
        showNumber(*rootNode, fmt::format("AtlasLabel_shop_coin_{}", offer + 1), shopCoinsData[offer]);
    }
    updateShowData();
    scheduleUpdate();

    playSound(SoundEffect::DialogOpen);
    uiTools::uiOpenEffect(*rootNode);
    return true;
}

void LayerLevelShop::menuItemsCallback(Ref* sender, TouchEvent type) {
    const int number = liftedButton(sender, type);
    if (number == 0) {
        afterInterstitial(ExitAd::Shop, [this] { BtExitLogic(); });
    } else if (number > 0) {
        // Button 0 closes, so offer 0 sits on button 1. offerButton() makes the same shift the
        // other way.
        BtBuyItemByVideo(number - 1);
    }
}

void LayerLevelShop::RewardVideoLogic() {
    for (int offer = 0; offer < kOfferCount; ++offer) {
        if (takeVideo(RewardVideoId::ShopCoins1 + offer)) countVideo(offer);
    }
}

void LayerLevelShop::BtBuyItemByVideo(int offer) {
    HostBridge::trackEvent(fmt::format("VideoShopCoin{}", offer + 1));
    requestVideo(RewardVideoId::ShopCoins1 + offer);
}

void LayerLevelShop::countVideo(int offer) {
    int& watched = uiData::VideShowCount[offer];
    // For an offer of two videos the first makes the count 1 and pays nothing. The second makes it
    // 2, which sets it back to 0 and pays.
    if (++watched >= VideMax[offer]) {
        watched = 0;
        ShowAddCoin(offer);
        uiRms::writeRMS();  // With the coins that are still in the air.
    }
}

void LayerLevelShop::ShowAddCoin(int offer) {
    Node& opener = *getParent();
    uiTools::AddCoinFlyEffect(shopCoinsData[offer], opener, opener.find("AtlasLabel_coin"),
                              opener.convertToNodeSpace(offerButton(offer).getWorldPosition()), coinCorner());
}

void LayerLevelShop::updateShowData() {
    for (int offer = 0; offer < kOfferCount; ++offer) {
        offerButton(offer)
            .require<AtlasLabel>("AtlasLabel_num")
            .setString(fmt::format("{}/{}", uiData::VideShowCount[offer], VideMax[offer]));
    }
}
