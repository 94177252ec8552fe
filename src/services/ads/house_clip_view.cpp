/*
 * Runs the countdown of the house clip and brings its actors into place. Both components go by
 * `Time::RealNow`, because the game's own time may be suspended while the clip is up. `Begin` sets
 * the length and the end time, from which each update works out what to show, so uneven frames add
 * no drift.
 */
#include "services/ads/house_clip_view.h"

#include <algorithm>
#include <cmath>

#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/desktop/house_clip.h"
#include "platform/platform.h"

namespace grove {
namespace {

constexpr float SWAY_RADIANS_PER_SECOND = 6;
constexpr const char* LANDING_CLIP = "land";
constexpr int LANDING_TRACK = 1;

}  // namespace

GROVE_COMPONENT(HouseClipView);
GROVE_COMPONENT(HouseClipCue);

void HouseClipView::Describe(Fields& fields) {
    fields.Require("m_secondsLeft", m_secondsLeft);
    fields.Require("m_ring", m_ring);
    fields.Require("m_rewardHint", m_rewardHint);
    fields.Handler("CloseVideoOnclick", &HouseClipView::CloseVideoOnclick);
}

void HouseClipView::Begin(float seconds, bool rewarded) {
    m_seconds = seconds;
    m_endTime = Time::RealNow() + seconds;
    m_rewardHint->SetActive(rewarded);
}

void HouseClipView::OnUpdate() {
    const auto left = static_cast<float>(m_endTime - Time::RealNow());
    // Rounds up and stops at 1: with 4.2 seconds left it shows 5, and it never shows 0.
    m_secondsLeft->SetNumber(std::max(1L, std::lround(std::ceil(left))));
    m_ring->SetFill(left / m_seconds);
}

void HouseClipView::CloseVideoOnclick() {
    // The view does not remove itself; `HouseAdScreen` destroys it when the platform's `stopped`
    // event comes.
    platform::Get().houseClip->Skip();
}

void HouseClipCue::Describe(Fields& fields) {
    fields.Add("m_delay", m_delay);
    fields.Add("m_seconds", m_seconds);
    fields.Add("m_ease", m_ease);
    fields.Add("m_from", m_from);
    fields.Add("m_hop", m_hop);
    fields.Add("m_fromScale", m_fromScale);
    fields.Add("m_spin", m_spin);
    fields.Add("m_sway", m_sway);
    fields.Add("m_rig", m_rig);
    fields.Add("m_arrivalClip", m_arrivalClip);
}

void HouseClipCue::Verify() {
    // `OnUpdate` divides by it.
    RefuseIf(m_seconds <= 0, "m_seconds must be above 0");
    if (m_rig) m_rig->RequireClips({m_arrivalClip, LANDING_CLIP});
}

void HouseClipCue::OnStart() {
    m_startTime = Time::RealNow() + m_delay;
    m_scale = GetNode().LocalScale();
}

void HouseClipCue::OnUpdate() {
    const auto time = static_cast<float>(Time::RealNow() - m_startTime);
    const float progress = std::clamp(time / m_seconds, 0.f, 1.f);
    const float eased = Eased(m_ease, progress);

    Node& node = GetNode();
    // The hop is a parabola: nothing at both ends and the full `m_hop` halfway, where 4 * 0.5 *
    // 0.5 is 1.
    const Vec2 shift = m_from * (1 - eased) + Vec2{0, 4 * m_hop * progress * (1 - progress)};
    // Takes off the last shift and adds the new one, so a place moved by layout is kept. With the
    // place at 200, a shift of 100 puts the node at 300; when the shift falls to 40 it goes to 300
    // + 40 - 100 = 240.
    node.SetLocalPosition(node.LocalPosition() + shift - m_shift);
    m_shift = shift;
    node.SetLocalScale(m_scale * Lerp(m_fromScale, 1.f, eased));
    // The sway's sine starts from 0 on arrival, so the angle does not jump.
    node.SetLocalAngle(m_spin * time + m_sway * std::sin(SWAY_RADIANS_PER_SECOND * std::max(time - m_seconds, 0.f)));

    // The exchange is reached only on arrival and lets the code below run once.
    if (progress < 1 || std::exchange(m_arrived, true) || !m_rig) return;
    m_rig->Play(m_arrivalClip, true);
    m_rig->Play(LANDING_CLIP, false, LANDING_TRACK);
}

}  // namespace grove
