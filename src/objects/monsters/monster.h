#pragma once

#include "engine/rig/rig.h"

namespace grove {

/// What all monsters share: the damage of their touch and, for those that can be killed, their death.
class Monster : public Component {
public:
    bool IsDead() const { return m_dead; }
    int GetDamage() const { return m_healthReduce; }

    /// Hurts the hero whose body this is, unless the monster is dead. Answers whether there was one to hurt.
    bool Touch(const Collider& other) const;
    /// It stops where it is, harms nobody any more, and goes up in smoke. Does nothing the second time.
    void Die();

protected:
    void DescribeDamage(Fields& fields) { fields.Add("m_healthReduce", m_healthReduce); }
    /// For a monster that plays "dead".
    void DescribeDeath(Fields& fields);
    /// Whether it stays for its "dead" clip rather than vanishing at once.
    virtual bool Lingers() const { return true; }

    int m_healthReduce = 20;
    Ref<Node> m_body;  ///< Hidden at death.
    Ref<Rig> m_skeletal;
    Prefab m_effectDead;

private:
    void Vanish();

    bool m_dead = false;
};

/// A trigger on a child of a monster's node.
class MonsterPart : public Component {
protected:
    Ref<Monster> m_monster;

private:
    void OnBuild() final;
    void OnCreate() final { m_monster = GetNode().Parent()->Get<Monster>(); }
};

/// Kills the monster when any part of a hero touches it.
class WeakSpot : public MonsterPart {
private:
    void OnTriggerEnter(Collider& other) final;
};

/// Hurts for a monster whose own collider does not.
class DamageZone : public MonsterPart {
private:
    void OnTriggerEnter(Collider& other) final { m_monster->Touch(other); }
};

/// Plays one of the monsters' or their bullets' sounds at `position`.
void PlayMonsterSound(std::string_view sound, Vec2 position);

}  // namespace grove
