/*
 * Turns the stream of Received calls into two states: each call stamps the time, OnUpdate lets the
 * stamp expire, and only a change plays a clip and sends the key.
 */
#include "objects/lasers/object_laser_receiver.h"

#include "engine/rig/rig.h"
#include "level/game_controller.h"
#include "objects/common/key_colors.h"

namespace grove {
namespace {

constexpr double AFTERGLOW_SECONDS = 0.2;

}  // namespace

GROVE_COMPONENT(ObjectLaserReceiver);

void ObjectLaserReceiver::Describe(Fields& fields) {
    fields.Add("m_key", m_key);
    fields.Require("m_anim", m_anim);
}

void ObjectLaserReceiver::OnBuild() {
    PaintKey(GetNode(), m_key);
}

void ObjectLaserReceiver::Verify() {
    m_anim->RequireClips({"open", "close"});
}

void ObjectLaserReceiver::Received() {
    m_timeReceived = Time::Now();
    m_received = true;
}

void ObjectLaserReceiver::OnUpdate() {
    // The projector may step after this, so a slow frame alone must not count as darkness.
    const double dark = Time::Now() - m_timeReceived;
    // With frames of 0.5 s, a stamp one frame old is past 0.2 s but not past 0.5005 s, so it stays
    // lit. The factor absorbs rounding.
    if (dark > AFTERGLOW_SECONDS && dark > Time::Delta() * 1.001) m_received = false;
    if (m_received != m_active) SetLit(m_received);
}

void ObjectLaserReceiver::SetLit(bool lit) {
    m_active = lit;
    m_anim->Play(lit ? "open" : "close");
    GameController::DoTrigger(m_key, lit);
}

}  // namespace grove
