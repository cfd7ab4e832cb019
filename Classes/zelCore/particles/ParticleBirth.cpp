// How an extended system gives new particles their start in life, one property at a time.
#include "engine/base/Random.h"
#include "engine/particles/ParticleMotion.h"
#include "zelCore/component/editorData/ExtendParticleDataManager.h"
#include "zelCore/particles/ParticleSystemExtend.h"

using namespace engine;
using cc::ExtendParticleData;

namespace {

// An end mean equal to this leaves the property at its starting value: giveSizes and giveOrbits
// test it and set a delta of 0.
constexpr float kSameAsStart = ParticleDescription::kSameAsStart;

float sign(float value) {
    return value >= 0 ? 1 : -1;
}

// For a share of the way along one axis of an ellipse, the share of the other axis at which the outline lies.
float outline(float share) {
    // A share of 0.6 gives sqrt(1 - 0.36) = 0.8.
    return std::sqrt(1 - share * share);
}

}  // namespace

// Fills slots first_ to end_ - 1, one property after another. All rolls advance one seed, so
// adding, dropping or moving a draw changes the later values of the batch.
class ParticleSystemExtend::Batch {
public:
    Batch(ParticleSystemExtend& system, int first, int end)
        : system_(system), data_(*system.data), p_(system.particleData), first_(first), end_(end) {}

    // Lives come first because rate divides by them, and gives 0 for a life of 0. Spins come
    // before velocities, since launch may replace the rotation. Riders come last: they copy
    // finished colours and use the angle and speed that launch left them.
    void create() {
        system_.angle = read(Curve::Angle);
        giveLives();
        givePositions();
        giveColors();
        system_.scaleXYMode ? giveWidthsAndHeights() : giveSizes();
        giveSpins();
        const Vec2 origin = system_.toRestingSpace().origin;
        fill(p_.startPosX, origin.x);
        fill(p_.startPosY, origin.y);
        system_.isRadiusMode() ? giveOrbits() : giveVelocities();
        startRiders();
    }

private:
    using Floats = ParticleDataExtend::Floats;

    // -1 <= result < 1, from the editor's own 16-bit generator.
    float draw() {
        // The product can pass the range of int, so the u keeps it unsigned, and the cast keeps
        // the low 16 bits. A seed of 0 becomes 1, which gives 1 / 16384 - 1, about -0.99994.
        seed_ = static_cast<uint16_t>(seed_ * 33797u + 1);
        return static_cast<float>(seed_ & 0x7FFF) / 0x4000 - 1;
    }
    float roll(Varied<float> value) { return value.mean + value.variance * draw(); }
    float rollLength(Varied<float> value) { return std::max(roll(value), 0.0f); }

    // Steps through Curve by number, so the order of its enumerators matters: inserting one
    // between a value and its variance, or between colour channels, would make this read the wrong
    // curve.
    float readAfter(Curve curve, int offset) {
        return system_.now(static_cast<Curve>(static_cast<int>(curve) + offset));
    }
    // A value's variance is always the next curve.
    Varied<float> read(Curve curve) { return {readAfter(curve, 0), readAfter(curve, 1)}; }
    ColorF readColor(Curve red) {
        return ColorF{readAfter(red, 0), readAfter(red, 1), readAfter(red, 2), readAfter(red, 3)} * (1.0f / 255);
    }

    // Goes upwards from first_, which the shared colour and scale need: the first particle has its
    // value before the others copy it.
    void each(auto visit) {
        for (int i = first_; i < end_; ++i) visit(i);
    }
    void fill(Floats& array, float value) { std::fill(array.begin() + first_, array.begin() + end_, value); }
    // The change per second that takes particle i from one value to the other.
    float rate(int i, float from, float to) const { return p_.totalLife[i] > 0 ? (to - from) / p_.totalLife[i] : 0; }

