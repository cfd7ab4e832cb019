// Where things stand on the screen. Layouts are made for 720 by 1280 points; a taller screen has room to spare above
// that, and a wider one to the right.
#pragma once

#include "engine/base/Geometry.h"

inline constexpr engine::Size kLayoutSize{720, 1280};
inline constexpr engine::Vec2 kScreenCenter = kLayoutSize.center();

inline constexpr int kDialogZ = 999;
inline constexpr int kTutorialZ = 7078;  // Also the tutorial overlay's tag.
inline constexpr int kOverlayZ = 9999;

// Picks the design resolution for the director's screen, and notes the spare room in uiData.
void fitDesignToScreen();

// Shifts into the spare room, in whole points; they are zero where there is none.
//
//     rootNode->shift(spare::halfHeight());
namespace spare {
engine::Vec2 height();
engine::Vec2 halfHeight();
// Half of both: what centres a layout.
engine::Vec2 half();
// The layout's size with the spare room of both sides: what a background must cover.
engine::Size screen();
}  // namespace spare

// Where flying coins land.
engine::Vec2 coinCorner();
