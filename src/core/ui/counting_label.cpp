/*
 * Runs a label's coin amount toward a new value with a tween, whose steps pass through Write, as
 * does an immediate Show.
 */
#include "core/ui/counting_label.h"

#include "core/game_utils.h"
#include "engine/ui/label.h"

namespace grove {

GROVE_COMPONENT(CountingLabel);

void CountingLabel::Describe(Fields& fields) {
    fields.Add("seconds", m_seconds);
}

void CountingLabel::OnBuild() {
    RefuseIf(!Get<Label>(), "needs a Label on its node");
}

void CountingLabel::CountTo(int amount) {
    // Show also stops a count under way: at 40 on the way to 100, CountTo(40) stays at 40.
    if (amount == m_currentCoin) return Show(amount);
    m_coinTween.Kill();
    m_coinTween = Tweens::Value(this, m_currentCoin, amount, m_seconds, [this](int value) { Write(value); });
}

void CountingLabel::Show(int amount) {
    m_coinTween.Kill();
    Write(amount);
}

void CountingLabel::Write(int amount) {
    m_currentCoin = amount;
    Get<Label>()->SetText(GameUtils::CoinToString(amount));
}

}  // namespace grove
