/*
 * Runs the room's editor, from opening it to leaving it. Clicking a slot's button sets
 * m_currentItem and rebuilds the list of choices; clicking a choice goes through Preview, which
 * changes m_selected and the room but saves nothing. SelectDecoOnclick saves the preview, and
 * OnUnlock, reached by a purchase or by unlockThemeEvent, unlocks it first. Leaving refills
 * m_selected from the saved choices, so previews that were not applied disappear. The Refresh
 * methods derive the marks and buttons from this state and have to run after it changes.
 */
#include "home/theme_ui.h"

#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "core/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

#include <algorithm>

namespace grove {
namespace {

constexpr float SLIDE_SECONDS = 0.5f;
constexpr float SWAP_SECONDS = 0.1f;  ///< For the old choice to fold away, and again for the new one to unfold.
constexpr const char* TUTORIAL_CHOICE = "Rem1";

// One tween serves both directions, and the arrow is flipped upside down while the panel is
// hidden.
void Slide(const Tween& tween, Node& arrow, bool show) {
    arrow.SetLocalScale({1, show ? 1.f : -1.f});
    show ? tween.PlayForward() : tween.PlayBackward();
}

}  // namespace

void ThemeUI::OnShow(bool show) {
    m_container->SetActive(show);
    if (!show) {
        MainController::ShowMainUI();
        return;
    }
    // Both flags must be false here, because the two calls below return at once when a flag
    // already has the wanted value.
    m_isShowPanelItems = m_isShowPanelDetail = false;
    ShowDetailPanel(true);
    ShowItemPanel(true);
    ResetSelectedData();
    // The slot edited last time stays current; the first opening starts with the curtains.
    if (!m_currentItem) m_currentItem = Named(m_items, ITEM_CURTAINS);
    StartRoutine(DelayStart());
}

Routine ThemeUI::DelayStart() {
    co_await Frames(3);
    // OnShow has just put the applied choices back into m_selected, so there is no difference for
    // a notice to report.
    m_notice->SetActive(false);
    m_handTutorial->SetActive(false);
    RefreshItems();
    HideItemNotices();
    BuildChoices();
    ResetDecoObjects();

    co_await Frames(3);
    // With levelShowDecor at 5, the tutorial is due at mapLevel 6, as long as it is not marked as
    // done.
    const bool due = MainModel::mapLevel == RemoteConfig::levelShowDecor + 1 && !MainModel::tutorialDecor();
    const Node* entry = m_itemsDetailContent->FindChild(TUTORIAL_CHOICE);
    // The entry is missing when the list belongs to a slot without this choice. The tutorial is
    // then not marked as done and remains due.
    if (!due || !entry) co_return;
    ItemDetailOnclick(*entry->Get<Button>());
    MainModel::UpdateTutorialDecor(true);
    m_handTutorial->SetActive(true);
}

void ThemeUI::ExitOnclick() {
    SoundManager::PlayClick();
    // While m_exit holds a running exit, a further click starts no second one.
    if (!m_exit) m_exit = StartRoutine(DelayExit());
}

Routine ThemeUI::DelayExit() {
    // An open panel needs the 0.5 seconds of its slide before OnShow(false) hides the container.
    if (m_isShowPanelItems || m_isShowPanelDetail) {
        ShowItemPanel(false);
        ShowDetailPanel(false);
        co_await Seconds(SLIDE_SECONDS);
    } else {
        co_await NextFrame();
    }
    // Drops what was previewed but not applied, then redraws the room before the main screen
    // returns.
    ResetSelectedData();
    ResetDecoObjects();
    HideItemNotices();
    OnShow(false);
}

void ThemeUI::ShowItemOnclick() {
    SoundManager::PlayClick();
    ShowItemPanel(!m_isShowPanelItems);
}

void ThemeUI::ShowPanelDetailOnclick() {
    SoundManager::PlayClick();
    ShowDetailPanel(!m_isShowPanelDetail);
}

void ThemeUI::ShowItemPanel(bool show) {
    // std::exchange stores the new state and returns the old one; if they are equal, there is
    // nothing to slide.
    if (std::exchange(m_isShowPanelItems, show) == show) return;
    // The flag starts as false, so the first call to get here shows the panel. The tween is thus
    // made while the panel is still at its hidden offset, and it is kept to be played backward
    // later.
    if (!m_tweenItems) m_tweenItems = Tweens::OffsetX(*m_panelItems, 0, SLIDE_SECONDS).Keep();
    Slide(m_tweenItems, *m_showItemArrow, show);
}

void ThemeUI::ShowDetailPanel(bool show) {
    if (std::exchange(m_isShowPanelDetail, show) == show) return;
    if (!m_tweenItemsDetail) m_tweenItemsDetail = Tweens::OffsetY(*m_panelItemsDetail, 0, SLIDE_SECONDS).Keep();
    Slide(m_tweenItemsDetail, *m_showItemDetailArrow, show);
}

void ThemeUI::ItemOnclick(Button& item) {
    SoundManager::PlayClick();
    if (m_currentItem.Get() == &item.GetNode()) return;
    ShowDetailPanel(true);
    // Must precede the two refreshes, which read the current slot from it. A preview in the slot
    // just left stays in m_selected.
    m_currentItem = item.GetNode();
    RefreshItems();
    BuildChoices();
    Tweens::ShakeScale(*GetDecoObject(CurrentSlot()), 1, 0.2f);
}

void ThemeUI::BuildChoices() {
    for (Node& entry : m_itemsDetailContent->Children()) {
        // The button for the empty choice lives among the entries and is not rebuilt.
        if (&entry != m_buttonNothing.Get()) entry.Destroy();
    }
    m_currentItemsDetail.clear();

    const std::string& slot = CurrentSlot();
    // These two slots have a default and may not stand empty.
    m_buttonNothing->SetActive(slot != ITEM_WALL && slot != ITEM_BED);
    // PreviewedInfo returns pointers into this copy, so they do not outlive the next BuildChoices.
    m_decoInfoSelected = PricesOf(slot);
    if (const Node* pattern = Named(m_itemsTemplate, slot)) {
        for (const SpriteRef sprite : SpritesOf(slot)) {
            Node& entry = Instantiate(*pattern, m_itemsDetailContent.Get());
            // The name carries the choice: ItemDetailOnclick reads it back from the clicked entry.
            entry.name = ChoiceOf(sprite);
            entry.SetActive(true);
            // "Image", or the curtains' "Image-left" and "Image-right".
            entry.FindChild("window")->ForEach<Image>([sprite](Image& image) { image.SetSprite(sprite); });
            m_currentItemsDetail[entry.name] = entry.FindChild("check");
        }
    }
    RefreshChecks();
    RefreshControl();
}

void ThemeUI::ItemDetailOnclick(Button& entry) {
    SoundManager::PlayClick();
    Preview(entry.GetNode().name);
}

void ThemeUI::NoneOnclick() {
    SoundManager::PlayClick();
    Preview("");
}

void ThemeUI::Preview(const std::string& choice) {
    // A copy, because the callback below runs 0.1 seconds later, when another slot may already be
    // current.
    const std::string slot = CurrentSlot();
    m_selected[slot] = choice;
    RefreshChecks();
    const auto unfold = [this, slot, choice] {
        InitDecoObject(slot, choice, false);
        Tweens::ScaleY(*GetDecoObject(slot), 1, SWAP_SECONDS);
    };
    // The sprite is swapped at height 0, between folding and unfolding, so the change takes 0.2
    // seconds in all.
    Tweens::ScaleY(*GetDecoObject(slot), 0, SWAP_SECONDS).OnComplete({this, unfold});
    RefreshNotices();
    RefreshControl();
}

void ThemeUI::SelectDecoOnclick() {
    SoundManager::PlayClick();
    SaveCurrentDecoData(CurrentSlot(), m_selected.at(CurrentSlot()));
    m_control->FindChild("button-select")->SetActive(false);
    // Compares with the saved choice, so it has to follow the save.
    RefreshNotices();
}

void ThemeUI::OnUnlock() {
    if (!m_currentItem) return;
    UnlockDeco(CurrentSlot(), m_selected.at(CurrentSlot()));
    // RefreshControl shows the select button again for the unlocked choice, and SelectDecoOnclick
    // then hides it because the choice is applied. In the reverse order the button would stay
    // visible.
    RefreshControl();
    SelectDecoOnclick();
}

void ThemeUI::GetDecoOnclick() {
    SoundManager::PlayClick();
    const auto pay = [] {
        MainController::UnlockTheme();
        TrackingManager::WatchAdsDecor();
    };
    AdsManager::Instance->ShowVideoReward({this, pay});
    TrackingManager::GetAdsTheme(CurrentSlot(), m_selected.at(CurrentSlot()));
}

void ThemeUI::BuyDecoOnclick() {
    SoundManager::PlayClick();
    const DecoInfo* info = PreviewedInfo();
    if (!info || MainModel::totalCoin < info->price) return;
    const int price = info->price;
    // Groups the payment with the saves of the unlocked list and the applied choice, each of which
    // asks for a flush of its own.
    platform::Prefs().InOneFlush([&] {
        MainController::UpdateCoin(-price);
        OnUnlock();
    });
    m_handTutorial->SetActive(false);
    TrackingManager::BuyTheme(CurrentSlot(), info->sprite_name);
}

// Null also when the previewed choice is not in the price list, which means that it is free.
const DecoInfo* ThemeUI::PreviewedInfo() const {
    if (!m_currentItem) return nullptr;
    const auto found = std::ranges::find(m_decoInfoSelected, m_selected.at(CurrentSlot()), &DecoInfo::sprite_name);
    return found == m_decoInfoSelected.end() ? nullptr : &*found;
}

void ThemeUI::RefreshChecks() {
    const std::string& previewed = m_selected.at(CurrentSlot());
    m_buttonNothing->FindChild("check")->SetActive(previewed.empty());
    for (const auto& [choice, check] : m_currentItemsDetail) check->SetActive(choice == previewed);
}

void ThemeUI::RefreshItems() {
    for (const Ref<Node>& item : m_items) item->Get<Image>()->SetAlpha(item == m_currentItem ? 1 : 0.5f);
}

void ThemeUI::RefreshNotices() {
    const auto differs = [this](std::string_view slot) {
        return m_selected.find(slot)->second != GetCurrentDecoData(slot);
    };
    // A preview changes the current slot alone, so the other buttons' notices are still right; the
    // common notice has to look at all slots.
    m_currentItem->FindChild("notice")->SetActive(differs(CurrentSlot()));
    m_notice->SetActive(std::ranges::any_of(SLOTS, differs));
}

void ThemeUI::HideItemNotices() {
    for (const Ref<Node>& item : m_items) item->FindChild("notice")->SetActive(false);
}

void ThemeUI::RefreshControl() {
    const DecoInfo* info = PreviewedInfo();
    // A locked choice priced 200 shows both the get and the buy button, the latter usable from 200
    // coins. At price 0 the get button stands alone.
    const bool locked = info && !IsUnlocked(CurrentSlot(), info->sprite_name);
    m_control->FindChild("button-select")->SetActive(!locked);
    m_control->FindChild("button-get")->SetActive(locked);

    Node& buy = *m_control->FindChild("button-buy");
    buy.SetActive(locked && info->price > 0);
    // Past this point info is not null, because locked implies it.
    if (!locked) return;
    buy.Get<Button>()->SetInteractable(MainModel::totalCoin >= info->price);
    buy.FindChild("text")->Get<Label>()->SetText(GameUtils::CoinToString(info->price));
}

}  // namespace grove
