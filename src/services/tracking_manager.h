/*
 * Declares free functions through which the game reports events, so a caller hands over just the
 * values of the moment: a level, a skin with or without its hero, a combo id or a short text. They
 * return nothing, so a caller cannot learn from them whether an event went out. The header itself
 * holds no state.
 */
#pragma once

#include <string_view>

#include "core/enums.h"

namespace grove::platform {
// A forward declaration is enough, as `AdsImpression` takes the record by pointer; code that fills
// one in needs the full type.
struct AdImpression;
}

/// Reports what the player does to the cloud analytics, the attribution service and the game analytics. The
/// dashboards are built on the event names, misspellings included.
namespace grove::TrackingManager {

// Levels
void StartLevel(int level);
void StartLevelAdventure(int level);
void CompleteLevel(int level);
void CompleteLevelAdventure(int level);
void FailLevel(int level);
void SkipLevel(int level);
void Replay(int level);
void ReviveLevel(int level);
void WatchAdsRestartAdventureMode(int level);
void ImpressionOpenAdventureMode();
void LoadingStart();
void LoadingEnd();

// Videos inside a level
void WacthAdSkipLevel();
void WatchAdsRevive();
void WatchAdsGameLive();
void WatchAdsGameLiveNew();
void WatchAdsGameCoin();
void WatchAdsGameCoinNew();
void WatchAdsGameX2Coin();
void WatchAdsGameMagnetNew();
void WatchAdsGameMagnet();
// An overload, not a default argument: a call with a level lands here, a call without one on the
// line above.
void WatchAdsGameMagnet(int level);
void WatchAdLuckyReward();
// A view does not own its text, so the string behind it must live until the call returns.
void DetailAdLuckyReward(std::string_view id);

// Skins
void UnlockSkin(int skin, PlayerType hero);
void ImpressionRevealCardSkin(int skin, PlayerType hero);
void WatchAdsTrySkin(int skin, PlayerType hero);
void DetailAdsTrySkins(int skin, PlayerType hero);
// No hero is passed. The catalogue numbers skins per hero, so cow 3 and pig 3 arrive here as the
// same value.
void TrySkinAdsInGame(int skin);
void TrySkinAdsInGameNew(int skin);
void WatchAdsUnlockSkin(int skin);
void WatchAdMenuTrySkin(int skin);
void WatchAdSpecialSkin(int skin);
void WatchAdSkinCombo(int comboId);
void WatchAdsUnlockCardSkins();
void WatchAdUnlockSkinPopup();
void WatchAdUnlockSkinStore();
void WatchAdRescueSkin();
void WatchAdRescueCombo();

// Room decorations
void UnlockDecor();
void WatchAdsDecor();
void BuyTheme(std::string_view name, std::string_view id);
void GetAdsTheme(std::string_view name, std::string_view id);

// Home screen and popups
void TreasureOpen();
void SpecialShopOpen();
void SpecialShopBuySkin();
void SpecialShopBuyCoin();
void SpecialShopBuyLive();
void ImpressionInAppRating();
void RatingGood();
void RatingBad();
void WatchAdClaimOfflineGift();
void WatchAdsMenuLive();
void WatchAdsMenuCoin();
void WatchAdsIdleChest();
void WatchAdsX2Reward();
void LuckySpin();
void LuckySpinX2();
void KeyTreasure();
void WatchAdTreasureX2Coin();
void DetailAdTreasureKey(std::string_view suffix);

// Ads
void VideoRewardShow();
void VideoRewardComplete();
void InterstitialShow();
void InterstitialComplete();
void InterstitialSelectLevel(int level);
void ShowInterstitial(std::string_view placement);
/// Sends nothing without a record.
void AdsImpression(const platform::AdImpression* record);

}  // namespace grove::TrackingManager
