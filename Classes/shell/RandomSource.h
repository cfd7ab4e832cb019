// The one generator that the game's rules draw from. Its state is private, so no library can disturb a run.
// Engine thread only.
#pragma once

#include <cstdint>

namespace RandomSource {

inline constexpr int kMax = 0x7fffffff;

// 0 to kMax.
int next();

// Restarts the sequence from the clock's present second. The game does so at launch and at every level.
void seedFromClock();

// For the driver and tests: restarts the sequence, and is mixed into every later seed. On the simulated clock, the
// same number gives the same run.
void setRunSeed(uint32_t seed);

}  // namespace RandomSource
