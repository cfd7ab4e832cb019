/*
 * Shows the box's tier and number of picks with two buttons, one opening the egg game and one
 * going back for more stars.
 */
#include "map/starbox/LayerMapBoxCompelet.h"

#include "engine/scene/Scene.h"
#include "map/starbox/LayerMapBoxCropMaster.h"
#include "map/starbox/StarBox.h"
#include "shell/sound/SoundManager.h"

engine::Scene* LayerMapBoxCompelet::createScene() {
    return engine::sceneWith(engine::create<LayerMapBoxCompelet>());
}

bool LayerMapBoxCompelet::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_map_boxstar_compelet.csb");
    rootNode->shift(spare::halfHeight());
    bindButtons(midGroup(), {[this] { ShowLayerCropMaster(); }, [this] { BtReplayLogic(); }});
    showNumber(button(0), "AtlasLabel_num", boxPicks());
    showBox(midGroup(), boxTier());
    playSound(SoundEffect::DialogOpen);
    return true;
}

void LayerMapBoxCompelet::ShowLayerCropMaster() {
    // Moves the end callback on to the egg game before closing, so that closing this dialog
    // doesn't run it.
    openDialog<LayerMapBoxCropMaster>(*getParent(), mapActions())->setEndAniCallFunc(takeEndCallback());
    close();
}

void LayerMapBoxCompelet::BtReplayLogic() {
    // Cleared first so that fading out runs no end callback.
    setEndAniCallFunc(nullptr);
    AniActionOut();
    if (onReplay_) onReplay_();
}
