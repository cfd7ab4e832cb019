/*
 * Builds the dialog that shows the number of the crop which opens the box, read from
 * uiData::firstBoxCropID as init() runs; its one bound button starts the exit.
 */
#include "map/starbox/LayerMapBoxLock.h"

#include "shell/player/uiData.h"
#include "shell/sound/SoundManager.h"

bool LayerMapBoxLock::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_map_boxstar_lock.csb");
    rootNode->shift(spare::halfHeight());
    bindButtons(midGroup(), {[this] { AniActionOut(); }});
    showNumber(midGroup().require("Sprite_text"), "AtlasLabel_num", uiData::firstBoxCropID);
    playSound(SoundEffect::DialogOpen);
    return true;
}

engine::Scene* LayerMapBoxLock::createScene() {
    return engine::sceneWith(engine::create<LayerMapBoxLock>());
}
