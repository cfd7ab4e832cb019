// What a level must obey for the game to play it soundly.
#pragma once

#include "tools/levels/generator/Layout.h"

namespace levels {

// The first rule that the layout breaks, in words. Empty when it is sound.
std::string findFault(const Layout& layout);

}  // namespace levels
