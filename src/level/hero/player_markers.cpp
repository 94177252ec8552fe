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
    m_tweenerProcess.Kill();
    const auto show = [this](float left) { m_sliderProcess->SetValue(left); };
    m_tweenerProcess = Tweens::Value(this, 1, 0.f, seconds, show).SetEase(Ease::Linear);
}

}  // namespace grove
