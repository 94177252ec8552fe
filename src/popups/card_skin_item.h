#pragma once

#include "core/enums.h"
#include "core/main_model.h"
#include "core/store_config.h"
#include "engine/scene/component.h"

#include <vector>

namespace grove {

class Image;
class Label;
class Rig;

/// One dealt card: a cow or pig skin, and how many of that skin's collection cards it is worth.
class CardSkinItem final : public Component {
public:
    /// The cards at the first places of a deal are free; the others need a video.
    static constexpr int FREE_CARDS = 2;

    void Describe(Fields& fields) override;

    /// Draws a skin that the player lacks for the place `index`, of that hero while it lacks one, and shows it.
    void Init(int index, PlayerType type);
    /// Adds its worth to the player's collection.
    void UpdateCardSkinProgress();

    /// How many copies fly to the store.
    int CardReward() const { return cardSkinAdded / 2; }
    void InitCards();
    /// Sends off one of the copies that `InitCards` made, starting at `scale`.
    void CollectionCardSkin(Vec2 storePos, float scale);

    PlayerType playerType = PlayerType::Cow;
    int cardSkinAdded = 0;

private:
    static constexpr int M_TOTAL_COLLECTION_CARD_FREE = 5;
    static constexpr int M_TOTAL_COLLECTION_CARD_AD = 10;

    /// Sets `playerType` to the hero that the card goes to.
    const StoreSkinConfig& GetCardSkin(PlayerType type);
    MainModel::SkinGift RandomCardSkin(PlayerType type) const;
    void Refesh();
    Routine IStart();

    Ref<Rig> m_iconCow;
    Ref<Rig> m_iconPig;
    Ref<Label> m_textCard;
    Ref<Image> m_boxBackGround;
    Ref<Image> m_boxBorder;
    Ref<Node> m_iconAds;
    Ref<Node> m_border;
    Ref<Node> m_borderVip;
    Ref<Node> m_hotTag;
    Ref<Node> m_parent;  ///< Of the flying copies.

    std::vector<Ref<Node>> m_cardRewards;  ///< The copies that have yet to fly.
    StoreSkinConfig m_config;
    bool m_isAdsCardSkin = false;
};

}  // namespace grove
