// What the dialogs before and after a level have in common.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

inline constexpr int kMaxStars = 3;

// The best result so far on this level of the present map: the world, the festival or the challenge map.
int storedStars(int level);

// Leaves the level for that map, and hands it `outcome`, a MapReturnMode.
void returnToMap(int outcome);

// Shows the first `count` of a row of three, such as "Sprite_Star_1" to "Sprite_Star_3", and hides the rest.
void showFirst(engine::Node& group, std::string_view prefix, int count);

// Takes one of the item and reports its use. False when the player has none.
bool useItem(int skill, std::string_view reportedAs);
