#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/records.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace grove {

class Node;

/// The hub through which the parts of a running level talk to each other. It keeps no state: that is in `MainModel`.
class GameController {
public:
    /// Where in the world an item was taken; none when the hub only refreshes a counter.
    using ItemPos = std::optional<Vec2>;

    GameController() = delete;

    /// By the choice on the home screen, not by the level's own mode: a flappy level is on the normal list.
    static bool EnteredAsAdventure();
    /// Moves the player's progress past that level, in the mode the level was entered in: in memory, or `save`d too.
    static void PassLevel(int level, bool save);
    /// The player's progress in the list of that choice.
    static int& LevelIndex();

    // The life of a level

    /// Resets the level's values and has the loader build the layout.
    static void Init();
    /// The layout stands.
    static void LevelReady();
    /// The opening is over and input goes live.
    static void Ready() { readyEvent.Raise(); }
    /// `heath` is the change of health: negative for a blow.
    static void UpdateHealth(int heath, PlayerType playerType);
    /// Answers a death: spends a heart, or makes the revive offer.
    static void RestartLevel();
    static void Rivive(bool tracking);
    static void BuffHeart();
    static void DoRevival();
    /// The heroes have reached the exit. Once per level.
    static void Finish(Vec2 finishPoint);
    /// Commits the level's winnings and leaves. Once per level.
    static void CompleteLevel();
    /// Forfeits the level's winnings. The caller leaves.
    static void FailLevel();
    static void RestartGame();
    static void QuitLevel();
    static void SkipLevel();
    /// The game is closing. A level that is won and not yet paid is paid now, as by any other way out.
    static void QuitApplication();
    static void Quit(QuitGameReason reason) { quitEvent.Raise(reason); }
    static void UpdateModePlay(ModePlay modePlay);

    static inline Event<> loadMapEvent;
    static inline Event<> levelLoadedEvent;
    static inline Event<> readyEvent;
    static inline Event<float> updateHealthEvent;         ///< 1 is full; below 0 after a blow too many.
    static inline Event<bool, PlayerType> ballHurtEvent;  ///< Whether the blow was fatal, and whom it hit.
    static inline Event<int> reviveEvent;                 ///< Seconds of the offer.
    static inline Event<Vec2> updateRevivalCameraEvent;
    static inline Event<Vec2> buffHeartEvent;
    static inline Event<PlayerType, Vec2> loadSavePointEvent;
    static inline Event<Vec2> finishEvent;
    static inline Event<QuitGameReason> quitEvent;

    // Counters. `direction` is the side that the collecting hero faces.

    static void UpdatePoint(int value, ItemPos itemPos, int direction);
    static void UpdateStarAdventure(int value, ItemPos itemPos, int direction);
    static void UpdateKeyTreasure(int value, Vec2 itemPos, int direction);
    /// `value` is in coin units.
    static void UpdateCoin(int value);
    static void UpdateScaleCoin();
    static void ActiveX2Coins(Vec2 position);
    /// `coin` is in coins.
    static void BonusCoins(int coin, ItemPos pos);
    static void BonusHearts(int heart, ItemPos pos);

    static inline Event<int> initUIEvent;                             ///< Stars in the level.
    static inline Event<int, ItemPos, int> updatePointEvent;          ///< Stars still to collect.
    static inline Event<int, ItemPos, int> updateStarAdventureEvent;  ///< Stars collected.
    static inline Event<int, ItemPos, int> updateTreasureKeyEvent;    ///< Treasure keys held.
    static inline Event<int> updateCoinInGameEvent;                   ///< The level's coins.
    static inline Event<int> onScaleCoinEvent;                        ///< The level's coins.
    static inline Event<Vec2> activeX2CoinsEvent;
    static inline Event<int, ItemPos> onBonusCoinEvent;
    static inline Event<int, ItemPos> onBonusHeartEvent;

    // Mechanisms and door keys

    /// Every mechanism hears every key and picks out its own.
    static void DoTrigger(const std::string& key, bool state) { triggerEvent.Raise(key, state); }
    static void PickupKey(const std::string& key);
    /// Sends a held key to the door at `position`.
    static void ActiveKey(const std::string& key, Vec2 position);
    static void RemoveKey(const std::string& key);

    static inline Event<const std::string&, bool> triggerEvent;
    static inline Event<int> keyPickupEvent;  ///< Door keys held.
    static inline Event<const std::string&, Vec2> keyActiveEvent;

