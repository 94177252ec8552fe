/*
 * Draws a random skin card for an item, shows it, adds its cards to the player's progress and
 * flies copies of it to a target. Init draws the card and starts IStart, which sets the look and
 * the amount that UpdateCardSkinProgress later adds. InitCards has to run before
 * CollectionCardSkin, which uses up one of its copies per call.
 */
#include "popups/card_skin_item.h"

#include "core/game_constant.h"
#include "core/game_extension.h"
#include "core/loader_config.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/base/random.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <algorithm>

namespace grove {
namespace {

/// A skin that needs this many cards or more gets them in the larger amount.
constexpr int LARGE_COLLECTION = 40;
constexpr float LIFT_OFF_SECONDS = 0.5f;
constexpr Vec2 FIRST_LEG{-1, 1};
constexpr float ARRIVAL_SCALE = 0.1f;

}  // namespace

GROVE_COMPONENT(CardSkinItem);

void CardSkinItem::Describe(Fields& fields) {
    fields.Require("m_iconCow", m_iconCow);
    fields.Require("m_iconPig", m_iconPig);
    fields.Require("m_textCard", m_textCard);
    fields.Require("m_boxBackGround", m_boxBackGround);
    fields.Require("m_boxBorder", m_boxBorder);
    fields.Require("m_iconAds", m_iconAds);
    fields.Require("m_border", m_border);
    fields.Require("m_borderVip", m_borderVip);
    fields.Require("m_hotTag", m_hotTag);
    fields.Require("m_parent", m_parent);
}

void CardSkinItem::Init(int index, PlayerType type) {
    // Set before the draw, because RandomCardSkin picks from the video skins or the free ones by
    // this flag.
    m_isAdsCardSkin = index >= FREE_CARDS;
    playerType = type;
    m_config = GetCardSkin(type);
    Refesh();
}

const StoreSkinConfig& CardSkinItem::GetCardSkin(PlayerType type) {
    const MainModel::SkinGift card = RandomCardSkin(type);
    // The card decides the hero, whatever type was asked for. The configuration, the icon and the
    // progress must all use the card's hero, or they would refer to different skins.
    playerType = card.hero;
    return MainModel::GetSkinConfig(card.skin, card.hero);
}

MainModel::SkinGift CardSkinItem::RandomCardSkin(PlayerType type) const {
    if (const auto card = MainModel::DrawCardSkin(type, m_isAdsCardSkin)) return *card;
    // No cards are dealt once the player has every card skin; should they be, they add to a skin already won.
    using namespace GameConstant;
    // Any type but Pig is treated as Cow, in the lists picked from as well as in the hero
    // returned.
    const bool pig = type == PlayerType::Pig;
    const auto& forVideo = pig ? M_AD_PIG_SKIN : M_AD_COW_SKIN;
    const auto& forFree = pig ? M_FREE_PIG_SKIN : M_FREE_COW_SKIN;
    return {pig ? PlayerType::Pig : PlayerType::Cow, Random::Pick(m_isAdsCardSkin ? forVideo : forFree)};
}

void CardSkinItem::Refesh() {
    // An earlier IStart may still be in its wait of three frames and would then run on beside the
    // new one.
    StopAllRoutines();
    StartRoutine(IStart());
}

Routine CardSkinItem::IStart() {
    // Depends on the size of the collection, not on whether this item costs a video: a skin that
    // needs 39 cards gets the smaller amount, one that needs 40 the larger.
    cardSkinAdded =
        m_config.collection_card >= LARGE_COLLECTION ? M_TOTAL_COLLECTION_CARD_AD : M_TOTAL_COLLECTION_CARD_FREE;
    m_iconCow->GetNode().SetActive(playerType == PlayerType::Cow);
    m_iconPig->GetNode().SetActive(playerType == PlayerType::Pig);
    for (const Ref<Node>& mark : {m_iconAds, m_borderVip, m_hotTag}) mark->SetActive(m_isAdsCardSkin);
    m_border->SetActive(!m_isAdsCardSkin);

    // A colour of 0 means none, and the box then keeps the pictures it has. So does a free item,
    // whatever its colour.
    if (m_isAdsCardSkin && m_config.color_background != 0) {
        // Packing refuses a catalogue with a colour that has no pictures.
        const BackGroundSkinsData& colour =
            *LoaderConfig::Instance().GetBackGroundSkin(static_cast<ColorBackGroundType>(m_config.color_background));
        m_boxBackGround->GetNode().SetActive(true);
        m_boxBackGround->SetSprite(colour.BackGround);
        m_boxBorder->SetSprite(colour.Box);
    }
    m_textCard->SetText("+" + std::to_string(cardSkinAdded));

    co_await Frames(3);
    GameExtension::SetSkin(playerType == PlayerType::Pig ? *m_iconPig : *m_iconCow, m_config.skin);
}

void CardSkinItem::UpdateCardSkinProgress() {
    // The new total is stored, not the difference: 12 cards with 5 added are saved as 17. The
    // notice is updated after that.
    const int count = MainModel::GetCardSkinProgress(m_config.skin, playerType) + cardSkinAdded;
    MainModel::SetCardSkinProgress(m_config.skin, count, playerType);
    MainModel::UpdateNoticeCardSkin({playerType, m_config.skin});
    MainController::UpdateUINoti();
}

void CardSkinItem::InitCards() {
    for (int i = 0; i < CardReward(); ++i) {
        Node& copy = Instantiate(GetNode(), m_parent.Get());
        copy.SetPosition(Position());
        // Keeps the copy invisible on top of the original until CollectionCardSkin gives it a
        // size.
        copy.SetLocalScale(0);
        // Cloning the node clones this component too. Without it the copy is a mere picture that
        // cannot deal or book cards of its own.
        copy.Get<CardSkinItem>()->Remove();
        copy.FindChild("card-count")->Destroy();
        m_cardRewards.emplace_back(&copy);
    }
}

void CardSkinItem::CollectionCardSkin(Vec2 storePos, float scale) {
    // Needs a copy left over from InitCards, since back() on an empty vector is undefined.
    // CardReward() copies allow that many calls.
    Node& copy = *m_cardRewards.back();
    m_cardRewards.pop_back();
    const float seconds = 1 + Random::Value();

    copy.SetLocalScale(scale);
    Tweens::Scale(copy, 1, LIFT_OFF_SECONDS).SetEase(Ease::Linear);
    // Shrinking ends after 1.5 seconds at the latest. If Random::Value gives 0.8, the flight lasts
    // 1.8 seconds and its last 0.3 are flown at the final size.
    Tweens::Scale(copy, ARRIVAL_SCALE, std::min(seconds, 1.5f)).SetDelay(LIFT_OFF_SECONDS).SetEase(Ease::Linear);
    // The path starts when the copy has reached full size, and its first point is relative to
    // where the copy stands now. The copy has already left m_cardRewards, so it is destroyed here
    // on arrival.
    Tweens::Path(copy, {copy.Position() + FIRST_LEG, storePos}, seconds)
        .SetDelay(LIFT_OFF_SECONDS)
        .SetEase(Ease::InCubic)
        .OnComplete({&copy, [&copy] { copy.Destroy(); }});
}

}  // namespace grove
