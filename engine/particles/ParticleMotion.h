// How one particle moves, apart from any system that holds it. Positions are measured from the emitter.
#pragma once

#include "engine/base/Geometry.h"

namespace engine::particle_motion {

// The unit vector at an angle anticlockwise from the x axis.
inline Vec2 heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// The rotation, in degrees clockwise, that points a picture's right side along the velocity.
inline float facing(Vec2 velocity) {
    return -toDegrees(std::atan2(velocity.y, velocity.x));
}

// Gravity mode: gravity, a push away from the emitter, and a push anticlockwise round it.
inline Vec2 acceleration(Vec2 position, Vec2 gravity, float radial, float tangential) {
    const Vec2 outward = position.normalized();
    return gravity + outward * radial + Vec2{-outward.y, outward.x} * tangential;
}

// Radius mode. The particle stands opposite its angle, so that it heads that way as the radius shrinks.
inline Vec2 orbitPosition(float radians, float radius) {
    return heading(radians) * -radius;
}

}  // namespace engine::particle_motion
