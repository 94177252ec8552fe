#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

namespace grove {

class Button;
class Image;
class Label;

/// Three offers, drawn at each opening: a skin for a video, coins for a video, and hearts for coins.
class PopupShopSpecial final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// One that the hero does not own, or the default skin when it owns them all.
    static int GetRandomSkin(PlayerType hero);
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
    Ref<Button> m_buttonItem2;
    Ref<Button> m_buttonItem3;

    int m_skin = 0;
    PlayerType m_skinType = PlayerType::Cow;
    int m_coin = 0;
    int m_heartPrice = 0;
};

}  // namespace grove
