// What the festival's screens have in common.
#pragma once

#include <string>

#include "engine/ui/ScrollView.h"
#include "shell/ui/MapActions.h"

namespace festival {

// From now on levels are the festival's. The world map's level is put by until leave().
void enter();
// The world map's festival button flies back into place, if `map` is the world map.
void leave(MapActions& map = MapActions::none());

// The path of one of this season's pictures or node files.
std::string seasonFile(std::string_view name);

// Fills "AtlasLabel_day" and "AtlasLabel_time" below `group`.
void showTimeLeft(engine::Node& group);
// The time left beyond whole days, for the "time" digit atlas.
std::string clockText();

// Where the view's container must be to have the height `y` in the middle, as far as it reaches.
engine::Vec2 scrollPositionFor(const engine::ScrollView& view, float y);

}  // namespace festival
