/*
 * Registers the switcher and its panel markers, hides the panels on request and moves the index
 * through the skins.
 */
#include "store/change_skin_ui.h"

namespace grove {

GROVE_COMPONENT(TrySkinPremium);
GROVE_COMPONENT(TrySkinCoin);
GROVE_COMPONENT(TrySkinRescue);
GROVE_COMPONENT(ChangeSkinUI);

void ChangeSkinUI::Describe(Fields& fields) {
    fields.Require("m_premium", m_premium);
    fields.Require("m_coin", m_coin);
    fields.Require("m_rescue", m_rescue);
    fields.Handler("LeftOnclick", &ChangeSkinUI::LeftOnclick);
    fields.Handler("RightOnclick", &ChangeSkinUI::RightOnclick);
}

void ChangeSkinUI::HideAllUI() {
    m_premium->GetNode().SetActive(false);
    m_coin->GetNode().SetActive(false);
    m_rescue->GetNode().SetActive(false);
}

void ChangeSkinUI::Step(int by) {
    const int count = static_cast<int>(m_skins.size());
    // Adding `count` keeps the sum from going negative: with 3 skins, index 0 and a step of -1
    // give (0 - 1 + 3) % 3 = 2. An empty list would divide by zero.
    if (count > 0) m_index = (m_index + by + count) % count;
}

}  // namespace grove
