#pragma once

#include "core/store_config.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <vector>

namespace grove {

class RescueCombo;
class RescueComboBonus;

/// Shows the one skin rescued in the level just won, which then makes room for its whole combo. Taking either offer
/// closes the popup.
class PopupRescueCombo final : public Component {
public:
    void Describe(Fields& fields) override;

    void CloseOnclick();

private:
    void OnStart() override;

    void BuildOffer();
    Routine Enter();
    void ShowCombo();
    void ShowButtons();

    Ref<RescueCombo> m_currentRescue;
    Ref<RescueComboBonus> m_comboRescue;
    Ref<Node> m_buttonClose;

    RescueSkinInfo m_info;  ///< The single offer.
    int m_skinCombo = -1;
    std::vector<RescueSkinInfo> m_rescueComboInfo;  ///< Cow, pig, chick.
    Tween m_sequence;
};

}  // namespace grove
