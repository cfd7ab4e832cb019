// Easing curves. Each takes 0 to 0 and 1 to 1; Back and Elastic overshoot on the way.
#pragma once

#include <cstdint>

namespace engine {

// After Linear, every family comes as in, out, in-out.
enum class Ease : uint8_t {
    // clang-format off
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircleIn, CircleOut, CircleInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
    PowerIn, PowerOut, PowerInOut,
    // clang-format on
};

// `shape` is the period of the Elastic curves (0.3 by default) or the rate of the Power curves (2); 0 picks the
// default. PowerIn is t^rate and PowerOut is t^(1/rate).
float eased(Ease ease, float t, float shape = 0);

}  // namespace engine
