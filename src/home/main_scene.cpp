/*
 * Runs the home screen from the opening of its mask to the departure for a level. OnCreate
 * subscribes to the controller's events, OnStart prepares the buttons and opens the mask, and
 * OnSceneOpened unlocks input and presents the last level's result. Departures go through
 * OnPlayMode, which lets one pass, may show an ad and ends in SceneOut. A level result stays in
 * m_levelResult until OnShow has used it for the win effect.
 */
#include "home/main_scene.h"

#include "core/game_asset_manager.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/remote_config.h"
#include "core/scale_helper.h"
#include "core/sound_manager.h"
#include "core/ui/counting_label.h"
#include "core/ui/iris.h"
#include "core/ui/toast.h"
#include "engine/rig/rig.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "popups/popup_offline_gift.h"
#include "services/ads/ads_manager.h"
#include "services/tracking_manager.h"

namespace grove {

GROVE_COMPONENT(MainScene);

void MainScene::Describe(Fields& fields) {
    fields.Require("m_maskObject", m_maskObject);
    fields.Require("m_lockInput", m_lockInput);
    fields.Require("m_mainPanel", m_mainPanel);
    fields.Require("m_textCoin", m_textCoin);
    fields.Require("m_textHeart", m_textHeart);
    fields.Require("m_characterCow", m_characterCow);
    fields.Require("m_characterPig", m_characterPig);
    fields.Require("m_characterChick", m_characterChick);
    fields.Require("m_objComplete", m_objComplete);
    fields.Require("m_objFail", m_objFail);
    fields.Require("m_buttonPlay", m_buttonPlay);
    fields.Require("m_coinCompletePos", m_coinCompletePos);
    fields.Require("m_coinCompleteHolder", m_coinCompleteHolder);
    fields.Require("m_coinCompleteFinishPos", m_coinCompleteFinishPos);
    fields.Require("m_textLevel", m_textLevel);
    fields.Require("m_textTimeLuckySpin", m_textTimeLuckySpin);
    fields.Require("m_levelProgress", m_levelProgress);
    fields.Require("m_noVideoAds", m_noVideoAds);
    fields.Require("m_bonusHeart", m_bonusHeart);
    fields.Require("m_bonusCoin", m_bonusCoin);
    fields.Require("m_layerEffect", m_layerEffect);
    fields.Require("m_effectWin", m_effectWin);
    fields.Require("m_objectKeys", m_objectKeys);
    fields.Require("m_spriteKeys", m_spriteKeys);
    fields.Require("m_buttonDecor", m_buttonDecor);
    fields.Require("m_spriteLevels", m_spriteLevels);
    fields.Require("m_buttonSelectAdventure", m_buttonSelectAdventure);
    fields.Require("m_handleTutorialAdventure", m_handleTutorialAdventure);
    fields.Require("m_buttonStore", m_buttonStore);
    fields.Require("m_offlineGift", m_offlineGift);

    fields.Handler("PlayOnclick", &MainScene::PlayOnclick);
    fields.Handler("EditThemeOnclick", &MainScene::EditThemeOnclick);
    fields.Handler("X2LevelRewardOnclick", &MainScene::X2LevelRewardOnclick);
    fields.Handler("X2FreeLevelRewardOnclick", &MainScene::X2FreeLevelRewardOnclick);
    fields.Handler("ShopOnclick", &MainScene::ShopOnclick);
    fields.Handler("BuyCoinInShopOnclick", &MainScene::BuyCoinInShopOnclick);
    fields.Handler("DailyRewardOnclick", &MainScene::DailyRewardOnclick);
    fields.Handler("LuckySpinOnclick", &MainScene::LuckySpinOnclick);
    fields.Handler("SelectAdventureOnclick", &MainScene::SelectAdventureOnclick);
    fields.Handler("RankOnclick", &MainScene::RankOnclick);
    fields.Handler("HeartAdsOnclick", &MainScene::HeartAdsOnclick);
    fields.Handler("CoinAdsOnclick", &MainScene::CoinAdsOnclick);
    fields.Handler("SkipLevelOnclick", &MainScene::SkipLevelOnclick);
}

// The mode lives in GameAssetManager, not in this scene, so it has to be set before OnPlayMode
// asks for it.
bool MainScene::InAdventure() {
    return GameAssetManager::api->m_modePlay == ModePlay::Adventure;
}

void MainScene::OnBuild() {
    RefuseIf(m_spriteKeys.size() != 2, "m_spriteKeys is a held key and an empty slot");
    RefuseIf(m_spriteLevels.size() != 3, "m_spriteLevels is a past, the current and a coming level");
}

void MainScene::OnCreate() {
    // Without the config the scene switches itself off before it has subscribed to anything.
    if (!MainController::ConfigLoaded()) {
        SetEnabled(false);
        return;
    }
    MainController::openPopupEvent.Add(this, &MainScene::OnOpenPopup);
    MainController::showMainUIEvent.Add(this, &MainScene::OnShow);
    MainController::updateCoinEvent.Add(this, &MainScene::OnUpdateCoin);
    MainController::changeSkinEvent.Add(this, &MainScene::OnChangeSkin);
    MainController::updateHeartEvent.Add(this, &MainScene::OnUpdateHeart);
    MainController::updateLevelResultEvent.Add(this, &MainScene::OnUpdateLevelResult);
    MainController::noticeEvent.Add(this, &MainScene::OnNotice);
    MainController::bonusHeartEvent.Add(this, &MainScene::OnBonusHeart);
    MainController::bonusCoinEvent.Add(this, &MainScene::OnBonusCoin);
    MainController::resetUiEvent.Add(this, &MainScene::OnResetUi);
    MainController::updateUiNotiEvent.Add(this, &MainScene::OnUpdateNoti);
    MainController::trySkinUIEvent.Add(this, &MainScene::OnTrySkin);
    MainController::updateSpinEvent.Add(this, &MainScene::OnUpdateSpin);
    MainController::updateKeyTreasureEvent.Add(this, &MainScene::OnUpdateKey);
    MainController::loadAdventureEvent.Add(this, &MainScene::OnPlayMode);
    MainController::updateHandleSelectAdventureEvent.Add(this, &MainScene::OnUpdateHandleSelectAdventure);
    MainController::onPlayAdventureEvent.Add(this, &MainScene::OnPlayAdventure);
    InitNoti();
}

void MainScene::OnStart() {
    MainModel::firstTime = true;
    InitUI();
    MainController::UpdateUI();
    StartRoutine(SceneIn());
}

void MainScene::InitUI() {
    // With the setting at 5, the button appears from mapLevel 6 on.
    m_buttonSelectAdventure->SetActive(MainModel::mapLevel - 1 >= RemoteConfig::levelShowModeAdventure);
    m_buttonDecor->SetActive(RemoteConfig::showDecor);
}

void MainScene::InitNoti() {
    m_notiStore = m_buttonStore->FindChild("icon-noti");
    // Cards may have come in during the level, and nothing raises a notice event on the way back.
    OnUpdateNoti();
}

Routine MainScene::SceneIn() {
    // Puts the opening off by a frame, so it starts after OnStart has finished with the UI.
    co_await NextFrame();
    m_maskObject->Open({this, &MainScene::OnSceneOpened});
}

void MainScene::OnSceneOpened() {
    // Taps get through only once the mask is open; OnPlayMode and SceneOut block them again.
    m_lockInput->SetActive(false);
    if (RemoteConfig::showAdBanner) AdsManager::Instance->ShowBanner();
    // The gift is offered only when MainModel holds no level result, so that it does not compete
    // with one.
    if (!MainModel::levelResult && PopupOfflineGift::IsDue()) ScaleHelper::ScaleOpenPopup(*m_offlineGift);
    if (!m_levelResult) return;
    if (m_levelResult->isComplete) {
        // The result is not cleared here, because OnShow still needs it for the win effect.
        ShowLevelComplete(*m_levelResult);
    } else {
        ShowLevelFail();
    }
}

// Input is blocked first, and the level is opened from the mask's callback rather than at once, so
// the change of scene is left to the end of the closing.
void MainScene::SceneOut() {
    m_lockInput->SetActive(true);
    m_maskObject->Close({this, [] { GameAssetManager::api->OpenSceneLevel(); }});
}

void MainScene::PlayOnclick() {
    SoundManager::PlayClick();
    // Must precede OnPlayMode, which would otherwise judge the ad by the mode of an earlier game.
    GameAssetManager::api->m_modePlay = ModePlay::Normal;
    OnPlayMode();
}

void MainScene::OnPlayMode() {
    // exchange returns the old value: the first call gets false and goes on, later ones get true
    // and leave. A double tap, or an adventure event after a tap, therefore cannot start a second
    // departure.
    if (std::exchange(m_stop, true)) return;
    // Blocked already here, since an ad may come before SceneOut.
    m_lockInput->SetActive(true);
    // Adventure games skip this ad; theirs is chosen in IDelayLoadScene.
    if (RemoteConfig::showIntersNextLevel && !InAdventure()) {
        // SceneOut is handed over as the callback, so the departure waits for the ads manager to
        // call it.
        AdsManager::Instance->ShowInterstitial("play", {this, &MainScene::SceneOut});
    } else {
        SceneOut();
    }
}

void MainScene::OnPlayAdventure(AdModeAdventure ads) {
    StartRoutine(IDelayLoadScene(ads));
}

Routine MainScene::IDelayLoadScene(AdModeAdventure ads) {
    co_await Seconds(0.5f);
    // Play may have been pressed during the half second. Without this check an ad could still come
    // up over a scene that is already leaving.
    if (m_stop) co_return;
    // Used for the video alone, so a restart is tracked only when the ads manager calls back. The
    // level is reported one higher than stored: 4 goes out as 5.
    const auto replay = [] {
        MainController::LoadModeAdventure();
        TrackingManager::WatchAdsRestartAdventureMode(MainModel::mapLevelAdventure + 1);
    };
    switch (ads) {
        case AdModeAdventure::Interstitial:
            AdsManager::Instance->ShowInterstitial("SELECT_LEVEL", {this, MainController::LoadModeAdventure});
            break;
        case AdModeAdventure::VideoReward:
            AdsManager::Instance->ShowVideoReward({this, replay});
            break;
        case AdModeAdventure::Unknown:
            // No ad was asked for, so the adventure loads directly.
            MainController::LoadModeAdventure();
            break;
    }
}

// Any popup hides the main panel, whatever its type; OnShow brings it back.
void MainScene::OnOpenPopup(PopupType, bool, const std::any&) {
    m_mainPanel->SetActive(false);
}

void MainScene::OnShow() {
    // Returns before the result is touched, so a win effect that is due waits for the next OnShow.
    // EditThemeOnclick sets m_showDecor, so that next call gets past this line.
    if (IsDecorDue()) return EditThemeOnclick();

    m_mainPanel->SetActive(true);
    if (RemoteConfig::showAdBanner) AdsManager::Instance->ShowBanner();
    if (!m_levelResult) return;
    if (m_levelResult->isComplete) ShowEffectWin(*m_levelResult);
    // Cleared after one use, or the win effect would play again each time the main UI returns. A
    // failed level's result is dropped without an effect.
    m_levelResult.reset();
}

// With levelShowDecor at 3 this holds only at mapLevel 4, and only until the editor has been
// opened once from this scene.
bool MainScene::IsDecorDue() const {
    return MainModel::mapLevel == RemoteConfig::levelShowDecor + 1 && RemoteConfig::showDecor && !m_showDecor;
}

// Serves both the button and OnShow, so the click sounds in either case.
void MainScene::EditThemeOnclick() {
    SoundManager::PlayClick();
    // Set for the player's own visit as well, so OnShow does not send them to the editor a second
    // time.
    m_showDecor = true;
    m_mainPanel->SetActive(false);
    MainController::EditTheme(true);
    // OnShow shows the banner again, if the config wants one.
    AdsManager::Instance->HideBanner();
}

}  // namespace grove
