/*
 * Runs what all breakable obstacles share. A bump from a hero that Breakers allows starts the
 * subclass's Break, which shudders through IStartXTurnAnimation and then calls Burst to open the
 * way.
 */
#include "objects/breakables/breakable.h"

#include "core/sound_manager.h"
#include "objects/common/hero_badges.h"
#include "objects/common/hero_contact.h"

namespace grove {

void Breakable::Describe(Fields& fields) {
    fields.Require("m_skeletal", m_skeletal);
    fields.Require("m_collider", m_collider);
    fields.Require("m_badges", m_badges);
    fields.Require("m_effectHit", m_effectHit);
    fields.Require("m_effectBreak", m_effectBreak);
}

void Breakable::OnBuild() {
    m_badges->Show(Breakers());
}

void Breakable::OnCollisionEnter(const Collision& collision) {
    const Player* hero = HeroOf(collision);
    if (m_dead || !hero || !Allows(Breakers(), hero->playerType)) return;
    // Set before the routine starts, so a second bump during the shudder cannot start Break again.
    m_dead = true;
    StartRoutine(Break());
}

Routine Breakable::IStartXTurnAnimation(int count) {
    for (int turn = 0; turn < count; ++turn) {
        Instantiate(m_effectHit, m_collider->Bounds().Centre(), GetNode().Parent());
        co_await m_skeletal->Play("hit");
    }
}

RigEntry Breakable::Burst(std::string_view sound, std::string_view clip) {
    SoundManager::PlaySound(sound);
    // Placed beside this node, not under it, so the effect does not hang on a node that Break may
    // deactivate.
    Instantiate(m_effectBreak, m_collider->Bounds().Centre(), GetNode().Parent());
    m_collider->SetEnabled(false);
    m_badges->SetEnabled(false);
    return m_skeletal->Play(clip);
}

}  // namespace grove
