/*
 * Offers three buttons that share one handler: rating saves a flag, calls the host and leaves the
 * dialog up, while the other two close it.
 */
#include "dialogs/LayerRate.h"

#include "bridge/HostBridge.h"
#include "engine/scene/Scene.h"
#include "shell/player/uiData.h"
#include "shell/save/uiRms.h"
#include "shell/sound/SoundManager.h"
#include "shell/time/uiDataTime.h"
#include "shell/ui/uiTools.h"

void LayerRate::prompt(engine::Node& opener) {
    // Both counters rise before the dialog opens. The settings call openDialog() themselves and so
    // leave the counts alone.
    ++uiDataTime::curdayShowRateCount;
    ++uiDataTime::rateShowAllCount;
    openDialog<LayerRate>(opener);
}

engine::Scene* LayerRate::createScene() {
    return engine::sceneWith(engine::create<LayerRate>());
}

bool LayerRate::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_rateus.csb");
    rootNode->shift(spare::halfHeight());
    bindButtonsToHandler(*rootNode, 3, Press::Click);
    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::DialogOpen);
    return true;
}

void LayerRate::menuItemsCallback(engine::Ref* sender, engine::TouchEvent type) {
    const int button = liftedButton(sender, type);
    if (button == RateButton) {
        rate();
    } else if (button >= 0) {
        // A negative index matches neither branch, so such an event does nothing.
        uiExitAction();
    }
}

void LayerRate::uiExitAction() {
    close();
}

void LayerRate::rate() {
    uiData::firstRate = true;
    // The flag is saved before control passes to the host.
    uiRms::writeRMS();
    HostBridge::rate();
}
