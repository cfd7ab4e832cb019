/*
 * Closes itself on buttons 0 and 1, and on button 2 goes back to the map by way of LayerAdLoading,
 * which gets BtExitLevel() as its callback.
 */
#include "play/dialogs/LayerExitLevel.h"

#include "play/dialogs/LevelDialogs.h"
#include "shell/ads/LayerAdLoading.h"
#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/uiDataTime.h"

bool LayerExitLevel::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_exitlevel.csb");
    rootNode->shift(spare::halfHeight());
    bindButtonsToHandler(*rootNode, 3);
    playSound(SoundEffect::DialogOpen);
    return true;
}

void LayerExitLevel::menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) {
    switch (liftedButton(sender, type)) {
        case 0:
        case 1: close(); break;
        case 2: quit(); break;
        default: break;
    }
}

void LayerExitLevel::quit() {
    // The time must be past the limit, not just at it: with a limit of 60, 60 is not due and 61
    // is.
    const bool adIsDue = uiData::quitlevel && uiDataTime::timeShowQuitLevelFullAd > uiData::quitleveltime;
    // Restarts the wait only when an ad is due, so quitting earlier does not put the next one off.
    if (adIsDue) uiDataTime::timeShowQuitLevelFullAd = 0;
    LayerAdLoading::ShowAdLoading(*this, adIsDue, BtExitLevel);
}

void LayerExitLevel::BtExitLevel() {
    returnToMap(MapReturnMode::None);
}
