/*
 * Runs one haystack of the lucky panel, from the click to the revealed prize. A click opens it at
 * once while it is free, or after a video, and Open reports the pick through MainController. On
 * onUpdateLuckyReward the picked haystack fades and then reveals, while the others lose their free
 * turn. The prize is set from outside through UpdateInfo, which has to happen before UpdateUI
 * reveals it.
 */
#include "level/lucky/lucky_item.h"

#include "core/game_constant.h"
#include "core/main_controller.h"
#include "core/sound_manager.h"
#include "engine/rig/rig.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "level/lucky/card_lucky_item.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

namespace grove {
namespace {

void GrowTo(Node& node, float scale) {
    node.SetActive(true);
    node.SetLocalScale(0);
    Tweens::Scale(node, scale, 0.35f).SetEase(Ease::Linear);
}

}  // namespace

GROVE_COMPONENT(LuckyItem);

void LuckyItem::Describe(Fields& fields) {
    fields.Require("m_objects", m_objects);
    fields.Require("m_reward", m_reward);
    fields.Require("m_cardItem", m_cardItem);
    fields.Require("m_textReward", m_textReward);
    fields.Require("m_iconAds", m_iconAds);
    fields.Require("m_fireWorkEffect", m_fireWorkEffect);
    fields.Require("m_sprites", m_sprites);
    fields.Handler("GetLuckyRewardOnclick", &LuckyItem::GetLuckyRewardOnclick);
    fields.Handler("OnPointerEnter", &LuckyItem::OnPointerEnter);
    fields.Handler("OnPointerExit", &LuckyItem::OnPointerExit);
}

void LuckyItem::Verify() {
    // UpdateUI uses the reward as an index here: Coin is 0 and Heart is 1, so the order of the
    // sprites matters too.
    RefuseIf(m_sprites.size() != 2, "m_sprites needs the coins and the heart");
    RefuseIf(!Get<Button>(), "needs a Button");
    RefuseIf(!m_objects->Get<Rig>(), "m_objects needs a Rig");
    RefuseIf(!m_cardItem->Get<CardLuckyItem>(), "m_cardItem needs a CardLuckyItem");
    m_objects->Get<Rig>()->RequireClips({"idle", "hit", "dead"});
}

void LuckyItem::OnCreate() {
    m_buttonItem = Get<Button>();
    m_skeletonHayCock = m_objects->Get<Rig>();
    m_skeletonHayCock->completed.Add(this, [this](const RigEntry& entry) {
        // Only the end of "hit" leads back to idle. After "dead" the haystack must not stand up
        // again.
        if (entry.Name() == "hit") IdleHayCock();
    });
}

void LuckyItem::OnEnable() {
    MainController::onUpdateLuckyReward.Add(this, &LuckyItem::OnUpdateLuckyReward);
    // Also finishes a reveal that the closing of the panel cut short.
    UpdateUI();
}

void LuckyItem::OnDisable() {
    MainController::onUpdateLuckyReward.Remove(this);
}

void LuckyItem::OnPointerEnter() {
    if (m_stateButton != State::FreeTime) return;
    // Working makes IsFreeToShake false, so the panel's regular shake skips the haystack under the
    // pointer.
    m_stateButton = State::Working;
    HitHayCock();
}

void LuckyItem::OnPointerExit() {
    if (m_stateButton == State::Working) m_stateButton = State::FreeTime;
}

void LuckyItem::HitHayCock() {
    m_skeletonHayCock->Play("hit");
}

void LuckyItem::IdleHayCock() {
    m_skeletonHayCock->Play("idle");
}

void LuckyItem::GetLuckyRewardOnclick() {
    if (m_opened) return;
    m_stateButton = State::Done;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (isFree) {
        Open();
        return;
    }
    const auto watched = [this] {
        // m_opened stays false until a video is reported, so a second click can ask for another.
        // Only the first to come back opens the haystack.
        if (m_opened) return;
        Open();
        TrackingManager::WatchAdLuckyReward();
        TrackingManager::DetailAdLuckyReward(std::to_string(index));
    };
    AdsManager::Instance->ShowVideoReward({this, watched});
}

void LuckyItem::Open() {
    m_opened = true;
    MainController::ClaimLuckyReward(this);
}

void LuckyItem::OnUpdateLuckyReward(LuckyItem* picked) {
    if (picked == this) {
        m_buttonItem->SetInteractable(false);
        // The reveal waits for the fade, so it doesn't matter whether the panel, which hears the
        // same event, sets the prize before or after this call.
        StartRoutine(IEWaitClaim(0.3f));
    } else {
        isFree = false;
        UpdateUI();
    }
}

Routine LuckyItem::IEWaitClaim(float seconds) {
    m_skeletonHayCock->Play("dead");
    Tweens::Tint(*m_skeletonHayCock, {1, 1, 1, 0}, seconds);
    co_await Seconds(seconds);
    isFree = false;
    UpdateUI();
}

// The card shows the skin held in m_luckyReward, so UpdateInfo must have run before this.
void LuckyItem::CollectionCard() {
    SoundManager::PlaySound(GameConstant::AUDIO_CHEER);
    m_fireWorkEffect->SetPosition(Position());
    m_fireWorkEffect->SetActive(true);
    m_cardItem->SetActive(true);
    m_cardItem->SetLocalScale(0);
    m_cardLuckyItem = m_cardItem->Get<CardLuckyItem>();
    m_cardLuckyItem->Init(m_luckyReward.cardSkin);
    m_cardLuckyItem->UpdateCardSkinProgress();
}

void LuckyItem::UpdateUI() {
    const bool card = m_luckyReward.reward == LuckyReward::CardSkin;
    m_objects->SetActive(!m_opened);
    m_reward->GetNode().SetActive(m_opened && !card);
    m_textReward->GetNode().SetActive(m_opened && !card);
    m_iconAds->SetActive(!isFree && !m_opened);
    // The exchange marks the reward as revealed and returns the old isClaim, so the part below
    // runs once. For a closed haystack the first test ends the line and isClaim stays false.
    if (!m_opened || std::exchange(isClaim, true)) return;

    if (card) {
        GrowTo(*m_cardItem, 0.85f);
    } else {
        m_reward->SetSprite(m_sprites[static_cast<size_t>(m_luckyReward.reward)]);
        m_textReward->SetText("+" + std::to_string(m_luckyReward.quality));
        GrowTo(m_reward->GetNode(), 1);
    }
}

}  // namespace grove