    void giveLives() {
        system_.life = read(Curve::Life);
        each([&](int i) { p_.timeToLive[i] = p_.lastTimeToLive[i] = p_.totalLife[i] = rollLength(system_.life); });
        const auto* animation = system_.findAnimation();
        if (!animation) return;
        each([&](int i) {
            const int frame =
                animation->randomStartFrame ? effectRandom().below(static_cast<int>(animation->frames.size())) : 0;
            p_.frameIndex[i] = frame;
            p_.frameTicks[i] = animation->frames[frame].ticks;
        });
    }

    // --- Positions

    void givePositions() {
        const Vec2 half = system_.posVar = Vec2{system_.now(Curve::ZoneWidth), system_.now(Curve::ZoneHeight)} / 2;
        const Vec2 source = system_.sourcePosition;
        const auto place = [&](auto offset) {
            each([&](int i) {
                const Vec2 at = source + offset();
                p_.posX[i] = at.x;
                p_.posY[i] = at.y;
            });
        };

        using enum ExtendParticleData::ZoneType;
        const auto* zone =
            cc::findByName(cc::ExtendParticleDataManager::getInstance().createZones, data_.createZoneName);
        // A custom zone that is not found or has no cells falls through to the tests below, and so
        // to the edge or the plain box.
        if (data_.createZoneType == Custom && zone && !zone->cells.empty()) {
            place([&] { return cellOf(*zone) + Vec2{half.x * draw(), half.y * draw()}; });
        } else if (data_.createZoneType == Ellipse || data_.emitFromZoneEdge) {
            place([&] { return pointOnShape(half); });
        } else {
            each([&](int i) { p_.posX[i] = roll({source.x, half.x}); });
            each([&](int i) { p_.posY[i] = roll({source.y, half.y}); });
        }
        // Otherwise the last position would be what the slot held before this birth.
        each([&](int i) {
            p_.lastPosX[i] = p_.posX[i];
            p_.lastPosY[i] = p_.posY[i];
        });
    }

    // A cell packs its column in the upper 16 bits and its row, counted downwards, in the lower.
    // With an origin of 2 and 10, the cell 0x00050003 gives {3, 7}.
    static Vec2 cellOf(const cc::ParticleCustomCreateZoneData& zone) {
        const int32_t cell = zone.cells[effectRandom().below(static_cast<int>(zone.cells.size()))];
        return {(cell >> 16) - zone.originX, zone.originY - (cell & 0xFFFF)};
    }

    // Picks a point along one axis, the longer one more often, and goes across to the outline from there.
    Vec2 pointOnShape(Vec2 half) {
        // Half sizes of 30 and 10 give 0.75, so about three points in four run along x. The value
        // 1 for an empty zone avoids 0 / 0.
        const float wideShare = half.x + half.y != 0 ? half.x / (half.x + half.y) : 1;
        const bool alongX = std::abs(draw()) <= wideShare;
        const float first = draw();
        const float second = draw();
        // For the box, one coordinate slides along a side and the other sits on it: half {30, 10}
        // along x with draws 0.5 and -0.2 gives {15, -10}.
        if (data_.createZoneType != ExtendParticleData::ZoneType::Ellipse) {
            return alongX ? Vec2{first * half.x, sign(second) * half.y} : Vec2{sign(first) * half.x, second * half.y};
        }

        // Swapped so that x is the axis picked; the return swaps it back. For axes {30, 10}, draws
        // of 0.6 and -0.3 give {18, -8}. If axes.x is 0, second itself places the point on the
        // other axis.
        const Vec2 axes = alongX ? half : Vec2{half.y, half.x};
        Vec2 point{first * axes.x, (axes.x != 0 ? sign(second) * outline(first) : second) * axes.y};
        if (!data_.emitFromZoneEdge) {
            // A factor of -0.5 takes {18, -8} through the centre to {-9, 4}. With axes.x at 0 the
            // point is spread already and stays.
            const float inwards = draw();
            if (point.x != 0) point *= inwards;
        }
        return alongX ? point : Vec2{point.y, point.x};
    }

    // --- Looks

