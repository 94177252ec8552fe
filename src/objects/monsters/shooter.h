#pragma once

#include "objects/monsters/monster.h"
#include "objects/monsters/object_monster_fire_bullet.h"

namespace grove {

/// The part of a monster that shoots: it idles, plays "attack", fires at that clip's event, and begins again.
class Shooter {
public:
    Shooter(std::string_view idleClip, BulletDirection direction) : m_idleClip(idleClip), m_direction(direction) {}

    void Describe(Fields& fields);
    /// Both throw `ContentError`: for fields that cannot work, and for a rig that lacks a clip or the event.
    void Check() const;
    void Verify(const Rig& rig) const;
    /// `monster` holds this shooter, and ends the cycle by dying.
    void Start(Monster& monster, Rig& rig) const;

    int Damage() const { return m_damage; }
    float BulletSpeed() const { return m_bulletSpeed; }

private:
    Routine Cycle(Ref<Rig> rig) const;
    void Shoot(Node* parent) const;

    std::string_view m_idleClip;
    BulletDirection m_direction;

    int m_damage = 20;
    float m_bulletSpeed = 5;
    float m_timeShoot = 2;  ///< The pause before each attack.
    Ref<Node> m_bullet;     ///< Inactive; each shot is a copy.
};

}  // namespace grove
