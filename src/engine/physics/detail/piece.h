#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/detail/geometry.h"

namespace grove::Physics::detail {

class Solid;

/// The Box2D side of a collider: its fixtures on a solid. It keeps its identity while they are made anew.
class Piece {
public:
    explicit Piece(Collider& owner);
    ~Piece();

    static Piece& Of(const b2Fixture& fixture) {
        return *reinterpret_cast<Piece*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
    }

    /// Rises in the order of creation, which makes it a repeatable key to sort by.
    std::uint32_t Id() const { return m_id; }
    int Layer() const { return m_layer; }
    bool IsTrigger() const { return m_trigger; }
    /// Null while it is out of the world.
    Solid* Host() const { return m_host; }
    Body* FindBody() const;
    std::span<b2Fixture* const> Fixtures() const { return m_fixtures; }
    /// For terrain only.
    bool Encloses(Vec2 point) const;

    void MarkMoved();
    /// Its shape or its body has changed.
    void MarkStale();
    /// Brings the fixtures in line with the collider. Its solid must have caught up first.
    void CatchUp();
    void Detach();

    Collider& collider;
    bool oneWay = false;

private:
    Solid& ChooseHost();
    void MakeFixtures();
    void DropFixtures();

    std::uint32_t m_id;
    Solid* m_host = nullptr;
    std::unique_ptr<Solid> m_ownSolid;  ///< For a collider without a body.
    std::vector<b2Fixture*> m_fixtures;
    Transform m_placement;  ///< In its solid, when the fixtures were made.
    int m_layer = 0;
    bool m_trigger = false;
    bool m_terrain = false;
    bool m_stale = false;
    bool m_queued = false;
};

}  // namespace grove::Physics::detail
