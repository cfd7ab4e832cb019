// Going straight into a level, past the maps and the dialogs before it.
#pragma once

#include "tools/drive/Driver.h"

class GamePlayLayer;

namespace drive {

enum class LevelFamily { World, SecondWorld, Festival, Challenge };

// "world", "v1", "festival" or "challenge".
LevelFamily familyNamed(std::string_view name);

// `number` counts from 1. Returns on the level's first frame, before the board has scrolled in.
GamePlayLayer& enterLevel(Driver& driver, LevelFamily family, int number);

}  // namespace drive
