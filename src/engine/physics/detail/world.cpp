#include "engine/physics/detail/world.h"

#include "engine/physics/detail/solid.h"
#include "engine/physics/detail/untangle.h"
#include "engine/physics/hinge_joint.h"

namespace grove::Physics::detail {
namespace {

// A body must bear fifty times its own mass without sinking.
constexpr int VELOCITY_ITERATIONS = 100;
constexpr int POSITION_ITERATIONS = 50;
constexpr float DEFAULT_GRAVITY = -9.81f;
/// A carrier that jumps farther than this at once leaves its riders behind.
constexpr float LONGEST_CARRY = 3;

/// The solid that stands on `support` in this touch, if that is what the touch is.
Solid* RiderOn(const Solid* support, const Touch& touch) {
    constexpr float LEVEL_ENOUGH = 0.5f;
    if (touch.trigger || std::abs(touch.normal.y) < LEVEL_ENOUGH) return nullptr;
    const auto [lower, upper] =
        touch.normal.y > 0 ? std::pair(touch.first, touch.second) : std::pair(touch.second, touch.first);
    return lower->Host() == support ? upper->Host() : nullptr;
}

int Depth(const Node* node) {
    return node ? 1 + Depth(node->Parent()) : 0;
}

std::unique_ptr<World> g_world;

}  // namespace

World::World() : m_native({0, DEFAULT_GRAVITY}) {
    const b2BodyDef fixed;
    m_anchor = m_native.CreateBody(&fixed);
    m_native.SetContactFilter(&rules);
    m_native.SetContactListener(&rules);
    m_native.SetDestructionListener(this);
}

World& World::Get() {
    if (!g_world) g_world.reset(new World);
    return *g_world;
}

void World::Reset() {
    g_world.reset();
}

void World::SayGoodbye(b2Joint* joint) {
    if (auto* hinge = reinterpret_cast<HingeJoint*>(joint->GetUserData().pointer)) hinge->ForgetJoint();
}

void World::Remove(Solid& solid, bool queued) {
    if (solid.body) std::erase(m_bodies, &solid);
    if (queued) std::ranges::replace(m_movedSolids, &solid, nullptr);
}

void World::Forget(const Piece& piece) {
    touches.Forget(piece);
    rules.Forget(piece);
}

void World::CatchUp() {
    // Carriers go first, because they add their riders to the list.
    for (size_t i = 0; i < m_movedSolids.size(); ++i) {
        if (Solid* solid = m_movedSolids[i]; solid && !solid->IsDynamic()) MoveCarrier(*solid);
    }
    for (size_t i = 0; i < m_movedSolids.size(); ++i) {
        if (Solid* solid = m_movedSolids[i]) solid->FollowNode();
    }
    m_movedSolids.clear();
    for (size_t i = 0; i < m_changedColliders.size(); ++i) {
        if (Collider* collider = m_changedColliders[i]) collider->Internals().CatchUp();
    }
    m_changedColliders.clear();
}

// Tweens move a carrier by the frame, so its speed from step to step is uneven, and friction would shake riders
// off. It is put in its new place without any speed instead, and its riders are shifted by as much.
void World::MoveCarrier(Solid& carrier) {
    const Transform before = FromBox(carrier.Native()->GetTransform());
    carrier.FollowNode();
    const Transform after = FromBox(carrier.Native()->GetTransform());
    if (after == before || Distance(before.origin, after.origin) > LONGEST_CARRY) return;
    if (std::ranges::all_of(carrier.Pieces(), &Piece::IsTrigger)) return;
    ++m_carryCount;
    CarryRiders(carrier, after * before.Inverse(), carrier);
}

void World::CarryRiders(const Solid& support, const Transform& move, const Solid& carrier) {
    for (const Touch& touch : touches.All()) {
        Solid* rider = RiderOn(&support, touch);
        if (!rider || !rider->IsDynamic() || !rider->Native()->IsEnabled()) continue;
        if (std::exchange(rider->carriedBy, m_carryCount) == m_carryCount) continue;

        const Vec2 foothold = touch.points[0];
        Vec2 shift = move.Point(foothold) - foothold;
        if (StandsOnSomethingFixed(*rider, carrier) && !rider->IsDisplaced()) {
            // The ground holds it back from every move but a lift.
            if (shift.y <= 0) continue;
            shift.x = 0;
        }
        if (rider->body->Frozen().x) shift.x = 0;
        if (rider->body->Frozen().y) shift.y = 0;
        // One that hangs under the carrier has been moved by it already.
        if (!rider->IsDisplaced()) rider->GetNode().SetPosition(rider->GetNode().Position() + shift);
        CarryRiders(*rider, Transform::From(shift), carrier);
    }
}

bool World::StandsOnSomethingFixed(const Solid& rider, const Solid& carrier) const {
    return std::ranges::any_of(touches.All(), [&](const Touch& touch) {
        const Solid* other = touch.first->Host() == &rider ? touch.second->Host() : touch.first->Host();
        return other && other != &carrier && RiderOn(other, touch) == &rider && other->Type() == BodyType::Static &&
               other->Placements() == 0 && !other->IsDisplaced();
    });
}

void World::ApplyNewRules() {
    for (Solid* solid : m_bodies) {
        if (!solid->IsDynamic()) continue;
        solid->Wake();
        for (b2Fixture* fixture = solid->Native()->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            fixture->Refilter();
        }
    }
    // Box2D looks for new pairs before a step only when it has seen a body move.
    m_anchor->SetTransform(b2Vec2_zero, 0);
}

void World::WakeAround(const Piece& piece) const {
    if (piece.IsTrigger() || piece.Fixtures().empty() || !piece.Host()->Native()->IsEnabled()) return;
    for (const b2Fixture* own : piece.Fixtures()) {
        for (int child = 0; child < own->GetShape()->GetChildCount(); ++child) {
            VisitNear(own->GetAABB(child), [](const Piece& other, const b2Fixture&, int) { other.Host()->Wake(); });
        }
    }
}

void World::Step() {
    for (const Touch& touch : touches.All()) Untangle(touch);
    CatchUp();
    for (Solid* solid : m_bodies) solid->BeginStep();
    CatchUp();
    m_native.Step(Time::STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    LeadNodes();
    touches.Update();
}

void World::LeadNodes() {
    m_leaders.clear();
    for (size_t i = 0; i < m_bodies.size(); ++i) {
        if (m_bodies[i]->HasMoved()) m_leaders.emplace_back(Depth(&m_bodies[i]->GetNode()), i);
    }
    // Parents first: a body under another gets its place from the simulation alone.
    std::ranges::sort(m_leaders);
    for (const auto& [depth, index] : m_leaders) m_bodies[index]->LeadNode();
}

void World::SettleFrame() {
    CatchUp();
    for (Solid* solid : m_bodies) solid->Interpolate(1 - Time::StepFraction());
}

}  // namespace grove::Physics::detail
