// The three coin sums of a finished level, counting up on their labels in about a second.
#pragma once

#include <array>

#include "engine/ui/AtlasLabel.h"

class CoinTally {
public:
    // Takes the level's sums and the labels below `group`, which then show 0.
    void init(engine::Node& group);

    // One frame's counting, once released. The rolling sound stops with the first sum that is reached.
    void step();
    // The dialog has come in.
    void release() { isHeld_ = false; }
    void finish();

private:
    struct Counter {
        engine::AtlasLabel* label = nullptr;
        int sum = 0;
        int shown = 0;

        void show(int coins);
    };

    std::array<Counter, 3> counters_;
    bool isHeld_ = true;
};
