#pragma once

#include "engine/scene/component.h"

#include <any>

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
    void NextRightPointDown() { m_directionArrow = m_arrowTapped = DirectionArrow::Right; }
    void NextLeftPointDown() { m_directionArrow = m_arrowTapped = DirectionArrow::Left; }
    void EndActionPointUp() { m_directionArrow = DirectionArrow::None; }
    void CloseOnclick();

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
    /// Pressed since the last frame, so that a tap let go within the frame still scrolls.
    DirectionArrow m_arrowTapped = DirectionArrow::None;
};

}  // namespace grove
