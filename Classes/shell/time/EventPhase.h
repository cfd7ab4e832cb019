// The state of a calendar event is a base, which names its week or month, plus its phase. A state that was left by
// another week or month therefore has no phase.
#pragma once

#include <cstdint>

struct EventPhase {
    enum : int {
        Running = 1,
        Ended = 99,  // with a result still to show
        Finished = 100,
    };

    static constexpr int kBaseStep = 1000;

    static constexpr int state(int base, int phase) { return static_cast<int>(int64_t{base} + phase); }
    static constexpr int baseOf(int state) { return state / kBaseStep * kBaseStep; }
};
