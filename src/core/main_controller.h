#pragma once

#include "core/enums.h"
#include "core/records.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>

namespace grove {

class Component;
class LuckyItem;

/// The event hub of the game around the levels. A raiser that reports a change makes it in `MainModel` first.
class MainController {
public:
    MainController() = delete;

    static void LoadConfig(std::string_view storeConfig);
    /// When false the game is on its way back to the loading scene, and the caller should stop setting itself up.
    static bool ConfigLoaded();
    /// Broadcasts the state to a screen that has just started.
    static void UpdateUI();

    // Balances and progress

    /// A negative amount pays.
    static void UpdateCoin(int coin);
    /// `itemPos` is where a heart was picked up.
    static void UpdateHeart(int heart, std::optional<Vec2> itemPos = std::nullopt);
    /// Shown flying to the counter. Without `update` the coins are only shown.
    static void BonusCoin(int coin, bool update);
    /// Without `update` the hearts are only shown.
    static void BonusHeart(int heart, bool update = true);
    /// Pays the last level's coins once more.
    static void X2LevelReward();
    /// Stored by the next full save.
    static void UpdateSpin(int quantity);
    static void UpdateKeyTreasure(int key);
    static void SkipLevel();

    // Skins. Buying does nothing at all when the balance is below `coin`.

    static void BuyCoinSkin(int coin, int skin, PlayerType hero);
    static void BuyAndTryCoinSkin(int coin, int skin, PlayerType hero);
    /// Like `BuyAndTryCoinSkin`, but not reported to analytics.
    static void BuyAndTryRescueComboSkin(int coin, int skin, PlayerType hero);
    static void BuyComboSkin(int coin, int skin);
    /// Counts one more video toward the combo.
    static void UpdateWatchAdsSkins(int skin);
    static void TrySkin(int skin, PlayerType hero);
    static void TryComboSkin(int skinCow, int skinPig, int skinChick);
    static void SelectSkin(int skin, PlayerType hero);
    /// Selects the skin only if the hero still wears the default one.
    static void AutoEquipSkin(int skin, PlayerType hero);

    // Requests that are only passed on

    static void OpenPopup(PopupType type, bool showAnim, const std::any& data = {});
    static void ClosePopup(PopupType type, bool showAnim);
    /// Only the store gets the data.
    static void UpdatePopup(PopupType type, bool showAnim, const std::any& data = {});
    static void ShowMainUI();
    static void ShowNotice(const std::string& message);
    static void UpdateFakeCoin(int finalCoin);
    static void SelectItemSkin(Component* item);
    static void UnlockCardSkinItems(int count);
    static void ClaimX2DailyReward();
    static void CheckAndShowDailyReward();
    static void UpdateUINoti();
    static void ActiveLoading(bool active);
    static void TrySkinUI(int skin);
    static void DoLuckySpin();
    static void ClaimX2RewardTreasure();
    static void EditTheme(bool edit);
    static void UnlockTheme();
    static void LoadModeAdventure();
    static void UpdateHandleSelectAdventure(bool active);
    static void RateUs();
    static void ClaimLuckyReward(LuckyItem* item);
    static void ShowTutorialAdventure(bool active);
    static void PlayAdventure(AdModeAdventure ads);
    static void NoticeNotEnoughMoney();
    static void RewardRescueComboBonus();

    static inline Event<PopupType, bool, const std::any&> openPopupEvent;
    static inline Event<PopupType, bool> closePopupEvent;
    static inline Event<PopupType, bool, const std::any&> updatePopupEvent;
    static inline Event<> showMainUIEvent;
    static inline Event<int> updateCoinEvent;  ///< The new balance.
    static inline Event<int> updateCoinFakeEvent;
    static inline Event<int, std::optional<Vec2>> updateHeartEvent;  ///< The new balance.
    static inline Event<int, PlayerType> updateStoreSkinEvent;
    static inline Event<Component*> selectStoreSkinEvent;  ///< The store's card.
    static inline Event<int> unlockCardSkinEvent;
    static inline Event<PlayerType> changeSkinEvent;
    static inline Event<std::optional<LevelResult>> updateLevelResultEvent;
    static inline Event<> claimX2DailyRewardEvent;
    static inline Event<> showDailyRewardEvent;
    static inline Event<const std::string&> noticeEvent;
    static inline Event<int> bonusHeartEvent;  ///< The amount gained.
    static inline Event<int> bonusCoinEvent;   ///< The amount gained.
    static inline Event<> resetUiEvent;
    static inline Event<> updateUiNotiEvent;
    static inline Event<bool> activeLoadingEvent;
    static inline Event<int> trySkinUIEvent;
    static inline Event<> updateSpinEvent;
    static inline Event<> doLuckySpinEvent;
    static inline Event<> updateKeyTreasureEvent;
    static inline Event<> claimX2TreasureEvent;
    static inline Event<bool> editThemeEvent;
    static inline Event<> unlockThemeEvent;
    static inline Event<> loadAdventureEvent;
    static inline Event<bool> updateHandleSelectAdventureEvent;
    static inline Event<> rateUsEvent;
    static inline Event<LuckyItem*> onClaimLuckyReward;
    static inline Event<LuckyItem*> onUpdateLuckyReward;
    static inline Event<AdModeAdventure> onPlayAdventureEvent;
    static inline Event<bool> onTutorialAdventureEvent;
    static inline Event<> onNotEnoughMoneyEvent;
    static inline Event<> onRescueComboBonus;
};

}  // namespace grove
