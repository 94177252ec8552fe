#include "engine/physics/detail/rules.h"

#include "engine/physics/detail/piece.h"
#include "engine/physics/detail/solid.h"

namespace grove::Physics::detail {
namespace {

/// Shapes that share less height or width than this only brush each other's corners.
constexpr float GRAZE = 0.02f;
/// How deep a body may be in a one-way platform and still be lifted onto it.
constexpr float ONE_WAY_DEPTH = 0.2f;

/// Where two floors or walls are flush, Box2D finds the corner of the next one and would stop the body there.
bool IsSeam(const Convex& a, const Convex& b, Vec2 normal) {
    const auto grazes = [&](Vec2 axis) {
        return std::abs(Dot(normal, axis)) < 0.9f && Project(a, axis).Overlap(Project(b, axis)) < GRAZE;
    };
    return grazes({0, 1}) || grazes({1, 0});
}

/// `normal` points from the platform to the visitor.
bool OneWayHolds(const Piece& platform, const Convex& surface, const Solid& visitor, Vec2 normal) {
    const Vec2 up = platform.collider.GetNode().Up();
    if (Dot(normal, up) < 0.5f) return false;
    const float depth = Project(surface, up).max - visitor.Project(up).min;
    const float rise = Dot(visitor.Velocity() - platform.Host()->Velocity(), up);
    return depth < (rise > 1 ? GRAZE : ONE_WAY_DEPTH - std::min(rise, 0.f) * Time::STEP);
}

}  // namespace

std::uint64_t PairKey(const Piece& a, const Piece& b) {
    return std::uint64_t{std::min(a.Id(), b.Id())} << 32 | std::max(a.Id(), b.Id());
}

bool Rules::IgnoreLayers(int a, int b, bool ignore) {
    if (AreLayersIgnored(a, b) == ignore) return false;
    m_ignoredLayers.at(static_cast<size_t>(b)).bits ^= 1u << a;
    if (a != b) m_ignoredLayers.at(static_cast<size_t>(a)).bits ^= 1u << b;
    return true;
}

bool Rules::IgnorePair(const Piece& a, const Piece& b, bool ignore) {
    return ignore ? m_ignoredPairs.insert(PairKey(a, b)).second : m_ignoredPairs.erase(PairKey(a, b)) > 0;
}

bool Rules::MayMeet(const Piece& a, const Piece& b) const {
    return a.Host() != b.Host() && !AreLayersIgnored(a.Layer(), b.Layer()) && !m_ignoredPairs.contains(PairKey(a, b));
}

void Rules::Forget(const Piece& piece) {
    std::erase_if(m_ignoredPairs, [id = piece.Id()](std::uint64_t key) {
        return key >> 32 == id || static_cast<std::uint32_t>(key) == id;
    });
}

bool Rules::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Box2D's sensors need a dynamic body that is awake, so triggers are sensed apart from it.
    return !Piece::Of(*a).IsTrigger() && !Piece::Of(*b).IsTrigger() && MayMeet(Piece::Of(*a), Piece::Of(*b));
}

void Rules::PreSolve(b2Contact* contact, const b2Manifold*) {
    const Piece& a = Piece::Of(*contact->GetFixtureA());
    const Piece& b = Piece::Of(*contact->GetFixtureB());
    const Convex shapeA = Convex::Of(*contact->GetFixtureA(), contact->GetChildIndexA());
    const Convex shapeB = Convex::Of(*contact->GetFixtureB(), contact->GetChildIndexB());
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const Vec2 normal = FromBox(manifold.normal);

    contact->SetEnabled(!IsSeam(shapeA, shapeB, normal) && (!a.oneWay || OneWayHolds(a, shapeA, *b.Host(), normal)) &&
                        (!b.oneWay || OneWayHolds(b, shapeB, *a.Host(), -normal)));
    // A top grips what can rest on it, not a ceiling that it is pressed against.
    const auto grip = [](const Piece& own, const Piece& other, Vec2 outward) {
        return own.collider.Friction(other.Host()->Type() == BodyType::Dynamic ? outward : Vec2{});
    };
    contact->SetFriction(b2MixFriction(grip(a, b, normal), grip(b, a, -normal)));
    contact->SetRestitution(b2MixRestitution(a.collider.Bounce(), b.collider.Bounce()));
}

}  // namespace grove::Physics::detail
