/*
 * Tells how far a value has moved between two keys, solving Bezier curves by bisection.
 */
#include "engine/skeleton/Keys.h"

namespace engine::skeleton {

float Curve::progressAt(float share) const {
    if (kind == Kind::Stepped || share <= 0) return 0;
    if (kind == Kind::Linear) return share;

    const auto pointAt = [this](float t) {
        const float rest = 1 - t;
        return (first * rest + second * t) * (3 * rest * t) + Vec2(1, 1) * (t * t * t);
    };
    // Narrows in on the t whose x is the share, so x must rise with t. Handles (0.5, 0) and (1,
    // 0.5) turn 0.6875 into 0.3125.
    constexpr int kHalvings = 20;
    float low = 0;
    float high = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2;
        (pointAt(middle).x < share ? low : high) = middle;
    }
    return pointAt((low + high) / 2).y;
}

}  // namespace engine::skeleton
