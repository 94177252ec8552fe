#pragma once

#include <vector>

#include "engine/physics/detail/piece.h"
#include "engine/physics/detail/rules.h"
#include "engine/physics/detail/touches.h"

namespace grove::Physics::detail {

/// The Box2D world, and the changes to nodes that have yet to reach it.
class World final : private b2DestructionListener {
public:
    static World& Get();
    static void Reset();

    b2World& Native() { return m_native; }
    /// A fixed body at the origin, for joints.
    b2Body& Anchor() { return *m_anchor; }
    /// The solids that belong to a `Body`.
    std::vector<Solid*>& Bodies() { return m_bodies; }
    std::vector<Piece*>& Terrain() { return m_terrain; }

    void Queue(Solid& solid) { m_movedSolids.push_back(&solid); }
    void Queue(Collider& collider) { m_changedColliders.emplace_back(collider); }
    void Remove(Solid& solid, bool queued);
    void Forget(const Piece& piece);
    /// Brings Box2D in line with the nodes.
    void CatchUp();
    void ApplyNewRules();
    /// Box2D lets a sleeping body hang in the air when what it rests on is moved or changed.
    void WakeAround(const Piece& piece) const;

    void Step();
    void SettleFrame();

    /// These call `visit(piece, fixture, child)` for every shape that may be there, and for some more.
    template <class Visit>
    void VisitNear(const b2AABB& area, const Visit& visit) const {
        Visitor<Visit> visitor{Tree(), visit};
        Tree().Query(&visitor, area);
    }
    template <class Visit>
    void VisitNear(const Rect& area, const Visit& visit) const {
        VisitNear(b2AABB{ToBox(area.min), ToBox(area.max)}, visit);
    }
    template <class Visit>
    void VisitAlong(const b2RayCastInput& ray, const Visit& visit) const {
        Visitor<Visit> visitor{Tree(), visit};
        Tree().RayCast(&visitor, ray);
    }

    Rules rules;
    Touches touches;

private:
    template <class Visit>
    struct Visitor {
        const b2BroadPhase& tree;
        const Visit& visit;

        bool QueryCallback(int proxyId) const {
            const auto* proxy = static_cast<const b2FixtureProxy*>(tree.GetUserData(proxyId));
            visit(Piece::Of(*proxy->fixture), *proxy->fixture, proxy->childIndex);
            return true;
        }
        float RayCastCallback(const b2RayCastInput& ray, int proxyId) const {
            QueryCallback(proxyId);
            return ray.maxFraction;
        }
    };

    World();
    const b2BroadPhase& Tree() const { return m_native.GetContactManager().m_broadPhase; }
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}
    void MoveCarrier(Solid& carrier);
    void CarryRiders(const Solid& support, const Transform& move, const Solid& carrier);
    bool StandsOnSomethingFixed(const Solid& rider, const Solid& carrier) const;
    void LeadNodes();

    b2World m_native;
    b2Body* m_anchor;
    std::vector<Solid*> m_bodies;
    std::vector<Piece*> m_terrain;
    std::vector<Solid*> m_movedSolids;
    std::vector<Ref<Collider>> m_changedColliders;
    std::vector<std::pair<int, size_t>> m_leaders;  ///< Depth in the tree and place in `m_bodies`.
    unsigned m_carryCount = 0;
};

}  // namespace grove::Physics::detail
