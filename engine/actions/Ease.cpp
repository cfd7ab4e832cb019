#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float bounceOut(float t) {
    const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

// The "in" form of a family; the other two are mirrored from it.
float easedIn(Ease family, float t, float shape) {
    switch (family) {
        case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
        case Ease::QuadIn: return t * t;
        case Ease::CubicIn: return t * t * t;
        case Ease::QuartIn: return t * t * t * t;
        case Ease::QuintIn: return t * t * t * t * t;
        // Starts from exactly 0, so that a long ease-out does not end with a jump.
        case Ease::ExpoIn: return (std::exp2(10 * t) - 1) / 1023;
        case Ease::CircleIn: return 1 - std::sqrt(1 - t * t);
        case Ease::BackIn: return t * t * (2.70158f * t - 1.70158f);
        case Ease::ElasticIn: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / (shape > 0 ? shape : 0.3f));
        case Ease::BounceIn: return 1 - bounceOut(1 - t);
        case Ease::PowerIn: return std::pow(t, shape > 0 ? shape : 2);
        default: return t;
    }
}

}  // namespace

float eased(Ease ease, float t, float shape) {
    // An outer easing may hand in values beyond the ends, where not every curve is defined.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return t;
    if (ease == Ease::PowerOut) return std::pow(t, 1 / (shape > 0 ? shape : 2));

    enum Form { In, Out, InOut };
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::SineIn)) % 3;
    const auto in = [&](float x) { return easedIn(static_cast<Ease>(static_cast<int>(ease) - form), x, shape); };
    if (form == In) return in(t);
    if (form == Out) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
