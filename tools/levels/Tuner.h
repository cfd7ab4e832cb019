// Finds a level's moves: the bot plays it with plenty, and the spread of what it needed sets the allowance.
#pragma once

#include "tools/levels/Tester.h"

namespace levels {

// Tuning's tries use the seeds from here on, so that those below are fresh for verifying.
inline constexpr uint32_t kFirstTuningSeed = 1'000'000'000;

// Turns down generated boards that the bot loses, or that are too short, too long or too much a matter of luck.
Tuning tune(Tester& tester, const Catalogue& catalogue, LevelId id, int tries);

}  // namespace levels
