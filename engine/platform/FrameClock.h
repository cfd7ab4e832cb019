// Turns real time into fixed steps, whatever the display's rate.
#pragma once

#include <algorithm>
#include <chrono>

#include "engine/scene/Director.h"

namespace engine {

class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
    // After a longer stall the lost time is given up, so that the game does not race.
    static constexpr int kMaxCatchUp = 4;

    // The first step is due at once.
    explicit FrameClock(Time now) : next_(now) {}

    // How many steps to run now.
    int takeDueSteps(Time now) {
        if (now < next_) return 0;
        const auto due = (now - next_) / kStep + 1;
        next_ += due * kStep;
        return static_cast<int>(std::min<decltype(+due)>(due, kMaxCatchUp));
    }

    Time nextStepTime() const { return next_; }

private:
    Time next_;
};

}  // namespace engine
