/*
 * Shows the coins of a won level and offers the same amount again for a video. OnCreate takes over
 * what the win has already paid and shows the balance without it; IShowWin then pays only if that
 * falls short of the reward. From there on the balance label follows updateCoinEvent: CollectCoin
 * announces the balance while the coins fly, and OnUpdateCoin counts up to it.
 */
#include "popups/adventure/popup_win_adventure.h"

#include "core/game_extension.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "core/ui/counting_label.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"

#include <utility>

namespace grove {
namespace {

constexpr const char* COIN_CLIP = "Coin_MoveIn";
constexpr float BUTTON_SECONDS = 0.35f;

void GrowIn(Node& button) {
    button.SetActive(true);
    button.SetLocalScale(0);
    // The button is active but has no size during the delay, so it appears 0.3 seconds after the
    // call and is full grown after 0.65.
    Tweens::Scale(button, 1, BUTTON_SECONDS).SetDelay(0.3f);
}

void SlideTo(Node& button, float x) {
    Tweens::LocalMoveX(button, x, BUTTON_SECONDS).SetEase(Ease::Linear);
}

}  // namespace

GROVE_COMPONENT(PopupWinAdventure);

void PopupWinAdventure::Describe(Fields& fields) {
    fields.Require("m_skeletalChick", m_skeletalChick);
    fields.Require("m_boardCoins", m_boardCoins);
    fields.Require("m_textCoin", m_textCoin);
    fields.Require("m_textButtonNext", m_textButtonNext);
    fields.Require("m_buttonReward", m_buttonReward);
    fields.Require("m_buttonNext", m_buttonNext);
    fields.Require("m_coins", m_coins);
    fields.Require("m_textBoardCoin", m_textBoardCoin);
    fields.Handler("GetX2RewardOnclick", &PopupWinAdventure::GetX2RewardOnclick);
    fields.Handler("NextLevelOnClick", &PopupWinAdventure::NextLevelOnClick);
}

void PopupWinAdventure::Verify() {
    // CollectCoin plays this clip by name, so a rig without it is to be found in verification and
    // not in the middle of the show.
    m_coins->RequireClips({COIN_CLIP});
}

void PopupWinAdventure::OnCreate() {
    m_boardCoins->SetActive(false);
    m_buttonReward->SetActive(false);
    m_buttonNext->SetActive(false);
    GameExtension::SetSkin(*m_skeletalChick, MainModel::currentSkinChick());
    // Has to be read before IShowWin moves the button to the middle, since the slide at the end of
    // the show returns to this x.
    m_basePosX2Reward = m_buttonReward->LocalPosition();
    m_textButtonNext->SetText(LeaveResultText());
    // The win paid the coins already: the board shows the balance before them, and counts up as they come.
    if (MainModel::levelResult) m_prepaid = std::exchange(MainModel::levelResult->chickFreeCoins, 0);
    // With a balance of 1500 of which the win paid 500, the board starts at 1000. The exchange
    // above also clears the amount in the level result, so it is taken over only once.
    m_textBoardCoin->Show(MainModel::totalCoin - m_prepaid);
}

void PopupWinAdventure::OnEnable() {
    MainController::updateCoinEvent.Add(this, &PopupWinAdventure::OnUpdateCoin);
}

void PopupWinAdventure::OnStart() {
    StartRoutine(IShowWin());
}

void PopupWinAdventure::OnDisable() {
    MainController::updateCoinEvent.Remove(this);
}

Routine PopupWinAdventure::IShowWin() {
    co_await Seconds(2);
    m_boardCoins->SetActive(true);
    // If 500 was prepaid against a reward of 500, the coins are only shown; if nothing was, they
    // are paid now. The exchange leaves 0 behind, as the prepayment covers this first reward and
    // not the one for the video.
    const bool paid = std::exchange(m_prepaid, 0) >= m_reward;
    PayReward(!paid);
    m_textCoin->CountTo(m_reward);

    co_await Seconds(1);
    // The video button first stands alone in the middle. It moves aside 2.6 seconds later, when
    // the next button starts to grow.
    m_buttonReward->SetLocalPosition({0, m_basePosX2Reward.y});
    GrowIn(*m_buttonReward);

    co_await Seconds(2.6f);
    SlideTo(*m_buttonReward, m_basePosX2Reward.x);
    GrowIn(*m_buttonNext);
}

void PopupWinAdventure::PayReward(bool pays) {
    MainController::BonusCoin(m_reward, pays);
    StartRoutine(CollectCoin());
}

Routine PopupWinAdventure::CollectCoin() {
    m_coins->GetNode().SetActive(true);
    m_coins->Play(COIN_CLIP);
    co_await Seconds(1);
    // The coins are paid already. This announces the new balance as the first of them land.
    MainController::UpdateCoin(0);
    // The node must stay active until the clip ends. It is then hidden again, and a reward for a
    // video can play the same coins anew.
    co_await While([this] { return m_coins->Current().IsPlaying(); });
    m_coins->GetNode().SetActive(false);
}

void PopupWinAdventure::OnUpdateCoin(int total) {
    m_textBoardCoin->CountTo(total);
}

void PopupWinAdventure::GetX2RewardOnclick() {
    SoundManager::PlayClick();
    // Runs only if the ads manager calls it back. Until then both buttons stay as they are;
    // afterwards the offer is gone and the next button takes the middle.
    const auto pay = [this] {
        PayReward(true);
        m_buttonReward->SetActive(false);
        SlideTo(*m_buttonNext, 0);
    };
    AdsManager::Instance->ShowVideoReward({this, pay});
}

void PopupWinAdventure::NextLevelOnClick() {
    SoundManager::PlayClick();
    LeaveResult(PopupType::WinAdventure);
}

}  // namespace grove
