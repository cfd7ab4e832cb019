// Values over time, as skeletal animations key them. Times are seconds, and keys are in order.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine::skeleton {

// The way from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    // How far the value has come when that share of the time has passed.
    float progressAt(float share) const;

    Kind kind = Kind::Linear;
    Vec2 first;  // The handles of a Bezier curve from (0, 0) to (1, 1).
    Vec2 second;
};

template <class T>
struct Key {
    float time = 0;
    T value;
    Curve curve;
};

template <class T>
using Keys = std::vector<Key<T>>;

// The last key at or before the time; null before the first.
template <class T>
const Key<T>* keyAt(const Keys<T>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
    return next == keys.begin() ? nullptr : &*std::prev(next);
}

// Calls use(from, to, progress) with the values on either side of the time. Before the first key it does nothing.
template <class T, class Use>
void sample(const Keys<T>& keys, float time, Use use) {
    const Key<T>* from = keyAt(keys, time);
    if (!from) return;
    if (from == &keys.back()) return use(from->value, from->value, 0.0f);
    const Key<T>* to = from + 1;
    use(from->value, to->value, from->curve.progressAt((time - from->time) / (to->time - from->time)));
}

}  // namespace engine::skeleton
