#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace grove {

class CardSkinItem;
class Widget;

/// Deals four skin cards: the first two can be claimed for free, all four for a video.
class PopupUnlockCardSkin final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    static constexpr int MAX_CARD_SKIN_ITEM = 4;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Deal();
    /// Credits all the cards but the last `limit`.
    void UnlockCard(int limit);
    Routine ICollectionCardSkin(Ref<CardSkinItem> card);
    static Routine IClosePopup();

    void ClaimCardSkin();
    void ClaimCardSkinAds();

    Ref<Node> m_content;
    Ref<Node> m_item;
    Ref<Node> m_buttonGetFree;
    Ref<Node> m_buttonGetAds;
    Ref<Widget> m_buttonStore;  ///< Outside the panel, which has no size yet when the button's place is noted.

    std::vector<Ref<CardSkinItem>> m_cardItems;
    Vec2 m_positionStore;
};

}  // namespace grove
