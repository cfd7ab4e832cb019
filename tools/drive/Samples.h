// Short cuts into the game, for pictures and for journeys that would otherwise be long.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tools/drive/Driver.h"

namespace drive {

// Opens the dialog of that class over the running scene, with sample arguments.
void openSample(std::string_view className);
// The classes that openSample knows.
std::vector<std::string_view> sampleNames();

// A new scene with the node file on a plain background, looping the clip or, without one, its whole timeline. Unless
// it is given a place, it stands in the middle.
void showNodeFile(std::string_view file, std::string_view clip, std::optional<engine::Vec2> position);

// One number of the player's state, by its name in the game.
int& playerValue(std::string_view name);

// Makes the player one who is past the lessons and has won every world level before `level`, with one star, with the
// crops that come with them, and is offered `level` next. Takes effect on the next visit to the map.
void winLevelsBefore(int level);

}  // namespace drive
