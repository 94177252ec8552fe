/*
 * Translates game events into named events for the analytics backends. Most functions hand one
 * name to Send, which passes it with the same parameters to cloud analytics, attribution and play
 * analytics. Starts and completions of levels go through helpers that add a separate event name
 * for early levels, and a few functions address the backends one by one because names or
 * parameters differ between them. No state is kept here, but the platform services must exist
 * before the first call.
 */
#include "services/tracking_manager.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "services/sdk_starters.h"

namespace grove::TrackingManager {
namespace {

using platform::TextParameters;
using platform::TypedParameters;

constexpr const char* SKIN = "skin";
constexpr const char* CURRENCY = "USD";

// The backends limit the number of distinct event names, so only the early levels get one of their own.
constexpr int LAST_NAMED_START = 101;
// The limits are inclusive: completing level 50 still sends COMPLETE_LEVEL_50 to the cloud, while
// level 51 sends only the general name there.
constexpr int LAST_NAMED_COMPLETION = 50;
// Lower than the limit above, so for levels 21 to 50 the cloud gets the level's own name and
// attribution does not.
constexpr int LAST_ATTRIBUTED_COMPLETION = 20;
constexpr int LAST_NAMED_ADVENTURE = 10;

std::string Suffixed(std::string_view name, const auto& suffix) {
    return fmt::format("{}{}", name, suffix);
}

TypedParameters ForLevel(int level) {
    return {{"game_level", level}};
}

// Shared by the skin events that also report the hero; events without a hero pass the skin key
// alone.
TypedParameters ForSkin(int skin, PlayerType hero) {
    return {{SKIN, skin}, {"player_type", std::string(NameOf(hero))}};
}

TypedParameters ForDecoration(std::string_view name, std::string_view id) {
    return {{"deco_name", std::string(name)}, {"deco_id", std::string(id)}};
}

// Attribution and play analytics take text only, so each value is formatted whatever type it
// holds: a level of 7 becomes "7". The keys stay the same.
TextParameters AsText(const TypedParameters& parameters) {
    TextParameters texts;
    for (const auto& [key, value] : parameters) {
        texts.emplace_back(key, std::visit([](const auto& held) { return fmt::to_string(held); }, value));
    }
    return texts;
}

// The one backend here that receives the parameters with their types, so numbers stay numbers.
void ToCloud(std::string_view name, const TypedParameters& parameters = {}) {
    platform::Get().cloudAnalytics->LogEvent(name, parameters);
}

void ToAttribution(std::string_view name, const TypedParameters& parameters = {}) {
    platform::Get().attribution->SendEvent(name, AsText(parameters));
}

void ToPlayAnalytics(std::string_view name, const TypedParameters& parameters = {}) {
    platform::Get().playAnalytics->SendDesignEvent(name, AsText(parameters));
}

// For events that are identical in all three backends. An event that needs another name or other
// parameters in one of them has to call the three functions above itself.
void Send(std::string_view name, const TypedParameters& parameters = {}) {
    ToCloud(name, parameters);
    ToAttribution(name, parameters);
    ToPlayAnalytics(name, parameters);
}

// The level's own event goes to the cloud alone and has no parameters; the general one goes to all
// three with the level. Level 5 of the main mode sends LEVEL_START_5 and LEVEL_START, level 102
// just LEVEL_START.
void SendStart(std::string_view name, std::string_view prefix, int level, int lastNamed) {
    if (level <= lastNamed) ToCloud(Suffixed(prefix, level));
    Send(name, ForLevel(level));
}

// Does not use Send, so play analytics gets nothing from here and a caller that wants it must add
// it. In the main mode, level 30 sends COMPLETE_LEVEL_30 and COMPLETE_LEVEL to the cloud, but only
// COMPLETE_LEVEL to attribution.
void SendCompletion(std::string_view name, std::string_view prefix, int level, int lastNamed, int lastAttributed) {
    const std::string levelName = Suffixed(prefix, level);
    if (level <= lastNamed) {
        ToCloud(levelName);
        // Adventure levels come through here too, so the social event covers the early levels of
        // both modes under one name.
        SocialSdkManager::TrackingCompleteLevel(level);
    }
    ToCloud(name, ForLevel(level));
    if (level <= lastAttributed) ToAttribution(levelName);
    ToAttribution(name, ForLevel(level));
}

}  // namespace

void StartLevel(int level) {
    SendStart("LEVEL_START", "LEVEL_START_", level, LAST_NAMED_START);
}

void StartLevelAdventure(int level) {
    SendStart("LEVEL_RUN_START", "LEVEL_RUN_START_", level, LAST_NAMED_ADVENTURE);
}

void CompleteLevel(int level) {
    SendCompletion("COMPLETE_LEVEL", "COMPLETE_LEVEL_", level, LAST_NAMED_COMPLETION, LAST_ATTRIBUTED_COMPLETION);
    // Play analytics gets the level in the name instead of as a parameter, and for every level,
    // since no limit applies here.
    ToPlayAnalytics(Suffixed("COMPLETE_LEVEL_", level));
}

void CompleteLevelAdventure(int level) {
    // One limit serves both the cloud and attribution, so levels 1 to 10 get their own name in
    // both. Play analytics is not told of adventure completions.
    SendCompletion("LEVEL_RUN_COMPLETE", "LEVEL_RUN_COMPLETE_", level, LAST_NAMED_ADVENTURE, LAST_NAMED_ADVENTURE);
}

void FailLevel(int level) {
    Send("FAIL_LEVEL", ForLevel(level));
}

void SkipLevel(int level) {
    Send("SKIP_LEVEL", ForLevel(level));
}

void Replay(int level) {
    Send("REPLAY_LEVEL", ForLevel(level));
}

void ReviveLevel(int level) {
    // The cloud has its own name for a revival with a level. The other two use WATCH_AD_REVIVE,
    // which WatchAdsRevive also sends, so there only the level parameter tells the two apart.
    ToCloud("WATCH_AD_REVIVE_LEVEL", ForLevel(level));
    ToAttribution("WATCH_AD_REVIVE", ForLevel(level));
    ToPlayAnalytics("WATCH_AD_REVIVE", ForLevel(level));
}

void WatchAdsRestartAdventureMode(int level) {
    Send("WATCH_AD_RESTART_ADVENTURE_LEVEL", ForLevel(level));
}

void ImpressionOpenAdventureMode() {
    Send("TAPPING_ON_ADVENTURE");
}

void LoadingStart() {
    Send("LOADING_START");
}

void LoadingEnd() {
    Send("LOADING_FINISH");
}

void WacthAdSkipLevel() {
    Send("WATCH_AD_SKIP_LEVEL");
}

void WatchAdsRevive() {
    Send("WATCH_AD_REVIVE");
}

void WatchAdsGameLive() {
    Send("WATCH_AD_INGAME_LIVE");
}

void WatchAdsGameLiveNew() {
    Send("WATCH_AD_INGAME_LIVE_NEW");
}

void WatchAdsGameCoin() {
    Send("WATCH_AD_INGAME_COIN");
}

void WatchAdsGameCoinNew() {
    Send("WATCH_AD_INGAME_COIN_NEW");
}

void WatchAdsGameX2Coin() {
    Send("WATCH_AD_COIN_X2_INGAME");
}

void WatchAdsGameMagnetNew() {
    Send("WATCH_AD_INGAME_MAGNET_NEW");
}

void WatchAdsGameMagnet() {
    Send("WATCH_AD_INGAME_MAGNET");
}

// Sends the same event name as the overload without a level, so both add to one event and differ
// in the parameter.
void WatchAdsGameMagnet(int level) {
    Send("WATCH_AD_INGAME_MAGNET", ForLevel(level));
}

void WatchAdLuckyReward() {
    Send("WATCH_AD_LUCKY_REWARD");
}

void DetailAdLuckyReward(std::string_view id) {
    // The id becomes part of the event name, so each different id creates another name in all
    // three backends; callers should pass ids from a small, fixed set.
    Send(Suffixed("DETAIL_AD_LUCKY_REWARD_", id));
}

void UnlockSkin(int skin, PlayerType hero) {
    Send("UNLOCK_SKIN", ForSkin(skin, hero));
}

void ImpressionRevealCardSkin(int skin, PlayerType hero) {
    Send("TAPPING_ON_REVEALSKIN", ForSkin(skin, hero));
}

void WatchAdsTrySkin(int skin, PlayerType hero) {
    Send("WATCH_AD_TRY_SKIN", ForSkin(skin, hero));
}

void DetailAdsTrySkins(int skin, PlayerType hero) {
    // Hero and skin are both in the name, with the hero in capitals: a hero named "abc" with skin
    // 3 gives DETAIL_AD_TRY_SKIN_ABC_3.
    Send(fmt::format("DETAIL_AD_TRY_SKIN_{}_{}", ToUpper(NameOf(hero)), skin));
}

void TrySkinAdsInGame(int skin) {
    Send("WATCH_AD_INGAME_TRY_SKIN", {{SKIN, skin}});
}

void TrySkinAdsInGameNew(int skin) {
    Send("WATCH_AD_INGAME_TRY_SKIN_NEW", {{SKIN, skin}});
}

void WatchAdsUnlockSkin(int skin) {
    Send("WATCH_AD_UNLOCK_SKIN", {{SKIN, skin}});
}

void WatchAdMenuTrySkin(int skin) {
    // The skin is in the name here, not in a parameter as in the in-game events above.
    Send(Suffixed("WATCH_AD_MENU_TRY_SKIN_", skin));
}

void WatchAdSpecialSkin(int skin) {
    Send(Suffixed("WATCH_AD_SPECIAL_SKIN_", skin));
}

void WatchAdSkinCombo(int comboId) {
    // The general name begins with WATCH_AD_ in the cloud but with WATCH_ADS_ in the other two, so
    // Send cannot replace these calls. The combo's id reaches the cloud alone.
    ToCloud("WATCH_AD_SKIN_COMBO");
    ToCloud(Suffixed("DETAIL_AD_SKIN_COMBO_", comboId));
    ToAttribution("WATCH_ADS_SKIN_COMBO");
    ToPlayAnalytics("WATCH_ADS_SKIN_COMBO");
}

void WatchAdsUnlockCardSkins() {
    Send("WATCH_AD_CLAIM_ALL_CARDSKINS");
}

void WatchAdUnlockSkinPopup() {
    Send("WATCH_AD_UNLOCK_SKIN_POPUP");
}

void WatchAdUnlockSkinStore() {
    Send("WATCH_AD_UNLOCK_SKIN_STORE");
}

void WatchAdRescueSkin() {
    Send("WATCH_AD_RESCUE_SKIN");
}

void WatchAdRescueCombo() {
    Send("WATCH_AD_RESCUE_COMBO");
}

void UnlockDecor() {
    Send("UNLOCK_DECOR");
}

void WatchAdsDecor() {
    Send("WATCH_AD_DECOR");
}

void BuyTheme(std::string_view name, std::string_view id) {
    // Buying a theme and getting one through ads carry the same two parameters, so they can be
    // compared by name and id.
    Send("BUY_THEME", ForDecoration(name, id));
}

void GetAdsTheme(std::string_view name, std::string_view id) {
    Send("GET_ADS_THEME", ForDecoration(name, id));
}

void TreasureOpen() {
    Send("TREASURE_OPEN");
}

void SpecialShopOpen() {
    Send("SPECIAL_SHOP_OPEN");
}

void SpecialShopBuySkin() {
    Send("SPECIAL_SHOP_BUY_SKIN");
}

void SpecialShopBuyCoin() {
    Send("SPECIAL_SHOP_BUY_COIN");
}

void SpecialShopBuyLive() {
    Send("SPECIAL_SHOP_BUY_LIVE");
}

void ImpressionInAppRating() {
    // AppReviewManager sends this right after it has asked for the review dialog, so it does not
    // show that the player rated.
    Send("IMPRESSION_IN_APP_RATING");
}

void RatingGood() {
    Send("RATING_GOOD");
}

void RatingBad() {
    Send("RATING_BAD");
}

void WatchAdClaimOfflineGift() {
    Send("WATCH_AD_CLAIM_OFFLINE_GIFT");
}

void WatchAdsMenuLive() {
    Send("WATCH_AD_MENU_LIVE");
}

void WatchAdsMenuCoin() {
    Send("WATCH_AD_MENU_COIN");
}

void WatchAdsIdleChest() {
    Send("WATCH_AD_IDLE_CHEST");
}

void WatchAdsX2Reward() {
    Send("WATCH_AD_X2REWARD");
}

void LuckySpin() {
    Send("WATCH_AD_LUCKY_SPIN");
}

void LuckySpinX2() {
    Send("WATCH_AD_LUCKY_SPIN_X2");
}

void KeyTreasure() {
    Send("WATCH_AD_TREASURE_KEY");
}

void WatchAdTreasureX2Coin() {
    Send("WATCH_AD_TREASURE_KEY_X2COIN");
}

void DetailAdTreasureKey(std::string_view suffix) {
    // The suffix is appended as it is, without a change of case, unlike the placement in
    // ShowInterstitial.
    Send(Suffixed("DETAIL_AD_TREASURE_KEY_", suffix));
}

void VideoRewardShow() {
    Send("rewarded_show");
}

void VideoRewardComplete() {
    Send("rewarded_show_complete");
}

void InterstitialShow() {
    // The backends record events under these exact strings, so changing one starts a new event
    // instead of continuing the old one.
    Send("interstial_show");
}

void InterstitialComplete() {
    Send("interstial_show_completed");
}

void InterstitialSelectLevel(int level) {
    Send(Suffixed("INTERSTITIAL_SELECT_LEVEL_", level));
}

void ShowInterstitial(std::string_view placement) {
    // Capitals make placements that differ only in case share one event: "home" and "Home" both
    // give INTERSTITIAL_HOME.
    Send(Suffixed("INTERSTITIAL_", ToUpper(placement)));
}

// Reports one ad impression to the cloud and to attribution, not to play analytics. A null record
// is ignored.
void AdsImpression(const platform::AdImpression* record) {
    if (!record) return;
    const platform::AdMediation& mediation = *platform::Get().adMediation;
    // An impression without a known revenue is still reported, with a value of 0.
    const double revenue = record->revenue.value_or(0);
    const TypedParameters parameters{{"ad_platform", std::string(mediation.Name())},
                                     {"ad_source", record->adNetwork},
                                     {"ad_unit_name", record->adUnit},
                                     {"ad_format", record->instanceName},
                                     {"currency", CURRENCY},
                                     {"value", revenue},
                                     {"precision", record->precision}};
    ToCloud("ad_impression", parameters);
    // A second cloud event that carries only the money, next to the full one above.
    ToCloud("ad_impression_tovu", {{"currency", CURRENCY}, {"value", revenue}});
    ToAttribution("ad_impression", parameters);
    // Separate from the event above: there the revenue went out as text among the parameters, here
    // it is a number in the backend's own revenue record. The network name is in lower case here,
    // while ad_platform keeps the mediation's spelling.
    platform::Get().attribution->LogAdRevenue({.network = ToLower(mediation.Name()),
                                               .mediationKind = std::string(mediation.AttributionKind()),
                                               .revenue = revenue,
                                               .currency = CURRENCY,
                                               .extras = {{"country", record->country},
                                                          {"ad_unit", record->adUnit},
                                                          {"ad_type", record->adNetwork},
                                                          {"placement", record->placement},
                                                          {"ecpm_payload", record->encryptedCpm}}});
}

}  // namespace grove::TrackingManager
