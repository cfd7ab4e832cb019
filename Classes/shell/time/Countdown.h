// The rule that every timer of the game follows.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

// A timer stops at 0, and never holds more than it is ever set to.
constexpr void countDown(int& secondsLeft, int seconds, int longest = INT_MAX) {
    secondsLeft = static_cast<int>(std::clamp<int64_t>(int64_t{secondsLeft} - seconds, 0, longest));
}
