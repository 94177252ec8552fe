/*
 * Takes a cloud through shaking, hiding and returning. A hero at rest on it starts Fade, which
 * ends by playing "off"; after that the rig's completed event drives the cycle, with
 * OnAnimComplete starting Show after "off" and choosing between idle and another Fade after "on".
 * OnAnimComplete reads m_state, so the state has to be right before such a clip ends.
 */
#include "objects/wind/object_cloud.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "objects/common/hearing.h"
#include "objects/common/hero_contact.h"

namespace grove {
namespace {

/// The solver leaves a body at rest about this much speed.
constexpr float AT_REST = 1e-3f;

}  // namespace

GROVE_COMPONENT(ObjectCloud);

void ObjectCloud::Describe(Fields& fields) {
    fields.Add("m_timeShow", m_timeShow);
    fields.Add("m_timeHide", m_timeHide);
    fields.Require("m_collider", m_collider);
    fields.Require("m_animation", m_animation);
}

void ObjectCloud::OnBuild() {
    RefuseIf(m_timeShow < 0 || m_timeHide < 0, "m_timeShow and m_timeHide must not be negative");
}

void ObjectCloud::Verify() {
    m_animation->RequireClips({"idle", "hit", "off", "on"});
}

void ObjectCloud::OnStart() {
    m_animation->completed.Add(this, &ObjectCloud::OnAnimComplete);
    m_animation->Play("idle", true);
}

void ObjectCloud::OnCollisionStay(const Collision& collision) {
    if (m_state != State::Idle) return;
    const Player* hero = HeroOf(collision);
    // A hero still moving up through the cloud does not set it off. As this runs while contact
    // lasts, the same contact counts once the hero has settled.
    if (!hero || hero->controller().Rigidbody().Velocity().y > AT_REST) return;
    m_loop = true;
    StartRoutine(Fade());
}

void ObjectCloud::OnCollisionExit(const Collision& collision) {
    // An exit that arrives in Hide or Show leaves m_loop as it was.
    if (m_state == State::Shaking && IsHeroPart(collision.other)) m_loop = false;
}

Routine ObjectCloud::Fade() {
    m_animation->Play("hit", true);
    m_state = State::Shaking;
    co_await Seconds(m_timeShow);
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_CLOUD_OUT, HEARD_NEAR, false, Position());
    m_collider->SetEnabled(false);
    m_state = State::Hide;
    m_animation->Play("off");
}

Routine ObjectCloud::Show() {
    co_await Seconds(m_timeHide);
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_CLOUD_IN, HEARD_NEAR, false, Position());
    m_state = State::Show;
    m_collider->SetEnabled(true);
    m_animation->Play("on");
}

void ObjectCloud::OnAnimComplete(const RigEntry& entry) {
    // These two clips play looped, so their completions must not move the cycle on.
    if (entry.Name() == "idle" || entry.Name() == "hit") return;
    if (m_state == State::Hide) {
        StartRoutine(Show());
    } else if (m_loop) {
        StartRoutine(Fade());
    } else {
        m_animation->Play("idle", true);
        m_state = State::Idle;
    }
}

}  // namespace grove
