#pragma once

#include "popups/adventure/cage_result.h"

namespace grove {

/// An adventure level was won with its star goal: the player opens the cage and keeps the chick's skin.
class PopupSpecialSkinAdventure final : public CageResult {
public:
    void Describe(Fields& fields) override;

    void ClaimOnclick();
    void CloseOnclick() { Leave(PopupType::SpecialSkinAdventure); }

private:
    Routine IWaitUpdateProgressUI() override;
    void PopStar();
    Routine IWaitNextAction();
    void Celebrate();

    Ref<Image> m_prison;
    Ref<Image> m_iconStar;
    Ref<Node> m_boardStar;
    Ref<Node> m_buttonClaim;
    Ref<Node> m_fireWorkEffect;

    bool m_lock = false;  ///< The skin has been claimed.
};

}  // namespace grove
