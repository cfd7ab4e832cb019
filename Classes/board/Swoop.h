// The curved, rocking flight on which freed targets, power-ups and combo rewards reach their place on the screen.
#pragma once

#include <array>

#include "engine/actions/Actions.h"

struct SwoopStyle {
    std::array<float, 4> scales;  // Reached one after another.
    float rock = 16;              // Degrees to either side.
    float stepSeconds = 0;        // Of each scale and each rock; 0 for a quarter of the flight.
};

// The time for a swoop across the screen's width is 0.8 s.
float swoopSeconds(engine::Vec2 from, engine::Vec2 to, float atLeast);

engine::TimedAction* swoop(engine::Vec2 from, engine::Vec2 to, float seconds, const SwoopStyle& style);
