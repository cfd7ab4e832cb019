// The names that go with each bubble colour. BubbleColor::None has none, and gives "".
#pragma once

#include <string>
#include <string_view>

#include "rules/BubbleKind.h"

// The word for the colour in picture and clip names: "hong", "lv", ...
std::string_view colorStem(BubbleColor color);

// A plain bubble, outside any festival.
std::string normalPicture(BubbleColor color);
// A plain bubble as it looks now: a festival has a set of its own.
std::string bubblePicture(BubbleColor color);
std::string_view foxPicture(BubbleColor color);

std::string tailParticles(BubbleColor color);
// Here no colour bursts as red.
std::string burstParticles(BubbleColor color);
