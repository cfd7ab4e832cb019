// The particle editor's motion paths. A value with a variance is drawn anew whenever its step is built.
#pragma once

#include <string_view>

#include "zelCore/component/editorData/ExtendParticleData.h"

namespace cc {

enum class EaseType : int32_t {
    // clang-format off
    None,
    BackIn, BackInOut, BackOut,
    BounceIn, BounceInOut, BounceOut,
    CircleIn, CircleInOut, CircleOut,
    CubicIn, CubicInOut, CubicOut,
    ElasticIn, ElasticInOut, ElasticOut,
    ExpoIn, ExpoInOut, ExpoOut,
    QuadIn, QuadInOut, QuadOut,
    QuartIn, QuartInOut, QuartOut,
    QuintIn, QuintInOut, QuintOut,
    SineIn, SineInOut, SineOut,
    // clang-format on
};

struct PathPointData {
    enum class MoveKind : int32_t { Straight, Bezier };  // Any other stands still.

    // Hands `read` every field but the events, in the order that both the file and the text form keep.
    void readFields(auto& read) {
        read(moveKind, time, timeVariance, moveEase);
        read(moveBy, moveByVariance, control1, control1Variance, control2, control2Variance);
        read(rotateIsBy, rotateEnabled, rotateEase, rotate, rotateVariance);
        read(scaleIsBy, scaleEnabled, scaleEase, scale, scaleVariance);
        read(skewIsBy, skewEnabled, skewEase, skewX, skewY, skewXVariance, skewYVariance);
    }

    MoveKind moveKind = MoveKind::Straight;
    float time = 0, timeVariance = 0;  // Seconds.
    EaseType moveEase = EaseType::None;
    engine::Vec3 moveBy, moveByVariance;
    engine::Vec3 control1, control1Variance;
    engine::Vec3 control2, control2Variance;

    bool rotateIsBy = false, rotateEnabled = false;
    EaseType rotateEase = EaseType::None;
    engine::Vec3 rotate, rotateVariance;

    bool scaleIsBy = false, scaleEnabled = false;
    EaseType scaleEase = EaseType::None;
    engine::Vec3 scale, scaleVariance;

    bool skewIsBy = false, skewEnabled = false;
    EaseType skewEase = EaseType::None;
    float skewX = 0, skewY = 0, skewXVariance = 0, skewYVariance = 0;

    std::vector<EventData> events;  // Fired as the step starts.
};

struct PathData {
    // Replaces the points. "|" parts the points, "&" their 48 fields, and "#" the five values of each event in the
    // last field. A point with another number of fields is skipped.
    void parseStringToPathPointData(std::string_view text);

    std::string name;
    bool loop = false;
    int repeatCount = 0;      // Passes, unless it loops.
    bool regenerate = false;  // Every pass draws its own values.
    engine::Vec3 startOffset, startOffsetVariance;
    EaseType easeType = EaseType::None;
    std::vector<PathPointData> points;
};

}  // namespace cc
