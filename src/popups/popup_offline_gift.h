#pragma once

#include "engine/scene/component.h"

namespace grove {

class Label;

/// Coins for a player who comes back, tripled for a video. It hides itself after a claim; the popup manager does not
/// know of it.
class PopupOfflineGift final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether enough time has passed since the last claim, or else since the first launch.
    static bool IsDue();

private:
    static constexpr float TIME_DELAY = 3;  ///< Seconds until the plain claim shows.

    void OnEnable() override;
    void Claim(int ratio);

    void NoThanksOnclick();
    void ClaimX3Onclick();

    Ref<Node> m_buttonNothanks;
    int m_coin = 1000;
    Ref<Label> m_textCoin;

    bool m_claimed = false;  ///< In this opening, by either button.
};

}  // namespace grove
