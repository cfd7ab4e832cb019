// A player with no plan: random taps, mostly on buttons, drags, back keys and trips to the background.
#pragma once

#include "tools/drive/Driver.h"

namespace drive {

// Fails on a screen that nothing has left in a minute of trying.
void runMonkey(Driver& driver, int frames);

}  // namespace drive
