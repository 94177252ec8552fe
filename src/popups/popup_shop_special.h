#pragma once

#include "core/enums.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

#include <string>

namespace grove {

class Button;
class Image;
class Label;

/// Three offers, drawn at each opening: a skin for a video, coins for a video, and hearts for coins.
class PopupShopSpecial final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// One that the hero lacks, else one of another hero; `MainModel::NO_SKIN` once the player has every skin.
    void GetRandomSkin();
    void OnUpdateCoin(int total);

    void Item1Onclick();
    void Item2Onclick();
    void Item3Onclick();
    void BackOnclick();

    Ref<Label> m_textTotalCoin;
    Ref<Image> m_iconItem1;
    Ref<Label> m_textItem2;
    Ref<Label> m_priceItem3;
    Ref<Button> m_buttonItem1;
    Ref<Node> m_iconButtonItem1;   ///< The video sign, hidden while the skin offer is sold out.
    Ref<Label> m_textButtonItem1;  ///< Its words, "SOLD OUT" while it is.
    Ref<Button> m_buttonItem2;
    Ref<Button> m_buttonItem3;

    SpriteRef m_soldOut;       ///< The icon's own picture, a wrapped gift.
    std::string m_offerWords;  ///< The skin button's own words.
    int m_skin = 0;            ///< `MainModel::NO_SKIN`: the skin offer is sold out.
    PlayerType m_skinType = PlayerType::Cow;
    int m_coin = 0;
    int m_heartPrice = 0;
};

}  // namespace grove
