// The particle editor's description of one emitter: its switches, its property curves and its events.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/particles/ParticleDescription.h"

namespace cc {

// Blend factors, as the graphics library numbers them.
inline constexpr int kBlendOne = 1;
inline constexpr int kBlendSourceAlpha = 770;
inline constexpr int kBlendOneMinusSourceAlpha = 771;

struct EventData {
    static constexpr int kPlaySound = 0;
    static constexpr int kStartGroup = 1;

    float kind = 0;            // The number of its handler.
    float triggerPercent = 0;  // Of the emission cycle, or of a particle's life.
    std::string name;          // The group to start.
    int intValue = 0;
    float floatValue = 0;
    std::string extra;  // The sound to play.
};

struct ExtendParticleData {
    // Curves run over the emission cycle, except those named "...OverLife". Colours are 0 to 255, angles are degrees,
    // and scales are percentages. The numbers are the file's.
    enum class TimeLineType : int32_t {
        // clang-format off
        ParticleCount, Life, LifeVar, Angle, AngleVar, GravityX, GravityY, Speed, SpeedVar, SpeedScaleOverLife,
        ZoneWidth = 10, ZoneHeight,
        RadialAccel = 12, RadialAccelVar, TangentialAccel, TangentialAccelVar, RadialAccelScale, TangentialAccelScale,
        StartRadius = 18, StartRadiusVar, EndRadius, EndRadiusVar, RotatePerSecond, RotatePerSecondVar,
        StartSize = 24, StartSizeVar, EndSize, EndSizeVar, SizeScaleOverLife,
        StartWidth = 29, StartWidthVar, EndWidth, EndWidthVar, WidthScaleOverLife,
        StartHeight = 34, StartHeightVar, EndHeight, EndHeightVar, HeightScaleOverLife,
        StartSpin = 39, StartSpinVar, EndSpin, EndSpinVar,
        StartRed = 43, StartGreen, StartBlue, StartAlpha, StartRedVar, StartGreenVar, StartBlueVar, StartAlphaVar,
        EndRed = 51, EndGreen, EndBlue, EndAlpha, EndRedVar, EndGreenVar, EndBlueVar, EndAlphaVar,
        SpinOffset = 59, SpinOffsetVar, AlphaOverLife, SpreadHalfRange, SpreadJitter, TurnOverLife, BurstInterval,
        // clang-format on
    };
    static constexpr int kTimeLineTypes = static_cast<int>(TimeLineType::BurstInterval) + 1;

    struct TimeLine {
        std::vector<engine::Vec2> points;  // x is a percentage of the time base, ascending.
        float auxValue1 = 0;               // These two are the editor's own.
        float auxValue2 = 0;
    };

    // Reads one curve, and remembers the segment so that steadily rising times cost no search.
    struct TimeLineChecker {
        // The value at `t` out of `length`; 0 without a curve. Past the last point, the last segment runs on.
        float getTimeLineValue(float t, float length);

        const TimeLine* timeLine = nullptr;
        int cachedIndex = -1;
    };

    enum class ZoneType : int32_t { Rectangle, Ellipse, Custom };
    // Which channels change over a particle's life.
    enum class ColorMode : int32_t { All, None, Alpha, Rgb };

    const TimeLine* getTimeLineByType(TimeLineType type) const;

    int emitterType = 0;  // 0 is gravity mode, anything else radius mode.
    ZoneType createZoneType = ZoneType::Rectangle;
    engine::ParticlePosition positionType = engine::ParticlePosition::Free;
    ColorMode colorMode = ColorMode::All;
    bool emitFromZoneEdge = false;
    bool batchSharedColor = false;  // The particles born in one step start with one colour,
    bool batchSharedScale = false;  // or with one size.
    bool constantScale = false;
    bool inheritParentDirection = false;  // From the particle that this emitter rides on.
    bool inheritParentSpeed = false;
    bool inheritParentColor = false;
    bool evenAngleSpread = false;
    float duration = 1;  // Seconds of one emission cycle.
    bool loop = true;
    bool rotationIsDir = false;
    bool scaleXYMode = false;  // Width and height, in place of one size.
    bool autoRemoveOnFinish = false;
    bool derivedEmissionRate = true;  // A steady stream; otherwise bursts.
    int cycleCount = 1;
    int totalParticles = 20;
    std::string name;
    std::string namePath;
    int blendFuncSource = kBlendOne;
    int blendFuncDestination = kBlendOneMinusSourceAlpha;
    std::string textureFile;  // A frame of the atlas, when there is a `packedName`.
    std::string packedName;
    std::string deathGroupName;
    std::string createZoneName;
    std::string dynamicTextureName;
    std::string pathName;
    std::map<TimeLineType, TimeLine> timelines;
    std::vector<EventData> emitterEvents;  // Both in the order of their moments.
    std::vector<EventData> particleEvents;
};

}  // namespace cc
