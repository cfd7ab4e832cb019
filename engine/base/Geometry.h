// Points, sizes, rectangles and 2-D transforms. Lengths are design points, y is up, angles are degrees clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Takes any numbers, since the game keeps many of its offsets as integers.
    template <class X, class Y>
    requires(std::is_arithmetic_v<X>&& std::is_arithmetic_v<Y>) constexpr Vec2(X x, Y y)
        : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    // The zero vector stays zero.
    Vec2 normalized() const {
        const float size = length();
        return size > 0 ? *this / size : Vec2{};
    }
};

// Only for what is given in three dimensions and drawn flat. z points at the viewer.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec2 flat() const { return {x, y}; }
};

// Exactly `from` at 0 and exactly `to` at 1.
template <class T>
constexpr T mix(T from, T to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    Vec2 origin;  // Bottom left.
    Size size;

    static constexpr Rect around(Vec2 center, Size size) { return {center - size.center(), size}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    // Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
};

// Takes (x, y) to xAxis * x + yAxis * y + origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 applyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + origin; }

    // The upright box round the transformed rectangle.
    Rect apply(const Rect& rect) const {
        const Vec2 across = xAxis * rect.size.width;
        const Vec2 up = yAxis * rect.size.height;
        return Rect::around(apply(rect.center()),
                            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
    }

    // First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToVector(inner.xAxis), applyToVector(inner.yAxis), apply(inner.origin)};
    }

    constexpr bool isInvertible() const { return xAxis.cross(yAxis) != 0; }

    // A transform that flattens the plane has no inverse; the result then takes every point to (0, 0).
    constexpr Transform inverse() const {
        if (!isInvertible()) return {{}, {}, {}};
        const float determinant = xAxis.cross(yAxis);
        Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        result.origin = -result.applyToVector(origin);
        return result;
    }
};

}  // namespace engine
