#pragma once

#include <array>

#include "core/enums.h"
#include "engine/scene/component.h"

namespace grove {

class BoxCollider;
class BuoyancyEffector;
class HeroBadges;
class Mesh;
class Player;
class WaterSheen;

/// A deep pool in which things float. The heroes that its mask names drown in it, each on its own: they grow
/// heavier and lose health until they get out. The others swim.
class ObjectPureWater final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether that hero, with its soles at that height in the world, can push off from the water as from the ground.
    bool Bears(PlayerType hero, float soles) const;

    void AdjustComponentSizes();
    void RecomputeMesh();

private:
    struct Drowning {
        Ref<Player> player;
        Ref<Node> bubble;
        float gainedMass = 0;
        RoutineHandle damage;
        RoutineHandle sinking;
    };

    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Where the water is seen to end, along the node's y axis.
    float Waterline() const;
    Drowning& DrowningOf(PlayerType hero) { return m_drowning[static_cast<size_t>(hero)]; }
    void Release(PlayerType hero);
    Routine IPlayerDead(PlayerType hero);
    Routine IUpdateBubble(PlayerType hero);

    AllowType m_notAllowType = AllowType::None;  ///< The heroes it drowns.
    int m_healthReduce = 0;                      ///< A second, for each of them.
    Vec2 m_size{6, 2};
    Ref<Mesh> m_renderer;
    Ref<Node> m_surface;  ///< Holds the waves.
    Ref<WaterSheen> m_sheen;
    Ref<HeroBadges> m_badges;
    Ref<Node> m_notice;  ///< Holds the badges, and is hidden when the pool drowns nobody.
    Ref<BoxCollider> m_boxCollider;
    Ref<BuoyancyEffector> m_buoyancyEffector;
    Prefab m_splash;
    Prefab m_bubble;

    std::array<Drowning, HEROES.size()> m_drowning;
};

}  // namespace grove
