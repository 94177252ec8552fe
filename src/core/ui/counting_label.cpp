#include "core/ui/counting_label.h"

#include "core/game_utils.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace grove {

GROVE_COMPONENT(CountingLabel);

void CountingLabel::OnBuild() {
    RefuseIf(!Get<Label>(), "needs a Label on its node");
}

void CountingLabel::CountTo(int amount) {
    if (amount == m_shown) return Show(amount);
    Tweens::Kill(this);
    Tweens::Value(this, m_shown, amount, 1, [this](int value) { Write(value); });
}

void CountingLabel::Show(int amount) {
    Tweens::Kill(this);
    Write(amount);
}

void CountingLabel::Write(int amount) {
    m_shown = amount;
    Get<Label>()->SetText(GameUtils::CoinToString(amount));
}

}  // namespace grove
