#pragma once

#include "core/records.h"
#include "engine/scene/component.h"

namespace grove {

/// Two boosts on offer for coins. Nothing in the game opens it yet, and a purchase grants nothing.
class PanelBoostItems final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init() { m_count = 0; }
    void Clear() {}
    void OnActiveItem(const BoostDamageItem& offer);
    void OnActiveItem(const BoostHealthItem& offer);
    void OnUseItem(const BoostDamageItem&) { UseUp(*m_itemDamage); }
    void OnUseItem(const BoostHealthItem&) { UseUp(*m_itemHealth); }

private:
    void ShowOffer(Node& row, const BoostItem& offer, const char* what);
    void UseUp(Node& row);
    Routine DelayQuit();

    void BuyItemDamageOnclick();
    void BuyItemHealthOnclick();
    void GetItemOnclick();
    void CloseOnclick();

    Ref<Node> m_itemDamage;
    Ref<Node> m_itemHealth;

    BoostDamageItem m_damage;
    BoostHealthItem m_health;
    int m_count = 0;  ///< Offers shown and not yet used.
};

}  // namespace grove
