#pragma once

#include "store/store_card.h"

namespace grove {

/// The card of a combo: one skin for each hero, bought or won together.
class StoreComboSkinItem final : public StoreCard {
public:
    void Describe(Fields& fields) override;

    void Init(const StoreComboSkinConfig& config);
    void Refesh() override;

private:
    const StoreSkinConfig& Entry() const override { return m_config; }
    int SkinOf(PlayerType hero) const;
    bool IsWorn() const;
    void ShowIcon(PlayerType hero, bool isCardCombo);
    void ShowButtons();
    /// Makes the combo and its three skins owned.
    void Grant(int price);
    void CountVideo();

    void BuyCoinOnclick();
    void GetOnclick();
    void WatchAdsOnclick();
    void SelectOnclick();
    void TryOnclick();

    Ref<Rig> m_iconCow;
    Ref<Rig> m_iconPig;
    Ref<Rig> m_iconChick;
    Ref<Label> m_textCollectionCard;
    Ref<Label> m_textTotalWatch;
    Ref<Node> m_buttonWatchAds;

    StoreComboSkinConfig m_config;
};

}  // namespace grove
