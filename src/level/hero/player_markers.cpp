/*
 * Keeps what hangs on a hero in step with play: the arrow over the one in control, the magnet and
 * the booster bar. PlaceMarkers sets the resting places and finds the slider, without which the
 * booster handlers return at once. While the arrow is shown, OnAfterUpdate climbs any stack of
 * heroes through Rider and sets the arrow above the top one, and m_arrowLifted remembers that it
 * must later be put back.
 */
#include "engine/audio/audio_listener.h"
#include "engine/ui/slider.h"
#include "level/hero/player.h"

namespace grove {
namespace {

struct ArrowLayout {
    float scale;
    float height;
};
/// By hero.
constexpr std::array<ArrowLayout, 3> ARROWS{{{0.8f, 2.5f}, {0.6f, 1.8f}, {0.4f, 1.2f}}};
constexpr ArrowLayout BOOSTER_BAR{0.4f, 1.2f};
constexpr float ACTIVE_EFFECT_SECONDS = 2;
/// How near a hero's feet must be to another's back, up or down, to count as riding it.
constexpr float RIDING_REACH = 0.3f;

void Place(Node& marker, ArrowLayout layout) {
    marker.SetLocalScale(layout.scale);
    marker.SetLocalPosition({0, layout.height});
}

}  // namespace

void Player::PlaceMarkers() {
    Place(*m_activeIcon, ARROWS[static_cast<size_t>(playerType)]);
    OnActiveMagnet(false);
    if (!m_process) return;
    Place(*m_process, BOOSTER_BAR);
    m_sliderProcess = m_process->GetInChildren<Slider>();
}

// Takes another hero's position as its feet and tests them against the top of this body. With a
// back at y 1 from x 0 to 1, feet at (0.5, 1.2) ride and feet at (0.5, 1.4) do not. The first
// match in HEROES order wins, and null means no rider.
const Player* Player::Rider() const {
    const Rect back = m_controller->BodyCollider().Bounds();
    for (PlayerType type : HEROES) {
        const Player* other = type == playerType ? nullptr : Find(type);
        if (!other || other->dead || !other->GetNode().IsActive()) continue;
        const Vec2 feet = other->Position();
        if (std::abs(feet.y - back.max.y) < RIDING_REACH && feet.x > back.min.x && feet.x < back.max.x) return other;
    }
    return nullptr;
}

void Player::OnAfterUpdate() {
    if (!m_activeIcon->IsActive()) return;
    // Over a stack, the arrow goes above the top rider rather than in its face.
    const Player* top = nullptr;
    const Player* below = this;
    // One turn fewer than there are heroes reaches the top of the tallest stack. Meeting this hero
    // again ends the climb as well.
    for (size_t riders = 1; riders < HEROES.size(); ++riders) {
        const Player* rider = below->Rider();
        if (!rider || rider == this) break;
        top = below = rider;
    }
    if (!top) {
        if (m_arrowLifted) Place(*m_activeIcon, ARROWS[static_cast<size_t>(playerType)]);
        m_arrowLifted = false;
        return;
    }
    // The gap between this hero's own back and its resting arrow. An arrow at 2.5 over a back at 1
    // leaves 1.5, so a top rider whose back is at y 5 gets the arrow at 6.5.
    const float clearance =
        ARROWS[static_cast<size_t>(playerType)].height - m_controller->BodyCollider().Bounds().max.y + Position().y;
    m_activeIcon->SetPosition({Position().x, top->m_controller->BodyCollider().Bounds().max.y + clearance});
    m_arrowLifted = true;
}

void Player::OnSwitch(PlayerType hero) {
    const bool chosen = hero == playerType;
    if (auto* ears = Get<AudioListener>()) ears->SetEnabled(chosen);
    m_activeIcon->SetActive(chosen && !m_flyChick);
    if (chosen)
        MakeEffect(m_effectActive, m_controller->BodyCollider().Bounds().Centre()).Destroy(ACTIVE_EFFECT_SECONDS);
}

void Player::OnActiveMagnet(bool active) {
    m_magnet->SetActive(active);
    m_magnetIcon->SetActive(active);
}

void Player::OnActiveBoosters(bool active) {
    if (!m_sliderProcess) return;
    m_process->SetActive(active);
    m_sliderProcess->SetValue(active ? 1 : 0);
}

void Player::OnProcessGhostImmortal(float seconds) {
    if (!m_sliderProcess) return;
    // An older countdown would go on writing to the slider beside the new one.
    m_tweenerProcess.Kill();
    const auto show = [this](float left) { m_sliderProcess->SetValue(left); };
    m_tweenerProcess = Tweens::Value(this, 1, 0.f, seconds, show).SetEase(Ease::Linear);
}

}  // namespace grove
