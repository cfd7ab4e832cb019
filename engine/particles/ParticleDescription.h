// What a ".plist" particle description says, with every value brought into a range that is safe to run.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Plist.h"
#include "engine/render/Renderer.h"

namespace engine {

// A value that differs from particle to particle, by up to `variance` either way.
template <class T>
struct Varied {
    T mean;
    T variance;
};

enum class EmitterMode {
    Gravity,  // Particles are thrown, and then pulled.
    Radius,   // Particles circle the emitter.
};

// What becomes of the particles in flight when the system moves.
enum class ParticlePosition {
    Free,      // They stay where they are in the world.
    Relative,  // They stay where they are in the system's parent.
    Grouped,   // They move with it.
};

// Times are seconds. `angle` and `turnPerSecond` are degrees anticlockwise, spins are degrees clockwise.
struct ParticleDescription {
    static constexpr int kMostParticles = 4000;
    static constexpr float kEndless = -1;      // As a duration.
    static constexpr float kSameAsStart = -1;  // As an end size or an end radius.

    static ParticleDescription from(const Value& plist);

    int maxParticles = 0;
    float duration = 0;      // Of the emission. At 0, all the particles appear at once.
    float emissionRate = 0;  // Particles a second.
    std::string picture;
    // The picture itself, when no file of that name is found: a picture file, gzipped and in base64.
    std::string embeddedPicture;
    BlendFunc blend;
    bool additive = false;  // Whether `blend` adds.
    EmitterMode mode = EmitterMode::Gravity;
    ParticlePosition positionType = ParticlePosition::Free;

    Varied<float> life{};
    Varied<Vec2> source{};
    Varied<float> angle{};
    Varied<float> startSize{};
    Varied<float> endSize{};
    Varied<float> startSpin{};
    Varied<float> endSpin{};
    Varied<ColorF> startColor{};
    Varied<ColorF> endColor{};
    float hueVariance = 0;  // Degrees round the colour wheel, the same for a particle's start and end.
    // Shares of a particle's life, over which it appears and vanishes.
    float fadeIn = 0;
    float fadeOut = 0;

    // Gravity mode.
    Vec2 gravity;
    Varied<float> speed{};
    Varied<float> radialAcceleration{};
    Varied<float> tangentialAcceleration{};
    float drag = 0;                    // The share of its speed that a particle loses in a second; it may be above 1.
    bool rotationIsDirection = false;  // The picture's right side points the way it flies.

    // Radius mode.
    Varied<float> startRadius{};
    Varied<float> endRadius{};
    Varied<float> turnPerSecond{};
};

}  // namespace engine
