/*
 * Runs a monster's shooting as an endless cycle of idle clip, pause and attack clip. The cycle
 * fires nothing itself: a handler on the rig's events does, so each shot falls at the moment in
 * the clip that carries the event. Check comes first, since Shoot uses the bullet component that
 * it looks for.
 */
#include "objects/monsters/shooter.h"

namespace grove {

namespace {

constexpr std::string_view ATTACK_CLIP = "attack";
constexpr std::string_view SHOT_EVENT = "attackready";

}  // namespace

void Shooter::Describe(Fields& fields) {
    fields.Add("m_damage", m_damage);
    fields.Add("m_bulletSpeed", m_bulletSpeed);
    fields.Add("m_timeShoot", m_timeShoot);
    fields.Require("m_bullet", m_bullet);
}

void Shooter::Check() const {
    if (m_bulletSpeed <= 0) throw ContentError("m_bulletSpeed must be above 0");
    if (m_bullet->IsActiveSelf() || !m_bullet->Get<ObjectMonsterFireBullet>()) {
        throw ContentError("m_bullet must be an inactive ObjectMonsterFireBullet");
    }
}

void Shooter::Verify(const Rig& rig) const {
    rig.RequireClips({m_idleClip, ATTACK_CLIP});
    rig.RequireEvent(ATTACK_CLIP, SHOT_EVENT);
}

void Shooter::Start(Monster& monster, Rig& rig) const {
    // The handler keeps `this` and the monster by reference, so both must outlive the
    // subscription. A clip can still send its event after death, hence the test.
    rig.fired.Add(&monster, [this, &monster](const RigEntry& entry, std::string_view event) {
        if (!monster.IsDead() && entry.Name() == ATTACK_CLIP && event == SHOT_EVENT) Shoot(monster.GetNode().Parent());
    });
    monster.StartRoutine(Cycle(rig));
}

Routine Shooter::Cycle(Ref<Rig> rig) const {
    while (true) {
        rig->Play(m_idleClip, true);
        co_await Seconds(m_timeShoot);
        co_await rig->Play(ATTACK_CLIP);
    }
}

void Shooter::Shoot(Node* parent) const {
    // The copy is as inactive as its original, so Init can set it up before it first runs.
    Node& bullet = Instantiate(*m_bullet, parent);
    bullet.Get<ObjectMonsterFireBullet>()->Init(m_damage, m_bulletSpeed, m_direction);
    bullet.SetActive(true);
}

}  // namespace grove
