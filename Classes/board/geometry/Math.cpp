/*
 * Turns angles into directions and back, and draws numbers from RandomSource.
 */
#include "board/geometry/Math.h"

#include "shell/RandomSource.h"

using engine::Vec2;

Vec2 Math::getVector(float degrees) {
    const float radians = degrees * PI / 180;
    // Sine gives x, so 90 degrees is (1, 0).
    return {std::sin(radians), std::cos(radians)};
}

float Math::getRotation(Vec2 vector) {
    return std::atan2(vector.x, vector.y) * 180 / PI;
}

void Math::randomize() {
    RandomSource::seedFromClock();
}

bool Math::random() {
    return RandomSource::next() % 2 == 0;
}

int Math::random(int count) {
    return count < 1 ? 0 : RandomSource::next() % count;
}

float Math::random(float low, float high) {
    constexpr int kSteps = 4096;
    // The division by 4095, the largest step drawn, lets both ends come up.
    return low + (high - low) * static_cast<float>(random(kSteps)) / (kSteps - 1);
}
