#pragma once

#include "core/store_config.h"
#include "engine/scene/component.h"

namespace grove {

class Button;
class Image;
class Label;
class Rig;

/// What the cards of single skins and of combos share. A card keeps no state of the game: `Refesh` reads it anew.
class StoreCard : public Component {
public:
    void Describe(Fields& fields) override;

    /// The skin's number, or the combo's.
    int Skin() const { return Entry().skin; }
    virtual void Refesh() = 0;
    /// Highlights it, or takes the highlight away.
    virtual void ActiveSelectItem(bool active);

protected:
    virtual const StoreSkinConfig& Entry() const = 0;
    virtual void SelectItemOnclick();

    /// The price, the card's colours and the title of the skin that `icon` wears. A sealed card is grey and empty.
    void ShowFace(const Rig& icon, bool sealed);
    void ShowLevelLock(bool shown);
    /// False, and the player is told so, when the coins are short.
    bool CheckPrice() const;
    /// The click of a video button, and its video.
    static void AskForVideo(Callback<> pay);

    Ref<Node> m_boardProgress;
    Ref<Node> m_check;
    Ref<Node> m_buttonSelect;
    Ref<Node> m_buttonBuy;
    Ref<Node> m_buttonGet;
    bool m_isChoose = false;

private:
    Ref<Label> m_textTitle;
    Ref<Label> m_textPrice;
    Ref<Node> m_textLevelUnlock;
    Ref<Image> m_colorBackground;
    Ref<Image> m_colorBox;
    Ref<Image> m_colorShadow;
    Ref<Button> m_buttonSelectItem;  ///< The card's body.
    Ref<Node> m_outlineCardSkin;
};

}  // namespace grove
