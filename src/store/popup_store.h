#pragma once

#include "engine/scene/component.h"

#include <any>
#include <optional>

namespace grove {

class CountingLabel;
class Image;
class Label;
class ScrollView;
class Toggle;

/// The skin store: its five tabs, the two arrows that scroll them, and the coin counter.
class PopupStore final : public Component {
public:
    void Describe(Fields& fields) override;

    /// What the next opening does in place of showing the combo tab. Set it before the popup is shown.
    void OnCallBack(Callback<> callback) { onCallBack = std::move(callback); }
    /// A `RescueSkinInfo` shows that skin's card and a `bool` the coin tab. Anything else is ignored.
    void ShowTabSkinNow(const std::any& data);

private:
    enum class DirectionArrow { None, Right, Left };

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    Routine Open();

    void TabPackageOnclick(Toggle& toggle);
    void TabComboSkinsOnclick(Toggle& toggle);
    void TabCowSkinOnclick(Toggle& toggle);
    void TabPigSkinOnclick(Toggle& toggle);
    void TabChickSkinOnclick(Toggle& toggle);
    void NextRightPointDown() { PressArrow(DirectionArrow::Right); }
    void NextLeftPointDown() { PressArrow(DirectionArrow::Left); }
    void EndActionPointUp();
    void CloseOnclick();

    void PressArrow(DirectionArrow direction);
    /// The normalized position of the row at which the next card, that way from `from`, stands where the first card
    /// stands at the start; the end of the row when there is none.
    float NextCardPlace(float from, DirectionArrow direction) const;
    void SwitchTab(const Toggle& toggle, Label& text, Node& tab);
    /// Greys the arrow that can scroll no further.
    void UpdateArrows();
    void UpdateNoticeDots();
    void OnNotEnoughMoney();
    Routine BlinkCoins();

    Ref<Toggle> m_togglePackage, m_toggleComboSkins, m_toggleCowSkins, m_togglePigSkins, m_toggleChickSkins;
    Ref<Node> m_tabPackage, m_tabComboSkins, m_tabCowSkins, m_tabPigSkins, m_tabChickSkin;
    Ref<Node> m_notiTabCowSkins, m_notiTabPigSkins, m_notiTabChickSkin;
    Ref<Label> m_textPackage, m_textComboSkins, m_textCowSkins, m_textPigSkins, m_textChickSkins;
    Ref<CountingLabel> m_textCoin;
    Ref<ScrollView> m_scrollComboSkin, m_scrollCowSkin, m_scrollPigSkin, m_scrollChickSkin;
    Ref<Image> m_arrowLeft, m_arrowRight;
    Color m_activeColor;
    Color m_deactiveColor;

    Callback<> onCallBack;
    Ref<ScrollView> m_currentScrollRect;
    RoutineHandle m_blink;
    bool m_isOpenStore = false;  ///< Just opened: the next switch of tabs is silent.
    DirectionArrow m_directionArrow = DirectionArrow::None;
    /// The next card's place when the arrow was pressed. Let go before the row has got there, the press was a click,
    /// and the row glides the rest of the way; later, it was a hold, and the row stops where it is.
    std::optional<float> m_clickTarget;
};

}  // namespace grove
