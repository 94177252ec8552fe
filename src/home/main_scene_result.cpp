/*
 * Shows how the last level went and decides what follows it. OnUpdateLevelResult sets up the
 * panels: without a result the plain menu, after an adventure also its popup, and otherwise the
 * complete or fail panel, with the result kept in m_levelResult. ShowLevelComplete then starts the
 * earned popups, or the room editor, or the win effect straight away. While m_levelResult is set,
 * the coin counter leaves the level's coins out, so it has to be reset once the effect has begun.
 */
#include "home/main_scene.h"

#include <fmt/format.h>

#include "core/game_constant.h"
#include "core/game_utils.h"
#include "core/loader_config.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "core/sound_manager.h"
#include "core/ui/counting_label.h"
#include "core/ui/show_after.h"
#include "engine/base/log.h"
#include "engine/rig/rig.h"
#include "engine/ui/label.h"
#include "home/ball_ui.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

#include <algorithm>

namespace grove {
namespace {

constexpr float POPUP_DELAY = 0.5f;

// Children of the complete panel
constexpr const char* FREE_REWARD = "button-x2-reward";
constexpr const char* VIDEO_REWARD = "button-x2-reward-ads";
constexpr const char* NO_THANKS = "text-nothanks";

void PlayHomeMusic() {
    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_HOME, true, true);
}

/// The win has freed the caged chick already when its goal was reached.
PopupType PopupForAdventureWin(const LevelResult& result) {
    // A win has already moved mapLevelAdventure on, so the adventure just won is one below it. If
    // no data exists for that number, the player gets the selection popup.
    const AdventureConfig* won =
        LoaderConfig::Instance().GetAdventureData(std::to_string(MainModel::mapLevelAdventure - 1));
    if (!won) return PopupType::SelectAdventure;
    if (result.freedSkin) return PopupType::SpecialSkinAdventure;
    return MainModel::OwnsSkin(won->skin, PlayerType::Chick) ? PopupType::WinAdventure : PopupType::PrisonAdventure;
}

void ShowAdventureResult(const LevelResult& result) {
    const bool won = result.isComplete;
    // After a loss the current adventure is selected for another try; after a win none is, marked
    // by -1.
    MainModel::selectLevel = won ? -1 : MainModel::mapLevelAdventure;
    MainController::OpenPopup(won ? PopupForAdventureWin(result) : PopupType::SelectAdventure, false);
}

bool EarnsCardSkins(int wonLevel) {
    const int sinceFirst = wonLevel - RemoteConfig::levelShowCardSkin;
    const int period = RemoteConfig::levelCountShowCardSkin;
    // With a first level of 5 and a period of 3, wins at 5, 8 and 11 qualify. The period is
    // checked before the remainder is taken, so zero turns the offer off instead of dividing by
    // zero.
    return sinceFirst >= 0 && period >= 1 && sinceFirst % period == 0;
}

bool OpensSpecialShop(int levelIndex) {
    const auto& levels = RemoteConfig::levelsSpecialShop;
    // Levels are configured as text and must match exactly: "7" matches index 7, "07" does not.
    return std::ranges::find(levels, std::to_string(levelIndex)) != levels.end();
}

Routine OpenAfterDelay(PopupType type) {
    // Popups scheduled together wait side by side, not in turn, so they are all requested after
    // about the same half second.
    co_await Seconds(POPUP_DELAY);
    MainController::OpenPopup(type, true);
}

/// Asks sooner than the others, and so comes first.
Routine ScheduleShowUnlockCardSkin() {
    co_await NextFrame();
    MainController::OpenPopup(PopupType::UnlockCardSkin, true);
}

Routine ScheduleShowUnlockSkin() {
    return OpenAfterDelay(PopupType::UnlockSkin);
}

Routine ScheduleShowUnlockComboSkin() {
    return OpenAfterDelay(PopupType::RescueComboSkins);
}

Routine ScheduleShowTreasure() {
    return OpenAfterDelay(PopupType::Treasure);
}

Routine ScheduleShowDailyReward() {
    return OpenAfterDelay(PopupType::DailyReward);
}

Routine ScheduleShowRateUs() {
    return OpenAfterDelay(PopupType::RateUs);
}

Routine ScheduleShowLuckySpin() {
    return OpenAfterDelay(PopupType::LuckySpin);
}

Routine ScheduleShowSpecialShop() {
    return OpenAfterDelay(PopupType::Shop);
}

}  // namespace

