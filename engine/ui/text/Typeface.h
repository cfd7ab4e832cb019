// The game's outline font, with the fonts behind it that supply the characters it lacks. Needs no GL.
#pragma once

#include "engine/ui/text/Coverage.h"

namespace engine::typeface {

// From this character's pen position to the next one's, in ems. `next` may be 0.
float advance(char32_t code, char32_t next);

// Empty for a character that leaves no ink.
Coverage rasterize(char32_t code, int pixelsPerEm);

}  // namespace engine::typeface