    void giveColors() {
        if (system_.hasCurve(Curve::StartRed)) {
            system_.startColor = {readColor(Curve::StartRed), readColor(Curve::StartRedVar)};
            system_.endColor = {readColor(Curve::EndRed), readColor(Curve::EndRedVar)};
        } else {
            system_.startColor = system_.endColor = {ColorF(), ColorF{0, 0, 0, 0}};
        }

        using enum ExtendParticleData::ColorMode;
        const bool rgbChanges = data_.colorMode == All || data_.colorMode == Rgb;
        const bool alphaChanges = data_.colorMode == All || data_.colorMode == Alpha;
        const struct {
            float ColorF::*of;
            Floats &value, &delta;
            bool changes;
        } channels[] = {{&ColorF::r, p_.colorR, p_.deltaColorR, rgbChanges},
                        {&ColorF::g, p_.colorG, p_.deltaColorG, rgbChanges},
                        {&ColorF::b, p_.colorB, p_.deltaColorB, rgbChanges},
                        {&ColorF::a, p_.colorA, p_.deltaColorA, alphaChanges}};
        const auto rollChannel = [&](const Varied<ColorF>& color, float ColorF::*of) {
            return std::clamp(roll({color.mean.*of, color.variance.*of}), 0.0f, 1.0f);
        };

        for (const auto& c : channels) {
            each([&](int i) {
                c.value[i] =
                    data_.batchSharedColor && i > first_ ? c.value[first_] : rollChannel(system_.startColor, c.of);
            });
        }
        for (const auto& c : channels) {
            // The end is rolled for each particle even when the start is shared, so such particles
            // may drift apart. From 1 to 0 in a life of 2 seconds the delta is -0.5.
            each([&](int i) { c.delta[i] = c.changes ? rate(i, c.value[i], rollChannel(system_.endColor, c.of)) : 0; });
            // Applied after the rolls, so the colour taken from a parent particle replaces them.
            if (const auto& imposed = system_.colorOverride) {
                fill(c.value, imposed->start.*c.of);
                fill(c.delta, imposed->delta.*c.of);
            }
        }
    }

    float startLength(const Floats& lengths, int i, Varied<float> value) {
        return data_.batchSharedScale && i > first_ ? lengths[first_] : rollLength(value);
    }

    void giveSizes() {
        const auto start = system_.startSize = read(Curve::StartSize);
        const auto end = system_.endSize = read(Curve::EndSize);
        const bool constant = data_.constantScale || end.mean == kSameAsStart;
        each([&](int i) { p_.size[i] = startLength(p_.size, i, start); });
        each([&](int i) { p_.deltaSize[i] = constant ? 0 : rate(i, p_.size[i], rollLength(end)); });
    }

    void giveWidthsAndHeights() {
        const auto startWidth = read(Curve::StartWidth), endWidth = read(Curve::EndWidth);
        const auto startHeight = read(Curve::StartHeight), endHeight = read(Curve::EndHeight);
        each([&](int i) {
            p_.sizeX[i] = startLength(p_.sizeX, i, startWidth);
            p_.sizeY[i] = startLength(p_.sizeY, i, startHeight);
        });
        each([&](int i) {
            p_.deltaSizeX[i] = data_.constantScale ? 0 : rate(i, p_.sizeX[i], rollLength(endWidth));
            p_.deltaSizeY[i] = data_.constantScale ? 0 : rate(i, p_.sizeY[i], rollLength(endHeight));
        });
    }

    void giveSpins() {
        const auto offsets = read(Curve::SpinOffset);
        const auto start = system_.startSpin = read(Curve::StartSpin);
        const auto end = system_.endSpin = read(Curve::EndSpin);
        each([&](int i) {
            // One offset goes into both ends, so it turns the particle without changing its spin:
            // offset 90, start 0, end 180 and a life of 2 give rotation 90 and (270 - 90) / 2 = 90
            // a second.
            const float offset = roll(offsets);
            p_.rotation[i] = offset + roll(start);
            p_.deltaRotation[i] = rate(i, p_.rotation[i], offset + roll(end));
        });
    }

    // --- Motion

