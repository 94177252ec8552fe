#pragma once

#include "engine/rig/rig.h"

namespace grove {

enum class BulletDirection { Horizontal, Vertical };

/// Flies straight from a monster's muzzle until it bursts on a hero, terrain or a box, or has left the level.
class ObjectMonsterFireBullet final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Arms a copy, before it is activated. It flies left or down, or the other way from a mirrored shooter.
    void Init(int damage, float bulletSpeed, BulletDirection direction);

private:
    void OnBuild() override;
    void Verify() override { m_skeletal->RequireClips({"bullet", "fx_enemi"}); }
    void OnEnable() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    /// How far it moves for each unit of speed, in a second.
    Vec2 Heading() const;
    void Burst();

    Ref<Node> m_shootPoint;
    Ref<Rig> m_skeletal;  ///< Drawn flying left.

    bool m_dead = false;
    double m_startTime = 0;
    int m_damage = 0;
    float m_bulletSpeed = 0;
    BulletDirection m_direction = BulletDirection::Horizontal;
    Vec2 m_startPos;
    Vec2 m_scale{1, 1};
    float m_reach = 0;  ///< The distance at which it is out of the level.
};

}  // namespace grove
