// The small enumerations of level play.
#pragma once

enum class FeverMode { Off, Fever, SuperFever };

// The turns in a row with a pop that bring each on.
inline constexpr int kFeverCombo = 5;
inline constexpr int kSuperFeverCombo = 10;

// What stands in the cannon in a bubble's place.
enum class BoosterType { Missile = 0, Rainbow = 1, Bomb = 3, None = 4 };
