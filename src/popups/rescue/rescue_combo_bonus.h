#pragma once

#include "popups/rescue/skin_offer.h"

#include <vector>

namespace grove {

class Label;

/// All three skins of a rescue combo, for two videos. The count is not saved.
class RescueComboBonus final : public RescuePanel {
public:
    void Describe(Fields& fields) override;

    /// `skin` is the combo's own number.
    void Init(int skin, std::vector<RescueSkinInfo> infoSkin);
    void GetFreeBonusSkinOnclick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowCounter();
    void OnRescueComboSkin();

    Ref<Label> m_textFreeBonus;

    int m_config = -1;  ///< The combo's own number.
    std::vector<RescueSkinInfo> m_infoSkins;
    int m_freeBonus = 0;  ///< Videos watched.
};

}  // namespace grove
