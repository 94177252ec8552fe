#pragma once

#include "core/store_config.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <string>
#include <vector>

namespace grove {

class Label;
class RescueCombo;
class RescueComboBonus;

/// Shows the one skin rescued in the level just won, which then makes room for its whole combo. Taking either offer
/// closes the popup. Only what the player lacks is offered: the single skin, and the combo while it holds another.
class PopupRescueCombo final : public Component {
public:
    void Describe(Fields& fields) override;

    void CloseOnclick();

private:
    void OnStart() override;

    void BuildOffer();
    /// What the offers give that the player lacks.
    std::string Hint() const;
    Routine Enter();
    void ShowCombo();
    void ShowButtons();

    Ref<RescueCombo> m_currentRescue;
    Ref<RescueComboBonus> m_comboRescue;
    Ref<Node> m_buttonClose;
    Ref<Label> m_textHint;  ///< Tells what each offer that is left gives.

    RescueSkinInfo m_info;  ///< The single offer.
    int m_skinCombo = -1;
    std::vector<RescueSkinInfo> m_rescueComboInfo;  ///< Cow, pig, chick.
    std::vector<PlayerType> m_comboAlsoGives;  ///< The heroes besides the single one whose combo skin the player lacks.
    Tween m_sequence;
};

}  // namespace grove
