#pragma once

#include "engine/scene/component.h"

namespace grove {

class Button;
class IdleChestButton;

/// The coins of the home screen's chest, tripled for a video. It closes only through a claim, which starts the
/// chest's next cooldown.
class PopupIdleChest final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnActive();
    void OnNoThankClick();
    /// One try for each opening, however its video ends.
    void OnClaimX3Click();

private:
    void OnEnable() override;
    Routine DelayShowNoThanks();
    void Claim(int ratio);

    Ref<Button> claimx3Btn;
    Ref<Button> noThanksBtn;
    Ref<IdleChestButton> idleChestButton;

    int m_claimX3ClickCount = 0;
    int m_noThankClickCount = 0;
    bool m_claimed = false;  ///< In this opening, by either button.
};

}  // namespace grove
