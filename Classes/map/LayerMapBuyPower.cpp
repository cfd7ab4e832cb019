/*
 * Shows what a pack of one power-up costs and, on purchase, takes the coins, adds the pack to the
 * player's stock, marks the kind as chosen and closes. If the coins can't be taken, the shop opens
 * and this dialog stays.
 */
#include "map/LayerMapBuyPower.h"

#include <fmt/format.h>

#include "engine/ui/AtlasLabel.h"
#include "play/dialogs/LayerLevelRequst.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr int kKindsOnSale = 4;
constexpr int kPackSize = 3;
constexpr int kLongestPlainPrice = 1000;

}  // namespace

bool LayerMapBuyPower::init() {
    // The kind is checked before the base sets anything up, so a number outside 0 to 3 fails
    // without loading a file.
    if (powerUp_ < 0 || powerUp_ >= kKindsOnSale || !LayerBase::init()) return false;
    LoadRootFile("Scene_ui_map_Buypowerup.csb");
    rootNode->shift(spare::halfHeight());
    bindButtons(*rootNode, {[this] { AniActionOut(); }, [this] { buy(); }});
    for (int kind = 0; kind < kKindsOnSale; ++kind) {
        rootNode->require(fmt::format("Node_power_{}", kind)).setVisible(kind == powerUp_);
    }
    rootNode->require<engine::AtlasLabel>("AtlasLabel_cost")
        .setString(uiData::getDataNumK(price(), kLongestPlainPrice));
    playSound(SoundEffect::DialogOpen);
    return true;
}

bool LayerMapBuyPower::init(int powerUp) {
    powerUp_ = powerUp;
    return init();
}

int LayerMapBuyPower::price() const {
    return kPackSize * uiData::getCostPower(powerUp_);
}

void LayerMapBuyPower::buy() {
    // The payment's result decides the branch, so nothing is handed over unpaid.
    if (uiData::plusCoin(-price())) {
        uiData::SendPowerCount(powerUp_, kPackSize);
        uiData::powerUseBox[powerUp_] = true;
        LayerLevelRequst::isBuySuccess = true;
        AniActionOut();
    } else {
        mapActions().openShop();
    }
}
