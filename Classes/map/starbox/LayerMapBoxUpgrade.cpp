/*
 * Opens with the box of the present tier and swaps in the next one when the entrance ends. Both
 * tiers come from uiData::curBoxType, which must keep its old value until then.
 */
#include "map/starbox/LayerMapBoxUpgrade.h"

#include "engine/scene/Scene.h"
#include "map/starbox/StarBox.h"
#include "shell/sound/SoundManager.h"

engine::Scene* LayerMapBoxUpgrade::createScene() {
    return engine::sceneWith(engine::create<LayerMapBoxUpgrade>());
}

bool LayerMapBoxUpgrade::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_map_boxstar_upgrade.csb");
    rootNode->shift(spare::halfHeight());
    showBox(midGroup(), boxTier());
    playSound(SoundEffect::DialogOpen);
    return true;
}

void LayerMapBoxUpgrade::AniActionInEndLogic() {
    showBox(midGroup(), boxTier(1));
}
