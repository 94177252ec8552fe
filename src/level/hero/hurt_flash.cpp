#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "level/game_controller.h"
#include "level/hero/player.h"

namespace grove {

/// Reddens a hero who loses health. The flinch alone does not tell, for a friend landing on its back causes one too.
class HurtFlash final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("player", m_player);
        fields.Require("rig", m_rig);
        fields.Add("color", m_color);
        fields.Add("seconds", m_seconds);
    }

private:
    void OnCreate() override { GameController::ballHurtEvent.Add(this, &HurtFlash::OnHurt); }

    void OnHurt(bool, PlayerType hero) {
        if (hero != m_player->playerType) return;
        const auto fill = [this](float amount) { m_rig->SetFill(m_color, amount); };
        Tweens::Value(this, m_color.a, 0.f, m_seconds, fill).SetEase(Ease::InQuad);
    }

    Ref<Player> m_player;
    Ref<Rig> m_rig;
    Color m_color = Color::Hex(0xFF3B30, 0.7f);  ///< Its alpha is how much of the hero it covers at first.
    float m_seconds = 0.4f;
};

GROVE_COMPONENT(HurtFlash);

}  // namespace grove
