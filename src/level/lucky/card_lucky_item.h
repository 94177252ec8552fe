#pragma once

#include "core/store_config.h"
#include "engine/scene/component.h"
#include "level/lucky/lucky_reward.h"

namespace grove {

class Image;
class Label;
class Rig;

/// The skin card found in a haystack.
class CardLuckyItem final : public Component {
public:
    static constexpr int M_TOTAL_COLLECTION_CARD_FREE = 5;  ///< The pieces that it gives.

    void Describe(Fields& fields) override;

    void Init(CardSkin card);
    void Refesh();
    void UpdateCardSkinProgress();

    PlayerType playerType = PlayerType::Cow;

private:
    Routine IStart();

    Ref<Rig> m_iconCow;
    Ref<Rig> m_iconPig;
    Ref<Label> m_textCard;
    Ref<Image> m_boxBackGround;
    Ref<Image> m_boxBorder;
    Ref<Node> m_border;
    Ref<Node> m_borderVip;
    Ref<Node> m_hotTag;

    StoreSkinConfig m_config;
    bool m_isAdsCardSkin = false;  ///< Only a look.
};

}  // namespace grove
