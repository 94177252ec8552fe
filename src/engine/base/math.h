/*
 * Provides the plane geometry and colours that other code computes with, as small values whose
 * arithmetic returns new values. Public angles are in degrees and become radians for the
 * trigonometric calls. Lerp and SmoothDamp are templates that need only the arithmetic operators,
 * so one body serves floats and vectors alike. Transform builds on Vec2, and its Bounds carries a
 * Rect through a map.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace grove {

constexpr float PI = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / PI);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}
/// 1 for zero.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}
/// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    // With t at 1.5, going from 10 to 20 gives 25.
    return from + (to - from) * t;
}
/// Wraps into [0, length).
inline float Repeat(float value, float length) {
    // Rounding down, not toward zero, is what brings negative values into range: -30 with a length
    // of 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to exactly `length`, which lies outside the range and so
    // becomes 0. A length of 0 also ends here, as the comparison with NaN is false.
    return wrapped < length ? std::max(wrapped, 0.f) : 0.f;
}
/// The shortest turn between two angles in degrees, in [-180, 180).
inline float DeltaAngle(float from, float to) {
    // From 350 to 10 the sum is -160, which wraps to 200 and gives a turn of 20. A half turn comes
    // out as -180.
    return Repeat(to - from + 180, 360) - 180;
}
inline float MoveTowards(float from, float to, float maxStep) {
    // Returns `to` itself once it is within reach, so repeated steps neither overshoot nor jitter
    // around it.
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// x points right and y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero stays zero.
    Vec2 Normalized() const {
        const float length = Length();
        // Dividing by a length near zero would blow rounding noise up into an arbitrary direction.
        return length > 1e-6f ? *this / length : Vec2{};
    }
    /// Degrees counter-clockwise from the x axis.
    float Angle() const { return Degrees(std::atan2(y, x)); }
    // Turns counter-clockwise for positive angles: (1, 0) by 90 degrees gives (0, 1), up to
    // rounding.
    Vec2 Rotated(float degrees) const {
        const float cos = std::cos(Radians(degrees));
        const float sin = std::sin(Radians(degrees));
        return {x * cos - y * sin, x * sin + y * cos};
    }
    /// A quarter turn counter-clockwise.
    constexpr Vec2 Perpendicular() const { return {-y, x}; }
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when `b` lies counter-clockwise of `a`: (1, 0) and (0, 1) give 1. Parallel vectors give
// 0.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    // From (0, 0) to (3, 4) with a step of 1, the distance is 5 and the result (0.6, 0.8). The
    // test for zero keeps a negative step from dividing by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// Eases `current` toward `target` like a critically damped spring. `velocity` carries over between calls.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    // The lower limit keeps a smooth time of 0 from dividing by zero; it then all but jumps to the
    // target.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    // This is the exact solution of the spring, not an approximation per step, so a long step
    // stays stable. From 0 to 10 at rest, with a smooth time of 1 and a step of 0.5, omega is 2,
    // offset and drift are both -10, and the result is 10 - 20 * 0.368 = 2.64.
    const T drift = (velocity + offset * omega) * deltaTime;
    // Must follow the drift, which needs the velocity from before the step.
    velocity = (velocity - drift * omega) * decay;
    return target + (offset + drift) * decay;
}

// The methods expect `min` not to exceed `max` on either axis; nothing here enforces it.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr Vec2 Size() const { return max - min; }
    /// (0, 0) is the lower left corner and (1, 1) the upper right.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    // Edges count, as in Contains, so rectangles that merely touch overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    // A default Rect is the point (0, 0), so growing one from it takes in the origin; start from a
    // first point instead, as Transform::Bounds does.
    constexpr Rect Including(Vec2 point) const {
        return {{std::min(min.x, point.x), std::min(min.y, point.y)},
                {std::max(max.x, point.x), std::max(max.y, point.y)}};
    }
    /// Meaningful only when the two overlap.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr Rect Shifted(Vec2 by) const { return {min + by, max + by}; }
    constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
};

/// An affine map, given by where it puts the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales first, then turns, then moves. At position (10, 0) with 90 degrees and scale (2, 1),
    // the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    static Transform From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{1, 0}.Rotated(degrees);
        return {right * scale.x, right.Perpendicular() * scale.y, position};
    }

    constexpr bool operator==(const Transform&) const = default;
    // For directions and sizes, which the origin must not shift; Point is for positions.
    constexpr Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
    // The product applies `inner` first and this map second, so the order of the factors matters.
    constexpr Transform operator*(const Transform& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    /// Negative when mirrored, zero when flattened.
    constexpr float Determinant() const { return Cross(xAxis, yAxis); }
    /// The inverse of a flattened map sends everything to the origin.
    constexpr Transform Inverse() const {
        const float determinant = Determinant();
        if (determinant > -1e-20f && determinant < 1e-20f) return {{}, {}, {}};
        Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        // Undoes the move after the axes are inverted. With scale (2, 4) and origin (10, 20) the
        // inverse axes are (0.5, 0) and (0, 0.25), so the origin becomes (-5, -5).
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
    /// The upright box around the mapped rectangle.
    constexpr Rect Bounds(const Rect& rect) const {
        // Needs all four corners, since after a turn any of them can be the outermost.
        const Vec2 corner = Point(rect.min);
        return Rect{corner, corner}
            .Including(Point(rect.max))
            .Including(Point({rect.min.x, rect.max.y}))
            .Including(Point({rect.max.x, rect.min.y}));
    }
};

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        // 0xFF8000 gives 1, 128 / 255 and 0. Bits above the lowest 24 are masked away.
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, alpha};
    }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales alpha along with the other channels, and like the other operators does not clamp.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

}  // namespace grove
