// An endless line. A place on it is a parameter: 0 at `start`, 1 at `end`.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"

struct Line {
    struct Crossing {
        float onThis;
        float onOther;
    };
    struct Chord {
        float entry;
        float exit;
    };

    engine::Vec2 start;
    engine::Vec2 end;

    engine::Vec2 direction() const { return end - start; }
    engine::Vec2 pointAt(float t) const { return start + direction() * t; }

    // Nothing for parallel lines, or when either is only a point.
    std::optional<Crossing> intersectWithLine(const Line& other) const {
        const float cross = direction().cross(other.direction());
        if (cross == 0) return std::nullopt;
        const engine::Vec2 gap = other.start - start;
        return Crossing{gap.cross(other.direction()) / cross, gap.cross(direction()) / cross};
    }

    // The same, giving where they cross. `point` is left alone when they do not.
    bool intersectWithLine(const Line& other, engine::Vec2* point) const {
        const auto crossing = intersectWithLine(other);
        if (crossing && point) *point = pointAt(crossing->onThis);
        return crossing.has_value();
    }

    // A tangent counts.
    std::optional<Chord> intersectWithCircle(engine::Vec2 center, float radius) const {
        const engine::Vec2 along = direction();
        const engine::Vec2 gap = start - center;
        const float scale = along.lengthSquared();
        const float miss = along.cross(gap);
        const float discriminant = scale * radius * radius - miss * miss;
        if (discriminant < 0 || scale == 0) return std::nullopt;
        const float root = std::sqrt(discriminant);
        return Chord{(-along.dot(gap) - root) / scale, (root - along.dot(gap)) / scale};
    }

    // The same, giving the places where the line enters and leaves the circle.
    bool intersectWithCircle(engine::Vec2 center, float radius, engine::Vec2* entry, engine::Vec2* exit) const {
        const auto chord = intersectWithCircle(center, radius);
        if (chord && entry) *entry = pointAt(chord->entry);
        if (chord && exit) *exit = pointAt(chord->exit);
        return chord.has_value();
    }

    // Measured square to the line; `foot`, when given, gets the parameter of the nearest place on it. 0 when the line
    // is only a point, and then `foot` is left alone.
    float distanceFrom(engine::Vec2 point, float* foot = nullptr) const {
        const engine::Vec2 along = direction();
        const float scale = along.lengthSquared();
        if (scale == 0) return 0;
        if (foot) *foot = along.dot(point - start) / scale;
        return std::abs(along.normalized().cross(point - start));
    }
};
