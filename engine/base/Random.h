// A small random generator that gives the same numbers on every platform (SplitMix64).
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    constexpr explicit Random(uint64_t seed = 0) : state_(seed) {}

    constexpr uint64_t next() {
        uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    // 0 <= result < count.
    constexpr int below(int count) { return count > 0 ? static_cast<int>(next() % static_cast<uint64_t>(count)) : 0; }
    // 0 <= result < 1.
    constexpr float unit() { return static_cast<float>(next() >> 40) / (1 << 24); }
    constexpr float between(float low, float high) { return low + (high - low) * unit(); }

private:
    uint64_t state_;
};

// For effects that only decorate, so that they never disturb the numbers that a game's rules draw.
inline Random& effectRandom() {
    static Random random;
    return random;
}

}  // namespace engine
