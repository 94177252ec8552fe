#pragma once

#include "store/store_card.h"

namespace grove {

/// The card of one skin in a hero's tab of the store.
class StoreSkinItem final : public StoreCard {
public:
    void Describe(Fields& fields) override;

    void Init(const StoreSkinConfig& config);
    void Refesh() override;
    /// Either way the skin's card notice has now been seen.
    void ActiveSelectItem(bool active) override;
    /// False while the skin is still caged in an adventure.
    bool UnlockAdventure() const { return m_unlockAdventure; }

private:
    void Verify() override;
    const StoreSkinConfig& Entry() const override { return m_config; }

    void ShowButtons(bool owned, bool worn, int cardSkinProgress);
    void ShowCollection(bool owned, int cardSkinProgress);
    /// Darkens that share of the figure's height, from the top down.
    void MaskIcon(float share);
    void ShowNoticeDot();
    Routine PulseRevealText(Ref<Node> text);

    void BuyCoinOnclick();
    void TryOnclick();
    void GetOnclick();
    void RevealCardSkinOnClick();
    void SelectOnclick();
    void SelectItemOnclick() override;
    void DirectionToModeAdventureOnclick();

    PlayerType m_playerType = PlayerType::Cow;
    Ref<Rig> m_icon;  ///< Its child "mask" clips a dark copy of the figure.
    Ref<Label> m_textUnlockAllSkin;
    Ref<Label> m_textUnlockAdventure;
    Ref<Node> m_buttonRevealCardSkin;
    Ref<Node> m_buttonTry;
    Ref<Node> m_buttonAdventure;
    Ref<Node> m_noticeCardSkin;
    Ref<Node> m_fireworkEffect;

    StoreSkinConfig m_config;
    bool m_unlockAdventure = true;
};

}  // namespace grove
