/*
 * Keeps one generator, seeded from the run's seed and the clock.
 */
#include "shell/RandomSource.h"

#include "engine/base/Random.h"
#include "shell/time/Clock.h"

namespace RandomSource {
namespace {

engine::Random generator;
uint64_t runSeedBits = 0;

}  // namespace

int next() {
    return static_cast<int>(generator.next() & kMax);
}

void seedFromClock() {
    const auto second = static_cast<uint32_t>(static_cast<int64_t>(Clock::now()));
    // The run's seed fills the upper 32 bits and the second the lower, so neither overwrites the
    // other.
    generator = engine::Random(runSeedBits | second);
}

void setRunSeed(uint32_t seed) {
    runSeedBits = uint64_t{seed} << 32;
    generator = engine::Random(runSeedBits);
}

}  // namespace RandomSource
