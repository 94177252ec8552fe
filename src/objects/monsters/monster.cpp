/*
 * Holds the death that killable monsters share, and the child triggers that pass a touch on to
 * their parent monster. Die shuts down everything that could move or hurt, then Vanish swaps the
 * node for an effect, at once or after the "dead" clip.
 */
#include "objects/monsters/monster.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "engine/physics/effectors.h"
#include "engine/tween/tween.h"
#include "objects/common/hearing.h"
#include "objects/common/hero_contact.h"

namespace grove {

void PlayMonsterSound(std::string_view sound, Vec2 position) {
    SoundManager::PlaySound3D(sound, HEARD_FAR, false, position);
}

void Monster::DescribeDeath(Fields& fields) {
    fields.Add("m_body", m_body);
    fields.Require("m_skeletal", m_skeletal);
    fields.Require("m_effectDead", m_effectDead);
}

bool Monster::Touch(const Collider& other) const {
    return !m_dead && HurtHeroOf(other, m_healthReduce);
}

void Monster::Die() {
    if (m_dead) return;
    StopAllRoutines();
    PlayMonsterSound(GameConstant::AUDIO_BALL_HURT_ENEMI, Position());
    m_dead = true;
    Tweens::Kill(&GetNode());
    // The node may stay for its clip, so its physics must be off until then.
    if (auto* effector = Get<PointEffector>()) effector->SetEnabled(false);
    if (auto* collider = Get<Collider>()) collider->SetEnabled(false);
    if (auto* body = Get<Body>()) body->SetSimulated(false);
    if (m_body) m_body->SetActive(false);
    if (Lingers()) {
        m_skeletal->Play("dead").OnComplete(this, &Monster::Vanish);
    } else {
        Vanish();
    }
}

void Monster::Vanish() {
    // The effect hangs on the parent, since a child of this node would be destroyed with it.
    Instantiate(m_effectDead, Position(), GetNode().Parent());
    GetNode().Destroy();
}

// OnCreate follows the parent pointer unchecked and relies on this test.
void MonsterPart::OnBuild() {
    const Node* parent = GetNode().Parent();
    RefuseIf(!parent || !parent->Get<Monster>(), "its parent must be a monster");
}

void WeakSpot::OnTriggerEnter(Collider& other) {
    if (IsHeroPart(other)) m_monster->Die();
}

}  // namespace grove
