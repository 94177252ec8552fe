/*
 * Gives colliders their settings and shapes. Each kind describes its shape in Trace by handing
 * circles, polygons or loops to a ShapeList, so the same description can serve different uses,
 * such as the bounds worked out here. Enabling, moving and reshaping only mark the collider's
 * Piece, which is its counterpart in the simulation; disabling detaches it at once.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/detail/piece.h"
#include "engine/physics/detail/shape_list.h"
#include "engine/physics/detail/solid.h"
#include "engine/physics/detail/world.h"

namespace grove {

using namespace Physics::detail;

namespace {

// Grows an upright box around whatever Trace lists. Polygon corners and circle centres are used as
// they arrive, while loops still need the placement applied.
class BoundsFinder final : public ShapeList {
public:
    using ShapeList::ShapeList;

    // Empty until the first point, so that the origin does not slip into the box.
    std::optional<Rect> bounds;

private:
    void TakePolygon(std::span<const Vec2> corners) override {
        for (const Vec2 corner : corners) Include(corner);
    }
    void TakeCircle(Vec2 centre, float radius) override {
        // Two opposite corners of the square around the circle are enough.
        Include(centre - Vec2{radius, radius});
        Include(centre + Vec2{radius, radius});
    }
    void TakeLoops(const OutlineCollider::Loops& loops) override {
        for (const auto& loop : loops) {
            for (const Vec2 corner : loop) Include(Placement().Point(corner));
        }
    }
    void Include(Vec2 point) { bounds = bounds ? bounds->Including(point) : Rect{point, point}; }
};

void TraceBox(ShapeList& shapes, Vec2 half) {
    // Counter-clockwise from the lower left: half (1, 2) gives (-1, -2), (1, -2), (1, 2), (-1, 2).
    shapes.AddPolygon(std::array{-half, Vec2{half.x, -half.y}, half, Vec2{-half.x, half.y}});
}

}  // namespace

GROVE_COMPONENT(BoxCollider);
GROVE_COMPONENT(CircleCollider);
GROVE_COMPONENT(CapsuleCollider);
GROVE_COMPONENT(PolygonCollider);
GROVE_COMPONENT(OutlineCollider);

Collider::Collider() : m_piece(std::make_unique<Piece>(*this)) {}

Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields.Add("offset", m_offset);
    fields.Add("trigger", m_trigger);
    fields.Add("friction", m_friction);
    fields.Add("topFriction", m_topFriction);
    fields.Add("bounce", m_bounce);
}

Body* Collider::GetBody() const {
    return m_piece->FindBody();
}

Node& Collider::BodyNode() const {
    const Body* body = GetBody();
    return body ? body->GetNode() : GetNode();
}

Rect Collider::Bounds() const {
    // The offset goes into the placement, which lets Trace work around the origin. The simulation
    // is not asked.
    BoundsFinder finder(GetNode().World() * Transform::From(m_offset));
    Trace(finder);
    // An outline without loops traces nothing and shrinks to the node's position.
    return finder.bounds.value_or(Rect{Position(), Position()});
}

float Collider::Friction(Vec2 outward) const {
    constexpr float WITHOUT_BODY = 0.4f;
    // The first that applies wins: the top's friction, the collider's own, the body's, then 0.4.
    // For a unit vector, y above 0.9 means within about 26 degrees of straight up, so gentle
    // slopes count as tops.
    if (m_topFriction >= 0 && outward.y > 0.9f) return m_topFriction;
    if (m_friction >= 0) return m_friction;
    const Body* body = GetBody();
    return body ? body->Friction() : WITHOUT_BODY;
}

bool Collider::IsTouching(const Collider& other) const {
    return World::Get().touches.AreTouching(*m_piece, *other.m_piece);
}

void Collider::OnEnable() {
    m_piece->MarkStale();
}

void Collider::OnDisable() {
    m_piece->Detach();
}

void Collider::OnDestroy() {
    // The piece dies with this collider, so the world has to let go of it first.
    World::Get().Forget(*m_piece);
}

void Collider::OnMoved() {
    m_piece->MarkMoved();
}

void Collider::NoteNewShape() {
    m_piece->MarkStale();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("size", m_size);
    fields.Add("rounding", m_rounding);
}

void BoxCollider::Trace(ShapeList& shapes) const {
    const auto [x, y] = m_size / 2;
    // At most half of the shorter side, or the cuts would cross: a 2 by 1 box with rounding 0.8 is
    // cut by 0.5.
    const float cut = std::min({m_rounding, x, y});
    if (cut <= 0) return TraceBox(shapes, {x, y});
    // Counter-clockwise, two points for each corner. A 2 by 2 box with rounding 0.25 starts with
    // (-0.75, -1), (0.75, -1), (1, -0.75).
    shapes.AddPolygon(std::array<Vec2, 8>{{{cut - x, -y},
                                           {x - cut, -y},
                                           {x, cut - y},
                                           {x, y - cut},
                                           {x - cut, y},
                                           {cut - x, y},
                                           {-x, y - cut},
                                           {-x, cut - y}}});
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("radius", m_radius);
}

void CircleCollider::Trace(ShapeList& shapes) const {
    shapes.AddCircle({}, m_radius);
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("size", m_size);
}

void CapsuleCollider::Trace(ShapeList& shapes) const {
    // For size (1, 2) the radius is 0.5 and end is (0, 0.5): two circles at (0, 0.5) and (0,
    // -0.5), joined by a box with half size (0.5, 0.5).
    const float radius = std::min(m_size.x, m_size.y) / 2;
    const Vec2 end = m_size / 2 - Vec2{radius, radius};
    shapes.AddCircle(end, radius);
    shapes.AddCircle(-end, radius);
    // The box spans the full width across the capsule but stops at the circles' centres along it,
    // so the round ends stay free.
    TraceBox(shapes, m_size.x > m_size.y ? Vec2{end.x, radius} : Vec2{radius, end.y});
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    // There is no default polygon, so the points are required, unlike the sizes of the other
    // shapes.
    fields.Require("points", m_points);
}

void PolygonCollider::Verify() {
    RefuseIf(!MakePolygon(m_points), "expected three to eight points that are not on one line");
}

void PolygonCollider::Trace(ShapeList& shapes) const {
    shapes.AddPolygon(m_points);
}

void OutlineCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("outlines", m_outlines);
}

void OutlineCollider::Trace(ShapeList& shapes) const {
    // All loops go in together, since a loop inside another is a hole.
    shapes.AddLoops(m_outlines);
}

}  // namespace grove