    void giveOrbits() {
        const auto start = system_.startRadius_ = read(Curve::StartRadius);
        const auto end = system_.endRadius_ = read(Curve::EndRadius);
        const auto turn = system_.rotatePerSecond_ = read(Curve::RotatePerSecond);
        each([&](int i) { p_.radius[i] = roll(start); });
        each([&](int i) { p_.angle[i] = toRadians(roll(system_.angle)); });
        each([&](int i) { p_.degreesPerSecond[i] = toRadians(roll(turn)); });
        each([&](int i) { p_.deltaRadius[i] = end.mean == kSameAsStart ? 0 : rate(i, p_.radius[i], roll(end)); });
    }

    void giveVelocities() {
        const auto speeds = system_.speed_ = read(Curve::Speed);
        const auto radial = system_.radialAccel_ = read(Curve::RadialAccel);
        const auto tangential = system_.tangentialAccel_ = read(Curve::TangentialAccel);
        each([&](int i) {
            p_.radialAccel[i] = roll(radial);
            p_.tangentialAccel[i] = roll(tangential);
        });

        if (data_.evenAngleSpread) return fanOut(speeds);
        each([&](int i) {
            // value_or has its argument worked out in any case, so a fixed angle or speed still
            // uses up its draw and the later draws stay the same.
            const float radians = system_.fixedAngle.value_or(toRadians(roll(system_.angle)));
            launch(i, radians, system_.fixedSpeed.value_or(roll(speeds)));
        });
    }

    void fanOut(Varied<float> speeds) {
        const float halfRange = std::max(system_.now(Curve::SpreadHalfRange), 0.0f);
        const float jitter = system_.now(Curve::SpreadJitter);
        // The angle is rolled once for the batch. At 90 with a half range of 60, four particles
        // get 30, 60, 90 and 120 before jitter. The far end is left out, so a full circle does not
        // get two particles in one direction.
        const float from = roll(system_.angle) - halfRange;
        const float step = 2 * halfRange / (end_ - first_);
        each([&](int i) {
            const float radians = toRadians(roll({from + step * (i - first_), jitter}));
            launch(i, radians, roll(speeds));
        });
    }

    void launch(int i, float radians, float speed) {
        const Vec2 velocity = particle_motion::heading(radians) * speed;
        p_.dirX[i] = velocity.x;
        p_.dirY[i] = velocity.y;
        if (system_.getRotationIsDir()) p_.rotation[i] = particle_motion::facing(velocity);
        // Riders use these in giveVelocities at their own births.
        system_.forEachRider(i, [&](ParticleSystemExtend& rider) {
            if (rider.data && rider.data->inheritParentDirection) rider.fixedAngle = radians;
            if (rider.data && rider.data->inheritParentSpeed) rider.fixedSpeed = speed;
        });
    }

    void startRiders() {
        each([&](int i) {
            system_.forEachRider(i, [&](ParticleSystemExtend& rider) {
                rider.resumeEmissions();
                if (!rider.data || !rider.data->inheritParentColor) return;
                // The deltas go along, so the rider's particles change colour at this particle's
                // rate, whatever their own lives.
                rider.colorOverride = {{p_.colorR[i], p_.colorG[i], p_.colorB[i], p_.colorA[i]},
                                       {p_.deltaColorR[i], p_.deltaColorG[i], p_.deltaColorB[i], p_.deltaColorA[i]}};
            });
        });
    }

    ParticleSystemExtend& system_;
    const ExtendParticleData& data_;
    ParticleDataExtend& p_;
    const int first_;
    const int end_;
    // Each batch starts a new sequence. Frames and zone cells are picked with effectRandom
    // directly and do not advance it.
    uint16_t seed_ = static_cast<uint16_t>(effectRandom().next());
};

void ParticleSystemExtend::addParticles(int count) {
    // With 95 of 100 slots in use, a request for 10 becomes 5, in slots 95 to 99; a full system
    // gives 0 and stops below.
    count = std::min(count, totalParticles - particleCount);
    if (paused || !data || count <= 0) return;
    particleCount += count;
    Batch(*this, particleCount - count, particleCount).create();
}
