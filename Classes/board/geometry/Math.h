// Angles and random numbers for the board. An angle is in degrees, clockwise from straight up.
#pragma once

#include <limits>
#include <span>
#include <utility>

#include "engine/base/Geometry.h"

class Math {
public:
    static constexpr float PI = 3.1415927f;

    static engine::Vec2 getVector(float degrees);
    // In (-180, 180].
    static float getRotation(engine::Vec2 vector);
    static float getRotation(engine::Vec2 from, engine::Vec2 to) { return getRotation(to - from); }

    // Seeds the generator from the clock.
    static void randomize();
    static bool random();
    // The upper bound of the integer forms is never drawn; an empty range gives its lower end.
    static int random(int count);
    static int random(int low, int high) { return low + random(high - low); }
    static float random(float low, float high);

    template <class Items>
    static void shuffle(Items& items) {
        for (int i = 1; i < static_cast<int>(items.size()); ++i) std::swap(items[i], items[random(i + 1)]);
    }

    // The first of the smallest values that `accepts`, or -1.
    template <class Predicate>
    static int getMinIndex(std::span<const float> values, Predicate accepts) {
        int best = -1;
        float smallest = std::numeric_limits<float>::max();
        for (int i = 0; i < static_cast<int>(values.size()); ++i) {
            if (accepts(values[i]) && values[i] < smallest) smallest = values[best = i];
        }
        return best;
    }
};
