#include "level/game_controller.h"

#include "core/game_asset_manager.h"
#include "core/game_constant.h"
#include "core/level_config.h"
#include "core/loader_config.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/scene/scenes.h"
#include "level/flappy_chick_controller.h"
#include "level/pig_run_controller.h"
#include "platform/platform.h"
#include "popups/adventure/adventure_levels.h"
#include "services/tracking_manager.h"

#include <utility>

namespace grove {
namespace {

/// Set from a restart until the level is built anew. The restart leaves a fresh result behind, which the old
/// level's gate must not finish.
bool g_restarting = false;

/// Null once the player has left or restarted the level.
LevelResult* OpenResult() {
    return MainModel::levelResult && !g_restarting ? &*MainModel::levelResult : nullptr;
}

void Record(LevelResult& result, bool complete) {
    result.isComplete = complete;
    result.oldCoin = MainModel::totalCoin;
    result.coin = complete ? MainModel::levelCoin : 0;
    result.mapLevel = GameController::LevelIndex();
}

Vec2& SavePointOf(PlayerType hero) {
    if (hero == PlayerType::Cow) return MainModel::savePointCow;
    return hero == PlayerType::Pig ? MainModel::savePointPig : MainModel::savePointChick;
}

/// Finishing has moved the progress on already, so from then on every way out of the level is its win: a restart
/// would replay the next level, a skip pass one never seen, and both, like the home button, drop what was collected.
bool IsFinished() {
    const LevelResult* result = OpenResult();
    return result && result->isFinish;
}

int LevelCoins() {
    return MainModel::levelCoin * GameConstant::COIN_RATIO;
}

/// A chase whose chick is free already pays its coins with the win, so that they are saved with it; the win popup
/// only shows them. Else, won with its star goal, it frees the chick caged in it: the skin is the player's from the
/// win on, whatever happens to the result afterwards, and the home screen's popup only opens the cage.
void RewardTheChick(LevelResult& result, int level) {
    const AdventureConfig* caged = LoaderConfig::Instance().GetAdventureData(std::to_string(level));
    if (!caged) return;
    if (MainModel::OwnsSkin(caged->skin, PlayerType::Chick)) {
        result.chickFreeCoins = ADVENTURE_REWARD;
        MainModel::UpdateTotalCoin(result.chickFreeCoins);
    } else if (MainModel::newStar >= caged->star) {
        MainController::BuyCoinSkin(0, caged->skin, PlayerType::Chick);
        result.freedSkin = true;
    }
}

}  // namespace

bool GameController::EnteredAsAdventure() {
    return GameAssetManager::api->GetModePlay() == ModePlay::Adventure;
}

void GameController::PassLevel(int level, bool save) {
    if (!LevelConfig::instance->loadFromCache) return;
    if (EnteredAsAdventure()) {
        save ? MainModel::SaveMapLevelAdventure(level) : MainModel::PassMapLevelAdventure(level);
    } else {
        save ? MainModel::SaveMapLevel(level) : MainModel::PassMapLevel(level);
    }
}

int& GameController::LevelIndex() {
    return EnteredAsAdventure() ? MainModel::mapLevelAdventure : MainModel::mapLevel;
}

void GameController::Init() {
    g_restarting = false;
    FlappyChickController::slowMotion = false;
    MainModel::InitGameInfo();
    updateHealthEvent.Raise(1);
    loadMapEvent.Raise();
    updateTreasureKeyEvent.Raise(MainModel::levelTreasureKeys, std::nullopt, 0);
}

void GameController::LevelReady() {
    if (MainModel::IsAdventure()) {
        initUIEvent.Raise(MainModel::point);
        updateStarAdventureEvent.Raise(0, std::nullopt, 0);
    } else {
        MainModel::point = static_cast<int>(Scenes::FindTagged("star").size());
        initUIEvent.Raise(MainModel::point);
        updatePointEvent.Raise(MainModel::point, std::nullopt, 0);
    }
    levelLoadedEvent.Raise();
    if (MainModel::IsNormal() && MainModel::mapLevel != 0) {
        DisplayTimer();
        StartTimer();
    }
    MainController::UpdateHeart(0);
}

void GameController::UpdateHealth(int heath, PlayerType playerType) {
    if (MainModel::IsFlappyChick()) {
        FlappyChickController::FinishModeFlappyChick(false);
        return;
    }
    if (MainModel::health <= 0 || MainModel::playerImmortal) return;
    MainModel::health += heath;
    updateHealthEvent.Raise(MainModel::GetRemainHealth());
    ballHurtEvent.Raise(MainModel::health <= 0, playerType);
    if (MainModel::health <= 0) {
        MainModel::playerRevive = playerType;
        StopPlayer(false);
        StopTimer();
    }
}

void GameController::RestartLevel() {
    // A death in the last moments of a level that is won costs no heart.
    if (const LevelResult* result = OpenResult(); !result || result->isComplete) return;
    StopPlayer(false);
    if (MainModel::totalHeart > 0 && !EnteredAsAdventure()) {
        MainController::UpdateHeart(-1);
        Rivive(false);
    } else {
        reviveEvent.Raise(MainModel::S_TIME_RIVIVE);
    }
}

void GameController::Rivive(bool tracking) {
    MainModel::ResetSavePoint();
    StartTimer();
    updateHealthEvent.Raise(1);
    updateRevivalCameraEvent.Raise(SavePointOf(MainModel::playerRevive));
    if (tracking) TrackingManager::ReviveLevel(MainModel::mapLevel);
    PigRunController::WolfContinueMissionModeAdventure();
    StartAutoModeAdventure(true);
    ReviveModeGame();
}

void GameController::BuffHeart() {
    buffHeartEvent.Raise(SavePointOf(MainModel::playerRevive));
}

void GameController::DoRevival() {
    for (const PlayerType hero : {PlayerType::Cow, PlayerType::Pig, PlayerType::Chick}) {
        loadSavePointEvent.Raise(hero, SavePointOf(hero));
    }
}

void GameController::Finish(Vec2 finishPoint) {
    LevelResult* result = OpenResult();
    if (!result || result->isFinish) return;
    result->isFinish = true;
    finishEvent.Raise(finishPoint);
    SaveTimeMagnet();
}

void GameController::CompleteLevel() {
    LevelResult* result = OpenResult();
    if (!result || result->isComplete) return;
    Record(*result, true);
    // Finishing has already moved the progress on to the next level.
    const int finished = LevelIndex() - 1;
    // Passed and paid in one write: a kill leaves the level to play again, or won with all that it gave.
    platform::Prefs().InOneFlush([&] {
        PassLevel(finished, true);
        result->treasureKeys = MainModel::levelTreasureKeys - MainModel::keyQuantity;
        MainModel::UpdateKeyTreasure(result->treasureKeys);
        MainModel::UpdateTotalCoin(LevelCoins());
        if (EnteredAsAdventure()) {
            MainModel::oldStar = MainModel::GetStarLevelAdventure(finished);
            MainModel::newStar = MainModel::starAdventure;
            MainModel::SaveStarLevelAdventure(finished, std::max(MainModel::oldStar, MainModel::newStar));
            RewardTheChick(*result, finished);
        }
    });
    Quit(QuitGameReason::Win);
    if (EnteredAsAdventure()) {
        TrackingManager::CompleteLevelAdventure(finished);
    } else {
        TrackingManager::CompleteLevel(finished);
    }
}

void GameController::FailLevel() {
    LevelResult* result = OpenResult();
    if (!result) return;
    Record(*result, false);
    // A chase can be lost after it was won. Lost, it is not won on the way out either: nothing of it pays, and it
    // stays passed.
    if (std::exchange(result->isFinish, false)) PassLevel(LevelIndex() - 1, true);
    MainModel::levelCoin = 0;
    MainModel::oldStar = 0;
    MainModel::newStar = 0;
    MainModel::starAdventure = 0;
    MainModel::levelTreasureKeys = 0;
    MainModel::point = 0;
    MainModel::UpdateTimeMagnet(0);
    MainModel::UpdateMaxTimeMagnet(0);
    TrackingManager::FailLevel(LevelIndex());
}

void GameController::RestartGame() {
    if (IsFinished()) return CompleteLevel();
    SaveTimeMagnet();
    PigRunController::PauseModeAdventure();
    MainModel::InitGameInfo();
    g_restarting = true;
    Quit(QuitGameReason::Restart);
}

void GameController::QuitLevel() {
    if (IsFinished()) return CompleteLevel();
    MainModel::levelResult.reset();
    Quit(QuitGameReason::Back);
}

void GameController::SkipLevel() {
    if (IsFinished()) return CompleteLevel();
    const int index = LevelIndex();
    if (EnteredAsAdventure()) {
        MainModel::SaveStarLevelAdventure(index, MainModel::GetStarLevelAdventure(index));
        MainModel::SaveMapLevelAdventure(index);
    } else {
        MainModel::SaveMapLevel(index);
    }
    Quit(QuitGameReason::Skip);
}

void GameController::QuitApplication() {
    if (IsFinished()) CompleteLevel();
}

void GameController::UpdateModePlay(ModePlay modePlay) {
    MainModel::mapType = modePlay;
}

void GameController::UpdatePoint(int value, ItemPos itemPos, int direction) {
    MainModel::point -= value;
    updatePointEvent.Raise(MainModel::point, itemPos, direction);
}

void GameController::UpdateStarAdventure(int value, ItemPos itemPos, int direction) {
    MainModel::starAdventure += value;
    updateStarAdventureEvent.Raise(MainModel::starAdventure, itemPos, direction);
}

void GameController::UpdateKeyTreasure(int value, Vec2 itemPos, int direction) {
    MainModel::levelTreasureKeys += value;
    updateTreasureKeyEvent.Raise(MainModel::levelTreasureKeys, itemPos, direction);
}

void GameController::UpdateCoin(int value) {
    MainModel::levelCoin += value;
    updateCoinInGameEvent.Raise(LevelCoins());
}

void GameController::UpdateScaleCoin() {
    onScaleCoinEvent.Raise(LevelCoins());
}

void GameController::ActiveX2Coins(Vec2 position) {
    MainModel::ActiveCoinInGame(2);
    activeX2CoinsEvent.Raise(position);
}

void GameController::BonusCoins(int coin, ItemPos pos) {
    UpdateCoin(coin / GameConstant::COIN_RATIO);
    onBonusCoinEvent.Raise(coin, pos);
}

void GameController::BonusHearts(int heart, ItemPos pos) {
    MainModel::UpdateHeart(heart);
    onBonusHeartEvent.Raise(heart, pos);
}

void GameController::PickupKey(const std::string& key) {
    MainModel::AddKey(key);
    keyPickupEvent.Raise(static_cast<int>(MainModel::keys.size()));
}

void GameController::ActiveKey(const std::string& key, Vec2 position) {
    if (MainModel::HasKey(key)) keyActiveEvent.Raise(key, position);
}

void GameController::RemoveKey(const std::string& key) {
    MainModel::RemoveKey(key);
    keyPickupEvent.Raise(static_cast<int>(MainModel::keys.size()));
}

void GameController::SavePoint(Vec2 position, PlayerType playerType) {
    SavePointOf(playerType) = position;
}

}  // namespace grove
