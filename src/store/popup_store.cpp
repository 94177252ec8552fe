/*
 * Runs the store popup from opening to closing. `OnEnable` hooks up the controller's events and
 * starts `Open`, which picks the first tab; tab changes then go through `SwitchTab`, which sets
 * the row that the arrows act on. An arrow press fills `m_directionArrow` and `m_clickTarget`,
 * `OnUpdate` scrolls while the direction is set, and the release decides between stopping and
 * gliding on to the next card. `OnDisable` takes the controller's events off again.
 */
#include "store/popup_store.h"

#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "core/ui/counting_label.h"
#include "core/vibration_extension.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "store/store_tabs.h"

namespace grove {
namespace {

// A held arrow crosses the whole list in two seconds, however many cards it has.
constexpr float ARROW_SPEED = 0.5f;  ///< Of the whole list, a second.
// Positions run from 0 to 1 and may stop a hair short of either end, so the arrows grey out within
// a hundredth of it.
constexpr float NEAR_START = 0.01f;
constexpr float NEAR_END = 0.99f;
constexpr int BLINKS = 3;
constexpr double BLINK_SECONDS = 0.1;

}  // namespace

GROVE_COMPONENT(PopupStore);

void PopupStore::Describe(Fields& fields) {
    fields.Require("m_togglePackage", m_togglePackage);
    fields.Require("m_toggleComboSkins", m_toggleComboSkins);
    fields.Require("m_toggleCowSkins", m_toggleCowSkins);
    fields.Require("m_togglePigSkins", m_togglePigSkins);
    fields.Require("m_toggleChickSkins", m_toggleChickSkins);
    fields.Require("m_tabPackage", m_tabPackage);
    fields.Require("m_tabComboSkins", m_tabComboSkins);
    fields.Require("m_tabCowSkins", m_tabCowSkins);
    fields.Require("m_tabPigSkins", m_tabPigSkins);
    fields.Require("m_tabChickSkin", m_tabChickSkin);
    fields.Require("m_notiTabCowSkins", m_notiTabCowSkins);
    fields.Require("m_notiTabPigSkins", m_notiTabPigSkins);
    fields.Require("m_notiTabChickSkin", m_notiTabChickSkin);
    fields.Require("m_textPackage", m_textPackage);
    fields.Require("m_textComboSkins", m_textComboSkins);
    fields.Require("m_textCowSkins", m_textCowSkins);
    fields.Require("m_textPigSkins", m_textPigSkins);
    fields.Require("m_textChickSkins", m_textChickSkins);
    fields.Require("m_textCoin", m_textCoin);
    fields.Require("m_scrollComboSkin", m_scrollComboSkin);
    fields.Require("m_scrollCowSkin", m_scrollCowSkin);
    fields.Require("m_scrollPigSkin", m_scrollPigSkin);
    fields.Require("m_scrollChickSkin", m_scrollChickSkin);
    fields.Require("m_arrowLeft", m_arrowLeft);
    fields.Require("m_arrowRight", m_arrowRight);
    fields.Add("m_activeColor", m_activeColor);
    fields.Add("m_deactiveColor", m_deactiveColor);
    fields.Handler("TabPackageOnclick", &PopupStore::TabPackageOnclick);
    fields.Handler("TabComboSkinsOnclick", &PopupStore::TabComboSkinsOnclick);
    fields.Handler("TabCowSkinOnclick", &PopupStore::TabCowSkinOnclick);
    fields.Handler("TabPigSkinOnclick", &PopupStore::TabPigSkinOnclick);
    fields.Handler("TabChickSkinOnclick", &PopupStore::TabChickSkinOnclick);
    fields.Handler("NextRightPointDown", &PopupStore::NextRightPointDown);
    fields.Handler("NextLeftPointDown", &PopupStore::NextLeftPointDown);
    fields.Handler("EndActionPointUp", &PopupStore::EndActionPointUp);
    fields.Handler("CloseOnclick", &PopupStore::CloseOnclick);
}

// Every event added here must be removed in `OnDisable`, with `this` as the key; otherwise a
// closed store would go on reacting, or react twice once reopened.
void PopupStore::OnEnable() {
    MainController::updateCoinEvent.Add(this, [this](int total) { m_textCoin->CountTo(total); });
    // The event's own number is ignored: the counter runs to the total, which is read from the
    // model when the event fires.
    MainController::bonusCoinEvent.Add(this, [this](int) { m_textCoin->CountTo(MainModel::totalCoin); });
    MainController::updateUiNotiEvent.Add(this, &PopupStore::UpdateNoticeDots);
    MainController::onNotEnoughMoneyEvent.Add(this, &PopupStore::OnNotEnoughMoney);

    // Closing may have cut a blink short.
    m_textCoin->Get<Label>()->SetColor({1, 1, 1});
    m_textCoin->Show(MainModel::totalCoin);
    MainController::UpdateCoin(0);
    StartRoutine(Open());
}

// `OnDisable` leaves these handlers in place. They keep the arrows' grey in step with the row,
// whatever moves it.
void PopupStore::OnStart() {
    for (const auto& scroll : {m_scrollComboSkin, m_scrollCowSkin, m_scrollPigSkin, m_scrollChickSkin}) {
        scroll->scrolled.Add(this, &PopupStore::UpdateArrows);
    }
}

void PopupStore::OnUpdate() {
    if (!m_currentScrollRect || m_directionArrow == DirectionArrow::None) return;
    // Scaling by the frame time keeps the speed equal at any frame rate: a frame of 0.02 s moves
    // the row by 0.01.
    const float step = (m_directionArrow == DirectionArrow::Right ? ARROW_SPEED : -ARROW_SPEED) * Time::Delta();
    m_currentScrollRect->SetNormalizedPosition(m_currentScrollRect->NormalizedPosition() + step);
}

void PopupStore::PressArrow(DirectionArrow direction) {
    m_directionArrow = direction;
    m_clickTarget.reset();
    // From where a click before this one is taking the row, so that two quick clicks move it two cards.
    if (m_currentScrollRect) m_clickTarget = NextCardPlace(m_currentScrollRect->Destination(), direction);
}

// Both fields are emptied as they are read, so scrolling stops and a second release does nothing.
// Say the press set a target of 0.30 to the right: let go at 0.22, the row glides on to 0.30; let
// go at 0.40, it stays there.
void PopupStore::EndActionPointUp() {
    const DirectionArrow direction = std::exchange(m_directionArrow, DirectionArrow::None);
    const std::optional<float> target = std::exchange(m_clickTarget, std::nullopt);
    if (!m_currentScrollRect || !target) return;
    const float position = m_currentScrollRect->NormalizedPosition();
    const bool shortOfAHold = direction == DirectionArrow::Right ? position < *target : position > *target;
    if (shortOfAHold) m_currentScrollRect->GlideTo(*target);
}

// Works in canvas units and converts back at the end. With a range of 1000 and cards starting
// every 220 units, 0.3 means a travel of 300: the next place to the right is 440, giving 0.44, and
// to the left 220, giving 0.22.
float PopupStore::NextCardPlace(float from, DirectionArrow direction) const {
    const ScrollView& row = *m_currentScrollRect;
    const float range = row.Range();
    // The row has no room to scroll, and the division below would have a zero or negative divisor.
    if (range <= 0) return from;
    // Canvas units; a place closer than this counts as where the row is.
    constexpr float NEAR_PLACE = 1;
    const float travel = from * range;
    const bool right = direction == DirectionArrow::Right;
    // Starts at the far end in the chosen direction, which stands if no card qualifies. To the
    // right it is also a cap: a last card at 1100 in a range of 1000 still gives 1000.
    float next = right ? range : 0;
    std::optional<float> firstStart;
    for (const Node& child : row.Content().GetNode().Children()) {
        const Widget* card = child.Get<Widget>();
        if (!child.IsActive() || !card) continue;
        // Half the width is taken off to get from the card's middle to its left edge, which
        // presumes a position measured at the centre.
        const float start = child.LocalPosition().x - card->Size().x / 2;
        // The first active card has no earlier start to compare with and so gets place 0. Inactive
        // children are skipped before this, so a hidden one cannot become the reference.
        const float place = start - firstStart.value_or(start);
        if (!firstStart) firstStart = start;
        if (right && place > travel + NEAR_PLACE) next = std::min(next, place);
        if (!right && place < travel - NEAR_PLACE) next = std::max(next, place);
    }
    return Clamp01(next / range);
}

void PopupStore::OnDisable() {
    MainController::updateCoinEvent.Remove(this);
    MainController::bonusCoinEvent.Remove(this);
    MainController::updateUiNotiEvent.Remove(this);
    MainController::onNotEnoughMoneyEvent.Remove(this);
}

Routine PopupStore::Open() {
    // A press cut off by closing would otherwise still be scrolling the row now.
    m_directionArrow = DirectionArrow::None;
    m_clickTarget.reset();
    UpdateNoticeDots();
    co_await Frames(2);
    // Set just before the first tab is chosen, so that `SwitchTab` does not play a click for it.
    m_isOpenStore = true;
    if (onCallBack) {
        onCallBack();
    } else {
        m_toggleComboSkins->SetOn(true);
    }
}

// The pointer form of `any_cast` yields null for another type instead of throwing, which is what
// lets the types be tried in turn.
void PopupStore::ShowTabSkinNow(const std::any& data) {
    if (const auto* info = std::any_cast<RescueSkinInfo>(&data)) {
        const PlayerType hero = info->skinType;
        Toggle& toggle = *ForHero(hero, m_toggleCowSkins, m_togglePigSkins, m_toggleChickSkins);
        Node& tab = *ForHero(hero, m_tabCowSkins, m_tabPigSkins, m_tabChickSkin);
        // The order matters: `SwitchTab` ignores a toggle that is off, and the tab has to be
        // active and laid out before `SnapTo` looks for a card's place.
        toggle.SetOn(true);
        SwitchTab(toggle, *ForHero(hero, m_textCowSkins, m_textPigSkins, m_textChickSkins), tab);
        StoreHeroTab& cards = *tab.Get<StoreHeroTab>();
        cards.SnapTo(cards.FindIdItem(info->skin));
    } else if (std::any_cast<bool>(&data)) {
        m_togglePackage->SetOn(true);
        TabPackageOnclick(*m_togglePackage);
    }
}

void PopupStore::TabPackageOnclick(Toggle& toggle) {
    SwitchTab(toggle, *m_textPackage, *m_tabPackage);
}

void PopupStore::TabComboSkinsOnclick(Toggle& toggle) {
    SwitchTab(toggle, *m_textComboSkins, *m_tabComboSkins);
}

void PopupStore::TabCowSkinOnclick(Toggle& toggle) {
    SwitchTab(toggle, *m_textCowSkins, *m_tabCowSkins);
}

void PopupStore::TabPigSkinOnclick(Toggle& toggle) {
    SwitchTab(toggle, *m_textPigSkins, *m_tabPigSkins);
}

void PopupStore::TabChickSkinOnclick(Toggle& toggle) {
    SwitchTab(toggle, *m_textChickSkins, *m_tabChickSkin);
}

void PopupStore::CloseOnclick() {
    SoundManager::PlayClick();
    MainController::ClosePopup(PopupType::Store, true);
}

void PopupStore::SwitchTab(const Toggle& toggle, Label& text, Node& tab) {
    // A toggle that has just been switched off is ignored; the one switched on does the work for
    // both.
    if (!toggle.IsOn()) return;
    if (!std::exchange(m_isOpenStore, false)) SoundManager::PlayClick();

    for (const auto& each : {m_textPackage, m_textComboSkins, m_textCowSkins, m_textPigSkins, m_textChickSkins}) {
        each->SetColor(m_deactiveColor);
    }
    for (const auto& each : {m_tabPackage, m_tabComboSkins, m_tabCowSkins, m_tabChickSkin, m_tabPigSkins}) {
        each->SetActive(false);
    }
    text.SetColor(m_activeColor);
    tab.SetActive(true);

    ScrollView* scroll = tab.Get<ScrollView>();
    // A tab without a scroll view hides both arrows and leaves `m_currentScrollRect` on the
    // previous row.
    m_arrowLeft->GetNode().SetActive(scroll != nullptr);
    m_arrowRight->GetNode().SetActive(scroll != nullptr);
    if (!scroll) return;
    // A click on the last row's arrow does not carry over.
    m_clickTarget.reset();
    m_currentScrollRect = scroll;
    // The tab may have been inactive until now, so it is laid out before `UpdateArrows` reads the
    // row's position.
    tab.Get<Widget>()->LayOut();
    UpdateArrows();
}

void PopupStore::UpdateArrows() {
    if (!m_currentScrollRect) return;
    const float position = m_currentScrollRect->NormalizedPosition();
    m_arrowLeft->SetGreyscale(position <= NEAR_START);
    m_arrowRight->SetGreyscale(position >= NEAR_END);
}

void PopupStore::UpdateNoticeDots() {
    for (const PlayerType hero : HEROES) {
        ForHero(hero, m_notiTabCowSkins, m_notiTabPigSkins, m_notiTabChickSkin)
            ->SetActive(MainModel::CheckCollectableCardSkin(hero));
    }
}

void PopupStore::OnNotEnoughMoney() {
    // An older blink left running would turn the text white in the middle of the new one's red.
    m_blink.Stop();
    m_blink = StartRoutine(BlinkCoins());
    VibrationExtension::Vibrate();
}

// Three rounds of 0.1 s red and 0.1 s white take 0.6 s and end on white, the counter's normal
// colour.
Routine PopupStore::BlinkCoins() {
    for (int blink = 0; blink < BLINKS; ++blink) {
        m_textCoin->Get<Label>()->SetColor({1, 0, 0});
        co_await Seconds(BLINK_SECONDS);
        m_textCoin->Get<Label>()->SetColor({1, 1, 1});
        co_await Seconds(BLINK_SECONDS);
    }
}

}  // namespace grove