void MainScene::OnUpdateLevelResult(std::optional<LevelResult> result) {
    StartRoutine(IDelayInitBossInfo(MainModel::mapLevel));
    m_textLevel->GetNode().Parent()->SetActive(true);
    if (InAdventure()) Log::Debug("[DEBUG] - ModePlay Adventure");
    if (InAdventure() || !result) {
        // Adventures start from the plain menu too; the coin counter set there is then corrected
        // below.
        DefaultUIMainScene(MainModel::mapLevel);
        if (!result) return;
        // Coins that the win paid come to the counter as its popup shows them.
        m_textCoin->Show(MainModel::totalCoin - result->chickFreeCoins);
        ShowAdventureResult(*result);
        return;
    }

    m_levelResult = result;
    // A win has already advanced mapLevel: winning with 8 shows "LEVEL 7", while failing at 8
    // shows "LEVEL 8". A win that leads to level 1 was the tutorial.
    const int played = result->isComplete ? result->mapLevel - 1 : result->mapLevel;
    m_textLevel->SetText(played == 0 ? "TUTORIAL" : fmt::format("LEVEL {}", played));
    m_textCoin->Show(result->oldCoin);
    // Stays hidden after a win until OnResetUi, so that the reward offer is answered first.
    m_buttonPlay->SetActive(false);
    m_objComplete->SetActive(result->isComplete);
    m_objFail->SetActive(!result->isComplete);
    if (result->isComplete) return;
    for (const PlayerType hero : HEROES) CharacterOf(hero).Get<BallUi>()->SetAnimation("sad");
}

void MainScene::DefaultUIMainScene(int level) {
    // Marks the room editor as needing no offer, since this visit does not follow a normal level.
    m_showDecor = true;
    PlayHomeMusic();
    m_textLevel->SetText(level == 0 ? "Tutorial" : fmt::format("Level {}", level));
    m_objComplete->SetActive(false);
    m_objFail->SetActive(false);
    m_buttonPlay->SetActive(true);
    m_textCoin->Show(MainModel::totalCoin);
}

void MainScene::ShowLevelFail() {
    SoundManager::PlaySound(GameConstant::AUDIO_GAMEOVER);
    // The home music waits so that the game over sound can be heard first.
    StartRoutine(SchedulePlaySoundBG(3.5f));
}

// Takes the result by value, so it stays valid when m_levelResult is reset at the end, even if the
// caller passed that very member.
void MainScene::ShowLevelComplete(LevelResult result) {
    SoundManager::PlaySound(GameConstant::AUDIO_VICTORY);
    const bool hasPopups = SchedulePopups(result);
    // True just after the configured level is won, as mapLevel has moved on by then: a setting of
    // 10 matches at 11.
    if (MainModel::mapLevel == RemoteConfig::levelShowModeAdventure + 1) StartRoutine(ScheduleShowSelectAdventure());
    StartRoutine(SchedulePlaySoundBG(4));

    // After popups or the room editor, the win effect comes from OnShow.
    if (hasPopups) return;
    if (IsDecorDue()) {
        // Set before the editor opens, so it is offered once in a visit.
        m_showDecor = true;
        StartRoutine(ScheduleShowDecor());
        return;
    }
    ShowEffectWin(result);
    // The coins land later than this, after their scatter. With the result still set, OnUpdateCoin
    // would subtract them again and the counter would stop short of the balance.
    m_levelResult.reset();
}

