// The game's only source of time: the device's clock, or a simulated one that the driver and tests move by hand.
// Engine thread only. The clock's own thread does nothing but count seconds.
#pragma once

#include <string_view>

#include "shell/time/Dates.h"

namespace Clock {

// Wall time, in seconds since 1970.
double now();
MyDate localDate();

// Starts counting seconds, which goes on while the game is in the background. The simulated clock needs no thread.
void start();

// The whole seconds counted since the last call.
int takeElapsedSeconds();

// Switches to the simulated clock and sets it to a local time such as "2026-03-02T10:00:00"; false for any other text.
// No seconds are counted, as when the game is closed, the device sleeps or the player changes the date.
[[nodiscard]] bool simulate(std::string_view localTime);

// Lets simulated time pass with the game running.
void advance(double seconds);

}  // namespace Clock
