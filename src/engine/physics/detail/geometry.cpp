/*
 * Measures gaps, overlaps and sweeps between Box2D shapes, and tidies lists of points until Box2D
 * accepts them. Distances are taken between bare cores, with a circle reduced to its centre, and
 * the radii come off afterwards. Sweep measures the gap anew after each advance and leaves the
 * point and normal of the impact to Box2D's manifolds. The functions keep no state between calls.
 */
#include "engine/physics/detail/geometry.h"

#include <box2d/b2_distance.h>

#include <array>
#include <limits>

namespace grove::Physics::detail {
namespace {

/// Shapes this close touch.
constexpr float TOUCH = 0.002f;
/// Box2D refuses corners that are closer together.
constexpr float SHORTEST_EDGE = 2 * b2_linearSlop;

// Only a circle's radius is real size; on polygons and edges the field holds Box2D's skin.
float RadiusOf(const Convex& convex) {
    return convex.shape->GetType() == b2Shape::e_circle ? convex.shape->m_radius : 0;
}

struct Gap {
    float width;
    Vec2 direction;  ///< From the first shape to the second.
};

// A circle of radius 0.5 whose centre is 0.7 from a box gives a width of 0.2; at 0.3 it gives
// -0.2. Once the cores overlap, the distance is 0 and the direction tells nothing.
Gap Measure(const Convex& a, const Convex& b) {
    b2DistanceInput input;
    input.proxyA.Set(a.shape, a.child);
    input.proxyB.Set(b.shape, b.child);
    input.transformA = a.pose;
    input.transformB = b.pose;
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return {output.distance - RadiusOf(a) - RadiusOf(b), FromBox(output.pointB - output.pointA).Normalized()};
}

/// Where and how a box and a shape meet, given that they touch or overlap.
Impact Meet(const Convex& box, const Convex& target, float distance, Vec2 fallbackNormal) {
    const auto* polygon = static_cast<const b2PolygonShape*>(box.shape);
    b2Manifold manifold{};
    b2WorldManifold meeting;
    Vec2 normal;
    if (target.shape->GetType() == b2Shape::e_circle) {
        b2CollidePolygonAndCircle(&manifold, polygon, box.pose, static_cast<const b2CircleShape*>(target.shape),
                                  target.pose);
        meeting.Initialize(&manifold, box.pose, 0, target.pose, target.shape->m_radius);
        normal = -FromBox(meeting.normal);
    } else {
        if (target.shape->GetType() == b2Shape::e_chain) {
            b2EdgeShape edge;
            static_cast<const b2ChainShape*>(target.shape)->GetChildEdge(&edge, target.child);
            // A one-sided edge gives no contact to a box whose centre is behind it.
            edge.m_oneSided = false;
            b2CollideEdgeAndPolygon(&manifold, &edge, target.pose, polygon, box.pose);
        } else {
            b2CollidePolygons(&manifold, static_cast<const b2PolygonShape*>(target.shape), target.pose, polygon,
                              box.pose);
        }
        meeting.Initialize(&manifold, target.pose, 0, box.pose, 0);
        normal = FromBox(meeting.normal);
    }
    // Without a manifold, the box's farthest corner toward the target serves as the point, with
    // the normal from the sweep.
    if (manifold.pointCount == 0) {
        b2DistanceProxy corners;
        corners.Set(polygon, 0);
        const b2Vec2 foremost = corners.GetSupportVertex(b2MulT(box.pose.q, ToBox(-fallbackNormal)));
        return {distance, FromBox(b2Mul(box.pose, foremost)), fallbackNormal};
    }
    // A single point has index 0 both times and comes out unchanged; points at x = 1 and x = 3
    // give 2.
    return {distance, FromBox(meeting.points[0] + meeting.points[manifold.pointCount - 1]) / 2, normal};
}

}  // namespace

Extent Project(const Convex& convex, Vec2 axis) {
    b2DistanceProxy core;
    core.Set(convex.shape, convex.child);
    Extent extent{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const b2Vec2& corner : std::span(core.m_vertices, core.m_count)) {
        const float along = Dot(FromBox(b2Mul(convex.pose, corner)), axis);
        extent = {std::min(extent.min, along), std::max(extent.max, along)};
    }
    // The radius is added in world units, so `axis` must have length 1.
    return {extent.min - RadiusOf(convex), extent.max + RadiusOf(convex)};
}

bool Overlap(const Convex& a, const Convex& b) {
    return Measure(a, b).width <= TOUCH;
}

std::optional<Impact> Sweep(const Convex& box, Vec2 direction, float distance, const Convex& target) {
    constexpr int MOST_ADVANCES = 20;
    Convex moving = box;
    Vec2 normal = -direction;
    float travelled = 0;
    // An advance never exceeds what the gap allows, so nothing is jumped over. With a gap of 0.501
    // met head on, the first advance is 0.5 and leaves 0.001, which is within TOUCH, so the next
    // measurement reports an impact at 0.5. Running out of advances counts as no impact.
    for (int advance = 0; advance < MOST_ADVANCES; ++advance) {
        const Gap gap = Measure(moving, target);
        if (gap.width <= TOUCH) return Meet(moving, target, travelled, normal);
        const float closing = Dot(gap.direction, direction);
        // Convex shapes that do not close in along the gap cannot meet on this path. Leaving here
        // also keeps the division below away from 0.
        if (closing <= 1e-5f) break;
        travelled += (gap.width - TOUCH / 2) / closing;
        if (travelled > distance) break;
        normal = -gap.direction;
        moving.pose.p = box.pose.p + ToBox(direction * travelled);
    }
    return std::nullopt;
}

float SignedArea(std::span<const Vec2> loop) {
    float twice = 0;
    for (size_t i = 2; i < loop.size(); ++i) twice += Cross(loop[i - 1] - loop[0], loop[i] - loop[0]);
    return twice / 2;
}

bool Encloses(std::span<const Vec2> loop, Vec2 point) {
    bool inside = false;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 a = loop[i];
        const Vec2 b = loop[i + 1 < loop.size() ? i + 1 : 0];
        // An edge counts when exactly one end is above the point. A ray through a corner thus
        // keeps the parity right, and a level edge never reaches the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<Vec2> Simplified(std::span<const Vec2> loop) {
    std::vector<Vec2> apart;
    for (const Vec2 point : loop) {
        if (apart.empty() || Distance(point, apart.back()) > SHORTEST_EDGE) apart.push_back(point);
    }
    while (apart.size() > 1 && Distance(apart.front(), apart.back()) <= SHORTEST_EDGE) apart.pop_back();

    std::vector<Vec2> corners;
    for (size_t i = 0; i < apart.size(); ++i) {
        const Vec2 in = (apart[i] - apart[(i + apart.size() - 1) % apart.size()]).Normalized();
        const Vec2 out = (apart[(i + 1) % apart.size()] - apart[i]).Normalized();
        // The tip of a spike has a cross product near 0, just like a point on a straight stretch;
        // the negative dot product is what keeps it.
        if (std::abs(Cross(in, out)) > 1e-4f || Dot(in, out) < 0) corners.push_back(apart[i]);
    }
    return corners;
}

std::optional<b2PolygonShape> MakePolygon(std::span<const Vec2> points) {
    if (points.size() > b2_maxPolygonVertices) return std::nullopt;
    std::array<b2Vec2, b2_maxPolygonVertices> corners;
    int count = 0;
    for (const Vec2 point : points) {
        const auto repeats = [point](b2Vec2 corner) { return Distance(FromBox(corner), point) <= SHORTEST_EDGE; };
        if (std::none_of(corners.begin(), corners.begin() + count, repeats)) corners[count++] = ToBox(point);
    }
    float widest = 0;
    for (int i = 2; i < count; ++i) {
        const Vec2 base = FromBox(corners[1] - corners[0]).Normalized();
        widest = std::max(widest, std::abs(Cross(base, FromBox(corners[i] - corners[0]))));
    }
    // Fewer than three corners leave this at 0, and so do corners that all lie on the line through
    // the first two.
    if (widest <= b2_linearSlop) return std::nullopt;
    b2PolygonShape polygon;
    polygon.Set(corners.data(), count);
    return polygon;
}

}  // namespace grove::Physics::detail
