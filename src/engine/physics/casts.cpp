/*
 * Answers which colliders a ray or a moving box meets, nearest first and each at most once. The
 * casts bring the world up to date, let it name the fixtures near the path, filter those by layer
 * and test them exactly. Terrain around the starting point is added separately. CastRay and
 * OverlapBox are built on the two general casts.
 */
#include <tuple>

#include "engine/physics/detail/piece.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/physics.h"

namespace grove::Physics {
namespace {

using namespace detail;

/// Longer than any level, and short enough for a float to keep its precision.
constexpr float LONGEST_CAST = 4000;

/// Terrain is hollow to Box2D, which knows only its edges.
void AddEnclosingTerrain(Hits& hits, Vec2 point, Vec2 direction, LayerMask layers) {
    for (Piece* piece : World::Get().Terrain()) {
        if (layers.Has(piece->Layer()) && piece->Encloses(point)) hits.Add({&piece->collider, 0, point, -direction});
    }
}

}  // namespace

// Keeps the list sorted by distance, with ties settled by id so that the order of visits does not
// matter. A collider of several shapes keeps its nearest hit.
void Hits::Add(const Hit& hit) {
    const auto order = [](const Hit& of) { return std::tuple(of.distance, of.collider->Internals().Id()); };
    Hit* const first = m_hits.data();
    Hit* slot = std::find_if(first, first + m_count, [&](const Hit& old) { return old.collider == hit.collider; });
    // The list is full and the collider is new, so it competes with the farthest hit for the last
    // slot.
    if (slot == first + m_hits.size()) --slot;
    if (slot == first + m_count) {
        ++m_count;
    } else if (order(*slot) <= order(hit)) {
        return;
    }
    // A replaced hit can only move forward. With distances 1, 4, 6, if the collider at 6 is now
    // hit at 2, 4 shifts back and the list reads 1, 2, 4.
    for (; slot != first && order(hit) < order(slot[-1]); --slot) *slot = slot[-1];
    *slot = hit;
}

Hits CastRayAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    World& world = World::Get();
    // Moves and new shapes are only marked when they happen, so the world has to catch up before
    // it is searched.
    world.CatchUp();
    direction = direction.Normalized();
    distance = std::min(distance, LONGEST_CAST);
    const b2RayCastInput ray{ToBox(origin), ToBox(origin + direction * distance), 1};

    Hits hits;
    // Written as a negation so that a NaN ends here too, along with a ray that has no length.
    if (!(b2DistanceSquared(ray.p1, ray.p2) > 0)) return hits;
    world.VisitAlong(ray, [&](Piece& piece, const b2Fixture& fixture, int child) {
        if (!layers.Has(piece.Layer())) return;
        // Box2D reports no ray hit on a solid shape that the ray starts in, so that case is tested
        // first and counts as distance 0.
        if (b2RayCastOutput output; fixture.TestPoint(ray.p1)) {
            hits.Add({&piece.collider, 0, origin, -direction});
        } else if (fixture.RayCast(&output, ray, child)) {
            const Vec2 normal = FromBox(output.normal);
            const float reached = output.fraction * distance;
            // The normal is turned to face the origin, since an edge can be hit from either side:
            // travelling along (0, 1), a normal of (0, 1) becomes (0, -1).
            hits.Add({&piece.collider, reached, origin + direction * reached, normal * -Sign(Dot(normal, direction))});
        }
    });
    AddEnclosingTerrain(hits, origin, direction, layers);
    return hits;
}

std::optional<Hit> CastRay(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    const Hits hits = CastRayAll(origin, direction, distance, layers);
    return hits.IsEmpty() ? std::nullopt : std::optional(hits[0]);
}

Hits CastBox(const Rect& box, Vec2 direction, float distance, LayerMask layers) {
    World& world = World::Get();
    world.CatchUp();
    direction = direction.Normalized();
    distance = std::min(distance, LONGEST_CAST);
    b2PolygonShape shape;
    // A box without width or height would not make a valid polygon.
    shape.SetAsBox(std::max(box.Size().x / 2, b2_linearSlop), std::max(box.Size().y / 2, b2_linearSlop));
    const Convex moving{&shape, 0, {ToBox(box.Centre()), b2Rot(0)}};
    // The upright box around start and end: a unit box moved 3 to the right gives one 4 wide. On a
    // diagonal it covers more than the path, and Sweep sorts that out.
    const Rect swept = box.Including(box.min + direction * distance).Including(box.max + direction * distance);

    Hits hits;
    world.VisitNear(swept, [&](Piece& piece, const b2Fixture& fixture, int child) {
        if (!layers.Has(piece.Layer())) return;
        if (const auto impact = Sweep(moving, direction, distance, Convex::Of(fixture, child))) {
            hits.Add({&piece.collider, impact->distance, impact->point, impact->normal});
        }
    });
    // A box wholly inside terrain meets no edge; its centre decides.
    AddEnclosingTerrain(hits, box.Centre(), direction, layers);
    return hits;
}

Hits OverlapBox(const Rect& box, LayerMask layers) {
    // Without direction or length the swept area is the box itself.
    return CastBox(box, {}, 0, layers);
}

}  // namespace grove::Physics
