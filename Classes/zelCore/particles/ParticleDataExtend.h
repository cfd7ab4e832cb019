// The particles of one extended system, as parallel arrays with an element for each slot.
#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace cc {

// Degrees clockwise from straight up, 0 to 360. The editor takes pi for 3.14, and its effects are tuned to that.
inline float editorBearing(engine::Vec2 direction) {
    const float degrees = std::atan2(direction.x, direction.y) * 180 / 3.14f;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace cc

struct ParticleDataExtend {
    using Floats = std::vector<float>;

    // Makes room for `count` slots and keeps what they hold. When memory runs out, says so and keeps `maxCount`.
    bool init(int count);
    void release() { *this = {}; }
    void copyParticle(int destination, int source);

    engine::Vec2 position(int i) const { return {posX[i], posY[i]}; }
    float age(int i) const { return totalLife[i] - timeToLive[i]; }

    // Deltas are changes per second.
    Floats lastPosX, lastPosY, posX, posY;
    Floats startPosX, startPosY;  // Where the emitter stood at the birth.
    Floats colorR, colorG, colorB, colorA, deltaColorR, deltaColorG, deltaColorB, deltaColorA;
    Floats sizeX, sizeY, deltaSizeX, deltaSizeY, size, deltaSize;
    Floats rotation, deltaRotation;  // Degrees clockwise.
    Floats timeToLive, lastTimeToLive, totalLife;
    // The slot of the particle's quad in its system's run of a batch's atlas. The slots of all particles, live or not,
    // are each other slot once.
    std::vector<uint32_t> atlasIndex;
    std::vector<int> frameIndex, frameTicks;
    Floats dirX, dirY, radialAccel, tangentialAccel;      // Gravity mode.
    Floats angle, degreesPerSecond, radius, deltaRadius;  // Radius mode. Both angles are radians.
    int maxCount = 0;
};
