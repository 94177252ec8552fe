/*
 * Applies changes to the player's balances and skins in MainModel and tells the screens about them
 * through static events. Single skins are bought through PayForSkin, and a skin put on for one
 * hero is announced through AnnounceWorn. Many other methods only pass a request on to whoever
 * listens and change no state themselves. Listeners that read MainModel depend on the model being
 * changed before the matching event is raised.
 */
#include "core/main_controller.h"

#include "core/game_constant.h"
#include "core/launch.h"
#include "core/main_model.h"
#include "platform/platform.h"
#include "services/tracking_manager.h"

namespace grove {
namespace {

/// False, with nothing changed, when the coins are short.
bool PayForSkin(int coin, int skin, PlayerType hero) {
    // A balance equal to the price is enough: 100 coins buy a skin that costs 100.
    if (MainModel::totalCoin < coin) return false;
    // The skin and the payment are grouped into one flush, so they are stored together. The skin
    // is recorded first, so listeners to the coin event raised by UpdateCoin already find it
    // bought.
    platform::Prefs().InOneFlush([&] {
        MainModel::BuySkin(skin, hero);
        MainController::UpdateCoin(-coin);
    });
    return true;
}

// Call this after the model has changed, as listeners may read the worn skin from there.
void AnnounceWorn(int skin, PlayerType hero) {
    MainController::changeSkinEvent.Raise(hero);
    MainController::updateStoreSkinEvent.Raise(skin, hero);
}

void WearOnTrial(int skin, PlayerType hero) {
    MainModel::TrySkin(skin, hero);
    AnnounceWorn(skin, hero);
}

}  // namespace

void MainController::LoadConfig(std::string_view storeConfig) {
    MainModel::LoadConfig(storeConfig);
}

bool MainController::ConfigLoaded() {
    // Launch opens the loading scene only at the end of the frame, so the flag returned below is
    // still false for this caller.
    if (!MainModel::configLoaded) Launch();
    return MainModel::configLoaded;
}

// The coin balance is not part of this broadcast. Hearts go out without a position, since none was
// picked up just now.
void MainController::UpdateUI() {
    for (const PlayerType hero : HEROES) changeSkinEvent.Raise(hero);
    updateLevelResultEvent.Raise(MainModel::levelResult);
    updateHeartEvent.Raise(MainModel::totalHeart, std::nullopt);
    updateSpinEvent.Raise();
    updateKeyTreasureEvent.Raise();
}

void MainController::UpdateCoin(int coin) {
    MainModel::UpdateTotalCoin(coin);
    updateCoinEvent.Raise(MainModel::totalCoin);
}

void MainController::UpdateHeart(int heart, std::optional<Vec2> itemPos) {
    MainModel::UpdateHeart(heart);
    updateHeartEvent.Raise(MainModel::totalHeart, itemPos);
}

void MainController::BonusCoin(int coin, bool update) {
    // Pass false when the amount has been credited elsewhere, or it would count twice. The event
    // carries the gain and not the new balance, and updateCoinEvent is not raised.
    if (update) MainModel::UpdateTotalCoin(coin);
    bonusCoinEvent.Raise(coin);
}

void MainController::BonusHeart(int heart, bool update) {
    if (update) MainModel::UpdateHeart(heart);
    bonusHeartEvent.Raise(heart);
}

void MainController::X2LevelReward() {
    // A default result stands in when no level has been finished. The coins are credited before
    // resetUiEvent, so screens that refresh on it read the new balance.
    BonusCoin(MainModel::levelResult.value_or(LevelResult{}).coin * GameConstant::COIN_RATIO, true);
    resetUiEvent.Raise();
}

void MainController::UpdateSpin(int quantity) {
    MainModel::spinQuatity = MainModel::AddToCount(MainModel::spinQuatity, quantity);
    updateSpinEvent.Raise();
}

void MainController::UpdateKeyTreasure(int key) {
    MainModel::UpdateKeyTreasure(key);
    updateKeyTreasureEvent.Raise();
}

void MainController::SkipLevel() {
    MainModel::SaveMapLevel(MainModel::mapLevel);
}

void MainController::BuyCoinSkin(int coin, int skin, PlayerType hero) {
    // When the coins are short, no event is raised and nothing is tracked.
    if (!PayForSkin(coin, skin, hero)) return;
    // Buying alone does not put the skin on, so changeSkinEvent is not raised.
    updateStoreSkinEvent.Raise(skin, hero);
    TrackingManager::UnlockSkin(skin, hero);
}

void MainController::BuyAndTryCoinSkin(int coin, int skin, PlayerType hero) {
    if (!PayForSkin(coin, skin, hero)) return;
    WearOnTrial(skin, hero);
    TrackingManager::UnlockSkin(skin, hero);
}

void MainController::BuyAndTryRescueComboSkin(int coin, int skin, PlayerType hero) {
    if (PayForSkin(coin, skin, hero)) WearOnTrial(skin, hero);
}

void MainController::BuyComboSkin(int coin, int skin) {
    // A combo belongs to no single hero, so this makes the same balance test as PayForSkin without
    // going through it.
    if (MainModel::totalCoin < coin) return;
    UpdateCoin(-coin);
    MainModel::BuyComboSkin(skin);
}

void MainController::UpdateWatchAdsSkins(int skin) {
    MainModel::UpdateWatchAdsSkin(skin, 1);
}

void MainController::TrySkin(int skin, PlayerType hero) {
    WearOnTrial(skin, hero);
    TrackingManager::WatchAdsTrySkin(skin, hero);
    TrackingManager::DetailAdsTrySkins(skin, hero);
}

void MainController::TryComboSkin(int skinCow, int skinPig, int skinChick) {
    const auto skinOf = [&](PlayerType hero) { return ForHero(hero, skinCow, skinPig, skinChick); };
    // Three separate passes keep the outfit whole: all heroes wear their new skins in the model
    // before the first event, so a listener that looks at every hero never sees half a combo. The
    // store hears of it last.
    for (const PlayerType hero : HEROES) MainModel::TrySkin(skinOf(hero), hero);
    for (const PlayerType hero : HEROES) changeSkinEvent.Raise(hero);
    for (const PlayerType hero : HEROES) updateStoreSkinEvent.Raise(skinOf(hero), hero);
}

void MainController::SelectSkin(int skin, PlayerType hero) {
    MainModel::SelectSkin(skin, hero);
    AnnounceWorn(skin, hero);
}

void MainController::AutoEquipSkin(int skin, PlayerType hero) {
    // A hero who already wears something else keeps it, so a new skin does not override the
    // player's choice.
    if (MainModel::HasDefaultSkin(hero)) SelectSkin(skin, hero);
}

void MainController::OpenPopup(PopupType type, bool showAnim, const std::any& data) {
    // Listeners receive a reference, perhaps to the temporary default argument, so one that needs
    // the data later must copy it.
    openPopupEvent.Raise(type, showAnim, data);
}

void MainController::ClosePopup(PopupType type, bool showAnim) {
    closePopupEvent.Raise(type, showAnim);
}

void MainController::UpdatePopup(PopupType type, bool showAnim, const std::any& data) {
    // Other popups receive an empty std::any, so their listeners must check it before a cast,
    // which would throw std::bad_any_cast when made by value or reference.
    updatePopupEvent.Raise(type, showAnim, type == PopupType::Store ? data : std::any{});
}

void MainController::ShowMainUI() {
    showMainUIEvent.Raise();
}

void MainController::ShowNotice(const std::string& message) {
    noticeEvent.Raise(message);
}

void MainController::UpdateFakeCoin(int finalCoin) {
    // The model is left alone, so the number shown may differ from the real balance until the next
    // updateCoinEvent.
    updateCoinFakeEvent.Raise(finalCoin);
}

void MainController::SelectItemSkin(Component* item) {
    selectStoreSkinEvent.Raise(item);
}

void MainController::UnlockCardSkinItems(int count) {
    unlockCardSkinEvent.Raise(count);
}

// Nothing is credited here; the listeners to the event have to act on the claim.
void MainController::ClaimX2DailyReward() {
    claimX2DailyRewardEvent.Raise();
}

void MainController::CheckAndShowDailyReward() {
    showDailyRewardEvent.Raise();
}

void MainController::UpdateUINoti() {
    updateUiNotiEvent.Raise();
}

void MainController::ActiveLoading(bool active) {
    activeLoadingEvent.Raise(active);
}

void MainController::TrySkinUI(int skin) {
    trySkinUIEvent.Raise(skin);
}

void MainController::DoLuckySpin() {
    doLuckySpinEvent.Raise();
}

void MainController::ClaimX2RewardTreasure() {
    claimX2TreasureEvent.Raise();
}

void MainController::EditTheme(bool edit) {
    editThemeEvent.Raise(edit);
}

void MainController::UnlockTheme() {
    unlockThemeEvent.Raise();
}

void MainController::LoadModeAdventure() {
    loadAdventureEvent.Raise();
}

void MainController::UpdateHandleSelectAdventure(bool active) {
    updateHandleSelectAdventureEvent.Raise(active);
}

void MainController::RateUs() {
    rateUsEvent.Raise();
}

void MainController::ClaimLuckyReward(LuckyItem* item) {
    // The update goes out before the claim, so claim listeners run after every update listener has
    // seen the same item.
    onUpdateLuckyReward.Raise(item);
    onClaimLuckyReward.Raise(item);
}

void MainController::ShowTutorialAdventure(bool active) {
    onTutorialAdventureEvent.Raise(active);
}

void MainController::PlayAdventure(AdModeAdventure ads) {
    onPlayAdventureEvent.Raise(ads);
}

void MainController::NoticeNotEnoughMoney() {
    onNotEnoughMoneyEvent.Raise();
}

// Like the other plain requests, this changes no balance and has no effect unless something
// listens.
void MainController::RewardRescueComboBonus() {
    onRescueComboBonus.Raise();
}

}  // namespace grove
