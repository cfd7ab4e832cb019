// What the star box's dialogs have in common.
#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/Sprite.h"
#include "shell/player/uiData.h"
#include "shell/ui/LayerBase.h"

// The box's present tier, or one further on. The last tier has none after it.
inline int boxTier(int ahead = 0) {
    return std::clamp(uiData::curBoxType + ahead, 0, uiData::kBoxTypeCount - 1);
}

// How many eggs the box lets the player crack.
inline int boxPicks() {
    return uiData::boxPickStarNum[boxTier()];
}

// Gives "Sprite_box" below `group` the large picture of that tier, and the stars that the box holds.
inline void showBox(engine::Node& group, int tier) {
    auto& box = group.require<engine::Sprite>("Sprite_box");
    box.setPicture(fmt::format("res/ui_completebox/box_pic_{}.png", tier));
    showNumber(box, "AtlasLabel_num", uiData::newBoxStarNum);
}
