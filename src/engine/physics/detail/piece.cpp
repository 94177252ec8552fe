/*
 * Hangs a collider's shapes on a Box2D body and rebuilds them when shape, layer or placement
 * changes. MarkMoved and MarkStale only queue the collider; the work waits for CatchUp, which
 * picks a solid, attaches to it and has the collider trace itself into a FixtureMaker. The
 * fixtures lie in the solid's own space, so they stay as they are while collider and solid move
 * together.
 */
#include "engine/physics/detail/piece.h"

#include "engine/physics/detail/shape_list.h"
#include "engine/physics/detail/solid.h"
#include "engine/physics/detail/world.h"

namespace grove::Physics::detail {
namespace {

std::uint32_t g_lastId = 0;

class FixtureMaker final : public ShapeList {
public:
    FixtureMaker(const Transform& placement, Piece& piece, std::vector<b2Fixture*>& made)
        : ShapeList(placement), m_piece(piece), m_made(made) {}

private:
    void TakePolygon(std::span<const Vec2> corners) override {
        if (const auto polygon = MakePolygon(corners)) Make(*polygon);
    }
    void TakeCircle(Vec2 centre, float radius) override {
        b2CircleShape circle;
        circle.m_p = ToBox(centre);
        circle.m_radius = radius;
        if (radius > b2_linearSlop) Make(circle);
    }
    // Winding is judged after placement, because a mirroring transform turns it round. An outer
    // loop with area -4 is reversed to run counter-clockwise, while a hole with area -4 stays.
    void TakeLoops(const OutlineCollider::Loops& loops) override {
        for (const auto& loop : loops) {
            std::vector<Vec2> corners;
            corners.reserve(loop.size());
            for (const Vec2 corner : loop) corners.push_back(Placement().Point(corner));
            corners = Simplified(corners);
            if (corners.size() < 3) continue;
            // Box2D's edges are solid on their left.
            if ((SignedArea(corners) < 0) != IsHole(loop, loops)) std::ranges::reverse(corners);
            std::vector<b2Vec2> vertices;
            vertices.reserve(corners.size());
            for (const Vec2 corner : corners) vertices.push_back(ToBox(corner));
            b2ChainShape chain;
            chain.CreateLoop(vertices.data(), static_cast<int>(vertices.size()));
            Make(chain);
        }
    }

    // One loop around this one makes it a hole, two make it an island within a hole. `loop` must
    // be an element of `loops` itself, as it is left out by address.
    static bool IsHole(const std::vector<Vec2>& loop, const OutlineCollider::Loops& loops) {
        // Loops may share corners, so the test is made part of the way along an edge.
        const Vec2 sample = Lerp(loop[0], loop[1], 0.37f);
        const auto surrounds = [&](const auto& other) { return &other != &loop && detail::Encloses(other, sample); };
        return std::ranges::count_if(loops, surrounds) % 2 == 1;
    }
    // Box2D clones the shape, so a local one will do. Piece::Of reads the stored pointer, so a
    // piece must keep its address while it has fixtures. Density stays 0; the mass comes from
    // Solid::SpreadMass.
    void Make(const b2Shape& shape) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.userData.pointer = reinterpret_cast<uintptr_t>(&m_piece);
        m_made.push_back(m_piece.Host()->Native()->CreateFixture(&fixture));
    }

    Piece& m_piece;
    std::vector<b2Fixture*>& m_made;
};

/// Tells whether a point is inside terrain by counting the loops around it.
class LoopCounter final : public ShapeList {
public:
    explicit LoopCounter(Vec2 point) : ShapeList({}), m_point(point) {}

    bool inside = false;

private:
    void TakePolygon(std::span<const Vec2>) override {}
    void TakeCircle(Vec2, float) override {}
    void TakeLoops(const OutlineCollider::Loops& loops) override {
        for (const auto& loop : loops) inside ^= detail::Encloses(loop, m_point);
    }

