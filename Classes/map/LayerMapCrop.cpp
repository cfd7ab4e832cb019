/*
 * Puts the animated picture of one crop into a popup with a single button, which closes it.
 */
#include "map/LayerMapCrop.h"

#include <fmt/format.h>

#include "engine/timeline/NodeFiles.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/uiTools.h"

bool LayerMapCrop::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile("Scene_ui_map_crop.csb");
    rootNode->shift(spare::halfHeight());

    const std::string file = fmt::format("items_crops/Node_crop_item_{}.csb", crop_);
    // The same path gives the node and its timeline: crop 3 takes both from Node_crop_item_3.csb.
    engine::Node* picture = engine::loadNode(file);
    uiTools::playTimeLineAni(*picture, file, true);
    rootNode->require("Node_crop_pos").addChild(picture);

    bindButtons(*rootNode, {[this] { close(); }});
    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::CropOpen);
    return true;
}