bool MainScene::SchedulePopups(const LevelResult& result) {
    bool any = false;
    // Starts the routine and records that a popup is coming, which makes ShowLevelComplete hold
    // back the win effect.
    const auto schedule = [&](Routine popup) {
        StartRoutine(std::move(popup));
        any = true;
    };
    const int won = result.mapLevel - 1;
    // Skin 0 counts as an unlock here, whereas the combo check below needs a level above zero.
    if (MainModel::GetUnlockRescueSkin().skin >= 0) schedule(ScheduleShowUnlockSkin());
    if (EarnsCardSkins(won) && MainModel::LacksCardSkin()) schedule(ScheduleShowUnlockCardSkin());
    if (MainModel::GetUnlockRescueComboSkin().levelUnlock > 0) schedule(ScheduleShowUnlockComboSkin());
    if (MainModel::keyQuantity > 0) schedule(ScheduleShowTreasure());
    if (won == RemoteConfig::levelShowDailyReward) schedule(ScheduleShowDailyReward());
    if (won == RemoteConfig::levelShowPopupRateUs) {
        if (RemoteConfig::isShowInAppReview) {
            // Bypasses schedule on purpose of the return value: the review does not count as a
            // popup, so by itself it does not delay the win effect.
            StartRoutine(ScheduleShowInAppReview());
        } else {
            schedule(ScheduleShowRateUs());
        }
    }
    if (won == RemoteConfig::levelShowLuckySpin) schedule(ScheduleShowLuckySpin());
    if (OpensSpecialShop(result.realMapLevel)) schedule(ScheduleShowSpecialShop());
    return any;
}

Routine MainScene::ScheduleShowInAppReview() {
    co_await NextFrame();
    MainController::RateUs();
}

Routine MainScene::ScheduleShowSelectAdventure() {
    co_await NextFrame();
    m_buttonSelectAdventure->SetActive(true);
    m_handleTutorialAdventure->SetActive(true);
}

Routine MainScene::ScheduleShowDecor() {
    co_await Seconds(POPUP_DELAY);
    EditThemeOnclick();
}

Routine MainScene::SchedulePlaySoundBG(float seconds) {
    co_await Seconds(seconds);
    PlayHomeMusic();
}

Routine MainScene::ScheduleShowNoThanks() {
    // The setting is in milliseconds. Dividing by 1000.0 keeps the fraction, so 2500 gives 2.5
    // seconds and not 2.
    return ShowAfter(m_objComplete->FindChild(NO_THANKS), RemoteConfig::timeDelayNothanks / 1000.0);
}

void MainScene::ShowEffectWin(const LevelResult& result) {
    m_effectWin->SetActive(true);

    // With a setting of 5, mapLevel 5 still gets the free offer and 6 needs the video.
    const bool needsVideo = result.mapLevel > RemoteConfig::levelShowX2Reward;
    const bool isTutorial = result.mapLevel < 2;
    Node& freeReward = *m_objComplete->FindChild(FREE_REWARD);
    m_objComplete->FindChild(VIDEO_REWARD)->SetActive(needsVideo);
    freeReward.SetActive(!needsVideo && result.coin > 0);
    freeReward.FindChild("hand")->SetActive(isTutorial);
    // A free offer in the tutorial has no way to decline; the hand points at it instead.
    if (needsVideo || !isTutorial) m_nothankTimer = StartRoutine(ScheduleShowNoThanks());
    // With nothing to double there is nothing to decline either, and the way on is the play button.
    if (!needsVideo && result.coin <= 0) OnResetUi();

    Node& reward = *m_objComplete->FindChild("level-reward");
    reward.SetActive(true);
    reward.FindChild("text-level-value")
        ->Get<Label>()
        ->SetText(GameUtils::CoinToString(result.coin * GameConstant::COIN_RATIO));
    // The label shows the full reward, while the rain limits its number of pictures.
    StartRoutine(CreateCompleteCoin(result.coin));
}

void MainScene::X2FreeLevelRewardOnclick() {
    SoundManager::PlayClick();
    MainController::X2LevelReward();
}

void MainScene::X2LevelRewardOnclick() {
    SoundManager::PlayClick();
    // The doubling is passed as the video's callback, whereas the free button calls it directly.
    AdsManager::Instance->ShowVideoReward({this, MainController::X2LevelReward});
    TrackingManager::WatchAdsX2Reward();
}

void MainScene::OnResetUi() {
    // Stopped before the offers are hidden, or the pending routine would bring the decline text
    // back.
    m_nothankTimer.Stop();
    for (const char* offer : {NO_THANKS, FREE_REWARD, VIDEO_REWARD}) m_objComplete->FindChild(offer)->SetActive(false);
    m_buttonPlay->SetActive(true);
}

}  // namespace grove
