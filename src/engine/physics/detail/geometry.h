#pragma once

#include <box2d/box2d.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

/// Convex-shape sums on Box2D's types. Polygons count without the thin skin that Box2D keeps around them.
namespace grove::Physics::detail {

inline b2Vec2 ToBox(Vec2 vector) {
    return {vector.x, vector.y};
}
inline Vec2 FromBox(b2Vec2 vector) {
    return {vector.x, vector.y};
}
inline Transform FromBox(const b2Transform& pose) {
    return {FromBox(pose.q.GetXAxis()), FromBox(pose.q.GetYAxis()), FromBox(pose.p)};
}

/// A circle, a polygon or one edge of a chain, where it stands in the world.
struct Convex {
    const b2Shape* shape;
    int child;
    b2Transform pose;

    static Convex Of(const b2Fixture& fixture, int child) {
        return {fixture.GetShape(), child, fixture.GetBody()->GetTransform()};
    }
};

/// The stretch of an axis that a shape covers.
struct Extent {
    float min;
    float max;

    /// How far one must move along the axis to clear the other. Negative when they are apart.
    float Overlap(Extent other) const { return std::min(max - other.min, other.max - min); }
};

struct Impact {
    float distance;
    Vec2 point;
    Vec2 normal;  ///< Out of the shape that was hit.
};

Extent Project(const Convex& convex, Vec2 axis);
bool Overlap(const Convex& a, const Convex& b);
/// Slides `box` along the unit `direction`. An overlap at the start is an impact at distance 0 whose normal is the
/// shortest way out. Where two faces meet, the point is the middle of the stretch they share.
std::optional<Impact> Sweep(const Convex& box, Vec2 direction, float distance, const Convex& target);

/// Positive for a counter-clockwise loop.
float SignedArea(std::span<const Vec2> loop);
bool Encloses(std::span<const Vec2> loop, Vec2 point);
/// The loop without repeated points and without points on a straight stretch.
std::vector<Vec2> Simplified(std::span<const Vec2> loop);
/// The convex hull of up to eight points, or nothing when it is too thin for Box2D.
std::optional<b2PolygonShape> MakePolygon(std::span<const Vec2> points);

}  // namespace grove::Physics::detail
