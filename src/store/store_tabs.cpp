/*
 * Builds the store's rows of cards and keeps them in step with the game while they are shown.
 * Enabling a tab subscribes it to the store events, throws the old row away and has MakeCards fill
 * a new one; disabling it unsubscribes. Update events redraw the cards, and select events move the
 * single highlight. The hero tabs can also find a skin's card and scroll to it.
 */
#include "store/store_tabs.h"

#include "core/game_constant.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "core/sound_manager.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "services/ads/ads_manager.h"
#include "store/store_combo_skin_item.h"
#include "store/store_skin_item.h"

#include <algorithm>

namespace grove {
namespace {

// Counted from zero, so the ad tile becomes the third in the row.
constexpr int AD_TILE_PLACE = 2;

}  // namespace

GROVE_COMPONENT(StoreTabCowSkins);
GROVE_COMPONENT(StoreTabPigSkins);
GROVE_COMPONENT(StoreTabChickSkins);
GROVE_COMPONENT(StoreTabComboSkins);
GROVE_COMPONENT(TabStorePackages);

void StoreCardTab::Describe(Fields& fields) {
    fields.Require("m_item", m_item);
    fields.Require("m_itemAd", m_itemAd);
    fields.Require("m_content", m_content);
}

void StoreCardTab::OnEnable() {
    MainController::updateStoreSkinEvent.Add(this, &StoreCardTab::OnUpdateStoreSkin);
    MainController::selectStoreSkinEvent.Add(this, &StoreCardTab::OnSelectStoreSkin);

    // The old cards last until the end of the frame, and must take no room in the row meanwhile.
    for (Node& old : m_content->GetNode().Children()) old.SetActive(false);
    m_content->GetNode().DestroyChildren();
    // The list and the highlight refer to the cards just destroyed, so both are emptied before new
    // cards are made.
    m_skinItems.clear();
    m_currentSelect = nullptr;
    MakeCards();
    StartRoutine(AddAdTile());
}

void StoreCardTab::OnDisable() {
    MainController::updateStoreSkinEvent.Remove(this);
    MainController::selectStoreSkinEvent.Remove(this);
}

template <class Card, class Entries>
void StoreCardTab::MakeCardsFor(const Entries& entries) {
    for (const auto& entry : entries) {
        const Ref<Card> card = Instantiate(m_item, &m_content->GetNode()).template Get<Card>();
        // Init gives the card its entry, which has to happen before any event can make the tab
        // call Refesh on it.
        card->Init(entry);
        m_skinItems.emplace_back(card.Get());
    }
}

Routine StoreCardTab::AddAdTile() {
    // By now the old cards are gone. Earlier they would still count as children, and the tile's
    // place would be reckoned among them.
    co_await Frames(3);
    if (RemoteConfig::useAdNative) Instantiate(m_itemAd, &m_content->GetNode()).SetSiblingIndex(AD_TILE_PLACE);
}

void StoreCardTab::OnUpdateStoreSkin(int /*skin*/, PlayerType hero) {
    if (!ShowsSkinsOf(hero)) return;
    // Redraws the whole row, since a change of skin touches the card that loses its check as well
    // as the one that gains it.
    for (const Ref<StoreCard>& card : m_skinItems) card->Refesh();
}

void StoreCardTab::OnSelectStoreSkin(Component* item) {
    const auto found =
        std::ranges::find(m_skinItems, item, [](const Ref<StoreCard>& card) -> Component* { return card.Get(); });
    // The event carries any card, so one that is not in this row is ignored.
    if (found == m_skinItems.end()) return;
    StoreCard& card = **found;
    // A refused card leaves the previous highlight where it was.
    if (!CanHighlight(card) || (m_currentSelect && m_currentSelect->Skin() == card.Skin())) return;

    if (m_currentSelect) m_currentSelect->ActiveSelectItem(false);
    card.ActiveSelectItem(true);
    m_currentSelect = card;
}

void StoreHeroTab::MakeCards() {
    MakeCardsFor<StoreSkinItem>(MainModel::storeConfig.SkinsOf(m_hero));
}

Widget* StoreHeroTab::FindIdItem(int skin) const {
    const auto found = std::ranges::find(m_skinItems, skin, [](const Ref<StoreCard>& card) { return card->Skin(); });
    return found == m_skinItems.end() ? nullptr : (*found)->Get<Widget>();
}

void StoreHeroTab::SnapTo(const Widget* target) {
    if (!target) return;
    // Cards made a moment ago have no final positions until the row is laid out, and the next
    // lines read them.
    Get<Widget>()->LayOut();
    const float cardStart = target->GetNode().LocalPosition().x - target->Size().x / 2;
    // Leaves one spacing before the card: a centre at 500 and a width of 200 start it at 400, and
    // a spacing of 20 gives an offset of -380.
    m_content->SetOffset({m_content->Get<RowLayout>()->Spacing().x - cardStart, m_content->Offset().y});
    ScrollView& scroll = *Get<ScrollView>();
    scroll.SetNormalizedPosition(Clamp01(scroll.NormalizedPosition()));
}

bool StoreTabChickSkins::CanHighlight(const StoreCard& card) const {
    // The cast holds because StoreHeroTab::MakeCards puts nothing but StoreSkinItem cards in this
    // row.
    return static_cast<const StoreSkinItem&>(card).UnlockAdventure();
}

void StoreTabComboSkins::MakeCards() {
    MakeCardsFor<StoreComboSkinItem>(MainModel::storeConfig.combo_skins);
}

void TabStorePackages::Describe(Fields& fields) {
    fields.Handler("OnclickAds", &TabStorePackages::OnclickAds);
}

void TabStorePackages::OnclickAds() {
    SoundManager::PlayClick();
    AdsManager::Instance->ShowVideoReward(
        {this, [] { MainController::BonusCoin(GameConstant::BONUS_COIN_ADS, true); }});
}

}  // namespace grove
