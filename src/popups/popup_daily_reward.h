#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace grove {

class Button;

/// Seven gifts, taken in order, one a calendar day. Days away do not break the series, and it does not start again.
class PopupDailyReward final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Reloads the last claim from the store. Works while the popup is hidden.
    bool HasReward();

private:
    void OnBuild() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitRewards();
    void Claim(int ratio);
    void OnClaimX2();
    void ClaimOnclick();
    void ClaimX2Onclick();
    void CloseOnclick();

    std::vector<Ref<Node>> m_days;  ///< Each may have the children "glow", "check" and "lock".
    Ref<Button> m_buttonClaim;
    Ref<Button> m_buttonClaimX2;
    Ref<Node> m_buttonClaimSkin;

    int m_count = -1;   ///< The index of the last claimed day, or of the day on offer once that is shown.
    double m_time = 0;  ///< Of the last claim, in seconds since 1970.
};

}  // namespace grove
