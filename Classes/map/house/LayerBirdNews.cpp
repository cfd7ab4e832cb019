/*
 * Shows the notice and has its button report the tap and close with the exit effect. The bird
 * house sets an end callback on this dialog, and starts sweeping its dust there.
 */
#include "map/house/LayerBirdNews.h"

#include "bridge/HostBridge.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/uiTools.h"

bool LayerBirdNews::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_bird_news.csb");
    topGroup().shift(spare::height());
    bindButtons(*rootNode, {[this] {
        HostBridge::trackEvent("Broom_use");
        closeWithExitEffect([] { playSound(SoundEffect::CollectSuccess); });
    }});
    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::Notice);
    return true;
}

engine::Scene* LayerBirdNews::createScene() {
    return engine::sceneWith(engine::create<LayerBirdNews>());
}
