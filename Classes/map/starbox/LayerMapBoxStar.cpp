/*
 * Shows how many stars the box holds and uses boxTier() to pick the node that the role sprite is
 * moved to, so tier 2 uses "Node_Type_2". The scene file therefore needs one such node for each
 * tier, counted from 0.
 */
#include "map/starbox/LayerMapBoxStar.h"

#include <fmt/format.h>

#include "map/starbox/StarBox.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/uiTools.h"

bool LayerMapBoxStar::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_map_boxstar.csb");
    rootNode->shift(spare::halfHeight());
    bindButtons(midGroup(), {[this] { AniActionOut(); }});
    showNumber(midGroup().require("Sprite_Star"), "AtlasLabel_num", uiData::newBoxStarNum);
    uiTools::moveNodeToNodeChild(midGroup().require("Sprite_role"),
                                 midGroup().require(fmt::format("Node_Type_{}", boxTier())), 1);
    playSound(SoundEffect::DialogOpen);
    return true;
}

engine::Scene* LayerMapBoxStar::createScene() {
    return engine::sceneWith(engine::create<LayerMapBoxStar>());
}