    // Heroes and input

    static void SavePoint(Vec2 position, PlayerType playerType);
    static void UpdateLockSavePoint(PlayerType pType, bool lockSave) {
        updateLockSavePointEvent.Raise(pType, lockSave);
    }
    static void StopPlayer(bool isFinish) { stopPlayerEvent.Raise(isFinish); }
    static void ResumePlayer() { resumePlayerEvent.Raise(); }
    static void LockSwapPlayer(bool locked) { lockSwapPlayerEvent.Raise(locked); }
    static void DisableSwapPlayer(bool disableCow, bool disablePig, bool disableChick) {
        disableSwapPlayerEvent.Raise(disableCow, disablePig, disableChick);
    }
    static void ResetInput() { onResetInputEvent.Raise(); }

    static inline Event<PlayerType, bool> updateLockSavePointEvent;
    static inline Event<bool> stopPlayerEvent;
    static inline Event<> resumePlayerEvent;
    static inline Event<bool> lockSwapPlayerEvent;
    static inline Event<bool, bool, bool> disableSwapPlayerEvent;
    static inline Event<PlayerType> switchPlayerEvent;
    static inline Event<> onResetInputEvent;

    // Camera

    static void UpdateCameraTarget(Node& target) { updateCameraTargetEvent.Raise(target); }
    static void UpdateTargetYCamera(float y) { updateTargetYCameraEvent.Raise(y); }
    /// A negative ratio returns to the zoom before.
    static void ZoomCamera(float ratio, float time) { zoomCameraEvent.Raise(ratio, time); }
    static void ShakeCamera() { shakeCameraEvent.Raise(); }

    static inline Event<Node&> updateCameraTargetEvent;
    static inline Event<float> updateTargetYCameraEvent;
    static inline Event<float, float> zoomCameraEvent;
    static inline Event<> shakeCameraEvent;

    // Timer and magnet

    static void DisplayTimer() { displayTimerEvent.Raise(); }
    static void StartTimer() { startTimerEvent.Raise(); }
    static void StopTimer() { stopTimerEvent.Raise(); }
    static void ActiveMagnet(bool active) { activeMagnetEvent.Raise(active); }
    static void TimeActiveMagnet(float time) { onTimeActiveMagnet.Raise(time); }
    static void SaveTimeMagnet() { onSaveTimeActiveMagnet.Raise(); }

    static inline Event<> displayTimerEvent;
    static inline Event<> startTimerEvent;
    static inline Event<> stopTimerEvent;
    static inline Event<bool> activeMagnetEvent;
    static inline Event<float> onTimeActiveMagnet;
    static inline Event<> onSaveTimeActiveMagnet;

    // Panels

    static void ShowSkipLevel(bool active) { showSkipLevelEvent.Raise(active); }
    static void ShowLevelGuide(const std::string& text) { showLevelGuideEvent.Raise(text); }
    static void ShowStory(const std::vector<StoryInfo>& story) { showStoryEvent.Raise(story); }
    static void FinishStory() { finishStoryEvent.Raise(); }
    static void ShowPanelLuckyRewardIngame(bool active) { onShowLuckyRewardEvent.Raise(active); }
    static void DisableNativeAd(bool disable) { onDisableNativeAd.Raise(disable); }

    static inline Event<bool> showSkipLevelEvent;
    static inline Event<const std::string&> showLevelGuideEvent;
    static inline Event<const std::vector<StoryInfo>&> showStoryEvent;
    static inline Event<> finishStoryEvent;
    static inline Event<bool> onShowLuckyRewardEvent;
    static inline Event<bool> onDisableNativeAd;

    // The modes that run by themselves

    static void StartAutoModeAdventure(bool start) { startAutoMoveEvent.Raise(start); }
    static void FinishModeAdventure(bool complete) { finishModeAdventureEvent.Raise(complete); }
    static void ReviveModeGame() { reviveModeEvent.Raise(); }
    static void UpdateProgressModeAdventure(float progress) { progressModeAdventureEvent.Raise(progress); }
    static void UpdateUIProgress() { updateUIProgressEvent.Raise(); }

    static inline Event<bool> startAutoMoveEvent;
    static inline Event<bool> finishModeAdventureEvent;
    static inline Event<> reviveModeEvent;
    static inline Event<float> progressModeAdventureEvent;
    static inline Event<> updateUIProgressEvent;
};

}  // namespace grove
