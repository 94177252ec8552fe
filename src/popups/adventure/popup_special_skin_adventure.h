#pragma once

#include "popups/adventure/cage_result.h"

namespace grove {

/// An adventure level was won with its star goal, which gave the player the chick's skin: here the cage opens.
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

    bool m_lock = false;  ///< The cage has been opened.
};

}  // namespace grove
