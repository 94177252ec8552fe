/*
 * Draws the prizes when the panel is created and hands them out in the order of the picks,
 * whichever haystack is opened. For each pick OnSwapRewardItem writes the next prize into the
 * haystack, and OnRewardItem later pays out what the haystack holds, so the first has to come
 * before the second. Until then a timer shakes the haystacks that are at rest. The panel closes by
 * its button or once every prize has been revealed.
 */
#include "level/lucky/panel_lucky_reward.h"

#include <optional>

#include "core/game_constant.h"
#include "core/game_extension.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "core/sound_manager.h"
#include "level/game_controller.h"
#include "level/lucky/lucky_item.h"
#include "services/ads/ads_manager.h"

namespace grove {
namespace {

int DrawAmount(LuckyReward reward) {
    // A draw of 2 gives 200 coins. A card has no amount, so it gets 0.
    if (reward == LuckyReward::Coin) return 100 * Random::Range(1, 4);
    return reward == LuckyReward::Heart ? Random::Range(1, 3) : 0;
}

void Close() {
    GameController::ShowPanelLuckyRewardIngame(false);
}

}  // namespace

GROVE_COMPONENT(PanelLuckyReward);

void PanelLuckyReward::Describe(Fields& fields) {
    fields.Require("m_content", m_content);
    fields.Require("m_item", m_item);
    fields.Require("m_buttonButton", m_buttonButton);
    fields.Require("m_textHint", m_textHint);
    fields.Handler("CloseOnclick", &PanelLuckyReward::CloseOnclick);
}

void PanelLuckyReward::OnCreate() {
    using enum LuckyReward;
    m_luckyRewards = {Coin, Coin, CardSkin, Heart};
    GameExtension::Shuffle(m_luckyRewards);
    if (!MainModel::firstUseLuckyReward()) {
        // The first pick of a new player is always coins: the first Coin changes places with the
        // front. {Heart, CardSkin, Coin, Coin} finds index 2 and becomes {Coin, CardSkin, Heart,
        // Coin}.
        const auto coins = std::ranges::find(m_luckyRewards, Coin) - m_luckyRewards.begin();
        GameExtension::Swap(m_luckyRewards, 0, static_cast<int>(coins));
    }
    // The amounts are drawn after the order is final, so that both lists match index by index.
    for (const LuckyReward reward : m_luckyRewards) m_rewardItems.push_back(DrawAmount(reward));
}

void PanelLuckyReward::OnEnable() {
    MainController::onUpdateLuckyReward.Add(this, &PanelLuckyReward::OnSwapRewardItem);
    MainController::onClaimLuckyReward.Add(this, &PanelLuckyReward::OnRewardItem);
}

void PanelLuckyReward::OnDisable() {
    MainController::onUpdateLuckyReward.Remove(this);
    MainController::onClaimLuckyReward.Remove(this);
    m_shakeTimer.Kill();
}

void PanelLuckyReward::OnStart() {
    m_buttonButton->SetActive(false);
    m_content->DestroyChildren();
    // Each haystack uses up one entry of m_luckyRewards, which holds four, so the total must not
    // go above that.
    for (int i = 0; i < GameConstant::TOTAL_ITEM_LUCKY_REWARD; ++i) {
        Node& item = Instantiate(*m_item, m_content);
        item.name = "item-" + std::to_string(i);
        item.SetActive(true);
        m_luckyItems.emplace_back(item.Get<LuckyItem>());
    }
    // The callback stands before the interval, so the first shake comes at once and the next ones
    // 3 seconds apart.
    m_shakeTimer = Tweens::Sequence(this)
                       .AppendCallback({this, &PanelLuckyReward::PlayAnimation})
                       .AppendInterval(3)
                       .SetLoops(Tween::FOREVER);
}

void PanelLuckyReward::PlayAnimation() {
    StartRoutine(IEWaitHit(0.2f));
}

Routine PanelLuckyReward::IEWaitHit(float gap) {
    for (const Ref<LuckyItem>& item : m_luckyItems) {
        co_await Seconds(gap);
        // The state is read after the wait, so a haystack that was touched or clicked during the
        // wave is left alone.
        if (item->IsFreeToShake()) item->HitHayCock();
    }
}

std::optional<CardSkin> PanelLuckyReward::DrawCard() {
    const bool cow = Random::Range(0, 2) == 0;
    const bool forVideos = Random::Range(0, 2) == 0;
    const auto card = MainModel::DrawCardSkin(cow ? PlayerType::Cow : PlayerType::Pig, forVideos);
    if (!card) return std::nullopt;
    return CardSkin{card->hero, card->skin};
}

void PanelLuckyReward::OnSwapRewardItem(LuckyItem* item) {
    const auto pick = static_cast<size_t>(m_count++);
    InfoLuckyReward info{.reward = m_luckyRewards[pick], .quality = m_rewardItems[pick]};
    if (info.reward == LuckyReward::CardSkin) {
        // The skin is drawn at the moment of the pick, not with the other prizes, so it goes by
        // what the player owns now.
        if (const std::optional<CardSkin> card = DrawCard()) {
            info.cardSkin = *card;
        } else {
            // The player has every card skin: the haystack holds coins instead, and shows them.
            info = {.reward = LuckyReward::Coin, .quality = MainModel::SKIN_STAND_IN_COINS};
        }
    }
    item->UpdateInfo(info);
    m_buttonButton->SetActive(true);
    m_textHint->SetText("Watch a video to open another haystack.");
    // OnCreate has already read this flag, so setting it affects only panels created later.
    if (!MainModel::firstUseLuckyReward()) MainModel::UpdateFirstUseLuckyReward(true);
}

void PanelLuckyReward::OnRewardItem(LuckyItem* item) {
    item->index = m_countReward++;
    const InfoLuckyReward& info = item->Info();
    if (info.reward == LuckyReward::Coin) {
        GameController::BonusCoins(info.quality, item->Position());
    } else if (info.reward == LuckyReward::Heart) {
        GameController::BonusHearts(info.quality, item->Position());
    } else {
        item->CollectionCard();
    }
    StartRoutine(IWaitClose());
}

Routine PanelLuckyReward::IWaitClose() {
    co_await Seconds(2);
    // Each payment starts its own wait. A check that still finds a haystack unrevealed does
    // nothing and leaves the closing to a later one.
    if (std::ranges::all_of(m_luckyItems, [](const Ref<LuckyItem>& item) { return item->isClaim; })) Close();
}

void PanelLuckyReward::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Stops a pending IWaitClose, which could otherwise close the panel a second time.
    StopAllRoutines();
    if (RemoteConfig::activeInterPopupBack) {
        AdsManager::Instance->ShowInterstitial("popup_back", {this, Close});
    } else {
        Close();
    }
}

}  // namespace grove
