/*
 * One component marks the colliders of its node as one-way; the others push the bodies inside
 * their triggers. Trigger calls collect bodies in a list, and the next physics step hands each to
 * `Affect` and empties the list. A body is therefore pushed only while trigger calls keep coming.
 * Drag scales the velocity directly, before the force is added.
 */
#include "engine/physics/effectors.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/piece.h"
#include "engine/physics/detail/solid.h"
#include "engine/physics/physics.h"

namespace grove {
namespace {

// Reaches the colliders on this very node at the time of the call, not those of its children.
void SetOneWay(const Node& node, bool oneWay) {
    for (Component& component : node.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(&component)) collider->Internals().oneWay = oneWay;
    }
}

void SlowDown(Body& body, float drag) {
    if (drag <= 0) return;
    // Dividing keeps the factor above 0 however strong the drag, so a body is slowed but never
    // reversed. A drag of 3 over a step of 0.02 would keep 1 / 1.06, about 0.94.
    const float kept = 1 / (1 + drag * Time::STEP);
    body.SetVelocity(body.Velocity() * kept);
    body.SetAngularVelocity(body.AngularVelocity() * kept);
}

}  // namespace

GROVE_COMPONENT(OneWayPlatform);
GROVE_COMPONENT(AreaEffector);
GROVE_COMPONENT(PointEffector);
GROVE_COMPONENT(BuoyancyEffector);

void OneWayPlatform::OnEnable() {
    SetOneWay(GetNode(), true);
}

void OneWayPlatform::OnDisable() {
    SetOneWay(GetNode(), false);
}

void Effector::Describe(Fields& fields) {
    fields.Add("layers", m_layers);
    fields.Add("drag", m_drag);
    fields.Add("forMass", m_forMass);
    fields.Add("coreOnly", m_coreOnly);
}

float Effector::ForceOn(const Body& body, float force) const {
    // A force of 10 meant for mass 2 becomes 30 for a body of mass 6, and both speed up by 5. At 0
    // the force is used as it is, and heavier bodies respond less.
    return m_forMass > 0 ? force * body.Mass() / m_forMass : force;
}

void Effector::OnTriggerStay(Collider& other) {
    Body* body = other.GetBody();
    if (!IsLive() || !body || body->Type() != BodyType::Dynamic) return;
    if (other.IsTrigger() || !m_layers.Has(other.GetNode().Layer())) return;
    if (m_coreOnly && &other.GetNode() != &body->GetNode()) return;
    const auto isBody = [body](const Ref<Body>& inside) { return inside.Get() == body; };
    // A body with several colliders inside is listed once, or it would be pushed once for each.
    if (std::ranges::any_of(m_inside, isBody)) return;
    // Triggers of child nodes report here too when this node holds their body.
    for (Component& component : GetNode().Components()) {
        const auto* own = dynamic_cast<Collider*>(&component);
        if (!own || !own->IsTouching(other)) continue;
        m_inside.emplace_back(body);
        return;
    }
}

void Effector::OnPhysicsStep() {
    for (Body* body : m_inside) {
        if (body) Affect(*body);
    }
    m_inside.clear();
}

void AreaEffector::Describe(Fields& fields) {
    Effector::Describe(fields);
    fields.Add("force", m_force);
    fields.Add("angle", m_angle);
}

void AreaEffector::Affect(Body& body) {
    SlowDown(body, m_drag);
    // The direction turns with the node, and normalising keeps the node's scale out of the
    // strength.
    body.AddForce(GetNode().World().Vector(Vec2{1, 0}.Rotated(m_angle)).Normalized() * ForceOn(body, m_force));
}

void PointEffector::Describe(Fields& fields) {
    Effector::Describe(fields);
    fields.Add("force", m_force);
}

void PointEffector::Affect(Body& body) {
    SlowDown(body, m_drag);
    // The strength does not depend on the distance.
    body.AddForce((body.Internals().Bounds().Centre() - Position()).Normalized() * ForceOn(body, m_force));
}

void BuoyancyEffector::Describe(Fields& fields) {
    Effector::Describe(fields);
    fields.Add("surfaceLevel", m_surfaceLevel);
    fields.Add("density", m_density);
}

void BuoyancyEffector::Affect(Body& body) {
    const Rect bounds = body.Internals().Bounds();
    const Vec2 size = bounds.Size();
    // Capped at the body's height: with the surface at 5, bounds from 4 to 6 give 1, and bounds
    // from 1 to 3 give 2. Bounds without height give at most 0 and return before the division.
    const float depth = std::min(GetNode().ToWorld({0, m_surfaceLevel}).y - bounds.min.y, size.y);
    if (depth <= 0) return;
    SlowDown(body, m_drag * depth / size.y);
    // Uses the body's own gravity scale, so lift and weight change together. At density 2, a width
    // of 1 sunk by 1 carries a mass of 2.
    body.AddForce(-Physics::Gravity() * (m_density * size.x * depth * body.GravityScale()));
}

}  // namespace grove