    Vec2 m_point;
};

// Placements are worked out from world poses and waver by rounding; an exact test would rebuild
// the fixtures of bodies that merely move.
bool AreAlike(const Transform& a, const Transform& b) {
    constexpr float ROUNDING_NOISE = 1e-3f;
    const auto near = [](Vec2 p, Vec2 q) { return (p - q).LengthSquared() < ROUNDING_NOISE * ROUNDING_NOISE; };
    return near(a.xAxis, b.xAxis) && near(a.yAxis, b.yAxis) && near(a.origin, b.origin);
}

}  // namespace

Piece::Piece(Collider& owner) : collider(owner), m_id(++g_lastId) {}

// Defined here because the header knows Solid only by name, and unique_ptr needs the full type to
// delete it.
Piece::~Piece() = default;

Body* Piece::FindBody() const {
    // While the piece is queued its parents may have changed, so the nearest enabled body is
    // looked up again from the node.
    if (m_host && !m_queued) return m_host->body;
    for (const Node* node = &collider.GetNode(); node; node = node->Parent()) {
        if (Body* body = node->Get<Body>(); body && body->IsEnabled()) return body;
    }
    return nullptr;
}

bool Piece::Encloses(Vec2 point) const {
    if (!m_host->Native()->IsEnabled()) return false;
    LoopCounter counter(collider.GetNode().ToLocal(point) - collider.Offset());
    collider.Trace(counter);
    return counter.inside;
}

void Piece::MarkMoved() {
    if (!collider.IsLive()) return;
    if (m_ownSolid) m_ownSolid->MarkMoved();
    if (!std::exchange(m_queued, true)) World::Get().Queue(collider);
}

void Piece::MarkStale() {
    // Set even while the collider is out of the world, so that CatchUp makes new fixtures once it
    // is live.
    m_stale = true;
    MarkMoved();
}

void Piece::CatchUp() {
    if (collider.IsLive()) {
        // Detach must run while m_host is still the old solid, whose fixtures it destroys. It also
        // marks the piece stale, so the new host is sure to get fixtures below.
        if (Solid& host = ChooseHost(); &host != m_host) {
            Detach();
            if (!host.Native()) host.Enter();
            m_host = &host;
            host.Add(*this);
        }
        // With the solid at (10, 0), the node at (12, 1), an offset of (0, 1) and no turn or
        // scale, the placement is (2, 2).
        const Transform placement = FromBox(m_host->Native()->GetTransform()).Inverse() * collider.GetNode().World() *
                                    Transform::From(collider.Offset());
        if (m_stale || m_layer != collider.GetNode().Layer() || !AreAlike(placement, m_placement)) {
            m_placement = placement;
            MakeFixtures();
        }
    }
    // Cleared last, because FindBody would otherwise answer with the old host while a new one is
    // being chosen.
    m_queued = false;
}

void Piece::Detach() {
    m_stale = true;
    if (!m_host) return;
    DropFixtures();
    std::exchange(m_host, nullptr)->Remove(*this);
    if (m_ownSolid) m_ownSolid->Leave();
}

Solid& Piece::ChooseHost() {
    if (const Body* body = FindBody(); body && body->IsLive()) return body->Internals();
    if (!m_ownSolid) m_ownSolid = std::make_unique<Solid>(collider, nullptr);
    return *m_ownSolid;
}

void Piece::MakeFixtures() {
    DropFixtures();
    m_stale = false;
    m_layer = collider.GetNode().Layer();
    m_trigger = collider.IsTrigger();
    FixtureMaker maker(m_placement, *this, m_fixtures);
    collider.Trace(maker);
    m_terrain = !m_fixtures.empty() && m_fixtures[0]->GetType() == b2Shape::e_chain;
    if (m_terrain) World::Get().Terrain().push_back(this);
    World::Get().WakeAround(*this);
    m_host->SpreadMass();
}

void Piece::DropFixtures() {
    World::Get().WakeAround(*this);
    if (std::exchange(m_terrain, false)) std::erase(World::Get().Terrain(), this);
    for (b2Fixture* fixture : m_fixtures) m_host->Native()->DestroyFixture(fixture);
    m_fixtures.clear();
}

}  // namespace grove::Physics::detail
