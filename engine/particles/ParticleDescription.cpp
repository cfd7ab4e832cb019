/*
 * Reads a property list into a ParticleDescription, forcing numbers into ranges that the particle
 * system can calculate with. Reader holds the rules for single values, and from() applies them
 * field by field and fills in what follows from other fields.
 */
#include "engine/particles/ParticleDescription.h"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr float kLargest = 1e5f;  // For any length, speed or angle.
constexpr float kLongestLife = 60;

class Reader {
public:
    explicit Reader(const Value& plist) : plist_(plist) {}

    float number(std::string_view key, float low = -kLargest, float high = kLargest) const {
        const float value = plist_[key].asFloat();
        // The NaN test comes first because clamp() would let NaN through. Infinities end up at the
        // limits.
        return std::isnan(value) ? 0 : std::clamp(value, low, high);
    }

    Vec2 vector(std::string_view key) const {
        return {number(fmt::format("{}x", key)), number(fmt::format("{}y", key))};
    }

    ColorF color(std::string_view key) const {
        const auto channel = [&](std::string_view name) { return number(fmt::format("{}{}", key, name), 0, 1); };
        return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    }

    Varied<float> varied(std::string_view key, float low = -kLargest, float high = kLargest) const {
        // `low` holds for the mean only. The variance may be negative, which gives the same
        // spread, since it is applied both ways.
        return {number(key, low, high), number(fmt::format("{}Variance", key), -high, high)};
    }

private:
    const Value& plist_;
};

}  // namespace

ParticleDescription ParticleDescription::from(const Value& plist) {
    const Reader read(plist);
    ParticleDescription d;
    d.maxParticles = static_cast<int>(read.number("maxParticles", 0, kMostParticles));
    // Any negative duration becomes exactly kEndless, so that emit() can compare for equality.
    d.duration = read.number("duration") < 0 ? kEndless : read.number("duration");
    d.life = read.varied("particleLifespan", 0, kLongestLife);
    d.emissionRate = read.number("emissionRate", 0);
    // Without a rate of its own, the system emits just enough to stay full: 100 particles that
    // live 2 seconds make 50 a second. A mean life of 0 would divide by zero, so it takes the
    // highest rate instead.
    if (d.emissionRate == 0)
        d.emissionRate = d.life.mean > 0 ? std::min(d.maxParticles / d.life.mean, kLargest) : kLargest;
    d.picture = plist["textureFileName"].asString();
    d.embeddedPicture = plist["textureImageData"].asString();
    const auto factor = [&](std::string_view key, uint32_t fallback) {
        return static_cast<uint32_t>(plist[key].asInt(static_cast<int>(fallback)));
    };
    d.blend = BlendFunc::fromStraightAlpha(factor("blendFuncSource", BlendFunc::kOne),
                                           factor("blendFuncDestination", BlendFunc::kOneMinusSourceAlpha));
    d.additive = d.blend.destination == BlendFunc::kOne;
    // Any type other than 0 means Radius.
    d.mode = plist["emitterType"].asInt() == 0 ? EmitterMode::Gravity : EmitterMode::Radius;
    // The clamp keeps the cast within the three enumerators, whose order must therefore match the
    // file's numbers 0, 1 and 2.
    d.positionType = static_cast<ParticlePosition>(std::clamp(plist["positionType"].asInt(), 0, 2));

    d.source = {read.vector("sourcePosition"), read.vector("sourcePositionVariance")};
    d.angle = read.varied("angle");
    d.startSize = read.varied("startParticleSize", 0);
    // The lower limit lets the marker -1 through; anything below it, such as -5, also turns into
    // "same as the start".
    d.endSize = read.varied("finishParticleSize", kSameAsStart);
    d.startSpin = read.varied("rotationStart");
    d.endSpin = read.varied("rotationEnd");
    d.startColor = {read.color("startColor"), read.color("startColorVariance")};
    d.endColor = {read.color("finishColor"), read.color("finishColorVariance")};
    d.hueVariance = read.number("hueVariance", 0, 180);
    d.fadeIn = read.number("fadeIn", 0, 1);
    d.fadeOut = read.number("fadeOut", 0, 1);

    d.gravity = read.vector("gravity");
    d.speed = read.varied("speed");
    // These variance keys shorten the name to "Accel", so varied() would not find them.
    d.radialAcceleration = {read.number("radialAcceleration"), read.number("radialAccelVariance")};
    d.tangentialAcceleration = {read.number("tangentialAcceleration"), read.number("tangentialAccelVariance")};
    // Never negative, which keeps the divisor in ParticleSystem::move() at 1 or more.
    d.drag = read.number("drag", 0);
    d.rotationIsDirection = plist["rotationIsDir"].asBool();

    // In radius mode particles go from the "max" radius to the "min" one; the names do not force
    // the first to be larger.
    d.startRadius = read.varied("maxRadius", 0);
    d.endRadius = read.varied("minRadius", kSameAsStart);
    d.turnPerSecond = read.varied("rotatePerSecond");
    return d;
}

}  // namespace engine
