/*
 * Shows a crop's animated picture in a pop-up with a sound and a close button. The crop's index
 * picks the picture file, and preloading builds the same two files, so both must keep using the
 * same names.
 */
#include "map/harvest/LayerMapCrop.h"

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "engine/timeline/NodeFiles.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/uiTools.h"

namespace {

constexpr std::string_view kFile = "Scene_ui_map_crop.csb";

std::string itemFile(int crop) {
    return fmt::format("items_crops/Node_crop_item_{}.csb", crop);
}

}  // namespace

engine::Node* LayerMapCrop::loadPictures(int crop) {
    engine::Node* dialog = engine::loadNode(kFile);
    dialog->addChild(engine::loadNode(itemFile(crop)));
    return dialog;
}

engine::Scene* LayerMapCrop::createScene() {
    return engine::sceneWith(engine::create<LayerMapCrop>(0));
}

bool LayerMapCrop::init(int crop) {
    // The index has to be stored first, because the other init builds the file name from it: crop
    // 3 loads items_crops/Node_crop_item_3.csb.
    crop_ = crop;
    return init();
}

bool LayerMapCrop::init() {
    if (!LayerBase::init()) return false;
    LoadRootFile(kFile);
    rootNode->shift(spare::halfHeight());

    const std::string file = itemFile(crop_);
    engine::Node* picture = engine::loadNode(file);
    uiTools::playTimeLineAni(*picture, file, true);
    rootNode->require("Node_crop_pos").addChild(picture);

    bindButtons(*rootNode, {[this] { close(); }});
    uiTools::uiOpenEffect(*rootNode);
    playSound(SoundEffect::CropOpen);
    return true;
}
