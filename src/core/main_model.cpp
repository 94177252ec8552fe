/*
 * Changes the balances, flags and timers of the shared static state, keeps the adventure stars,
 * and edits the values of the running level. Lasting changes set their field first and then write
 * the whole state through SaveAllInfo, so each such call costs a full save. The values of the
 * running level stay in memory: InitGameInfo sets them at the start, and the key and health
 * methods work on them from there.
 */
#include "core/main_model.h"

#include "core/remote_config.h"
#include "platform/platform.h"

#include <algorithm>

namespace grove {

// Adds in long long, since an int could overflow before the limit is applied: 999,999,999 +
// 2,000,000,000 gives 999,999,999. There is no lower limit, so 5 + -8 gives -3.
int MainModel::AddToCount(int count, int amount) {
    return static_cast<int>(std::min<long long>(static_cast<long long>(count) + amount, S_MAX_COUNT));
}

void MainModel::UpdateTotalCoin(int amount) {
    totalCoin = AddToCount(totalCoin, amount);
    SaveAllInfo();
    Upload();
}

void MainModel::UpdateHeart(int amount) {
    totalHeart = AddToCount(totalHeart, amount);
    SaveAllInfo();
}

void MainModel::UpdateKeyTreasure(int count) {
    keyQuantity = AddToCount(keyQuantity, count);
    SaveAllInfo();
}

void MainModel::UpdateFirstUseWheel(bool used) {
    m_firstUseWheel = used;
    SaveAllInfo();
}

void MainModel::UpdateTutorialDecor(bool tutorial) {
    m_tutorialDecor = tutorial;
    SaveAllInfo();
}

void MainModel::UpdateFirstUseLuckyReward(bool used) {
    m_firstUseLuckyReward = used;
    SaveAllInfo();
}

void MainModel::UpdateTimeMagnet(float time) {
    timeMagnet = time;
    SaveAllInfo();
}

void MainModel::UpdateMaxTimeMagnet(float time) {
    maxTimeMagnet = time;
    SaveAllInfo();
}

void MainModel::UpdateOfflineGiftTime() {
    offlineGiftTime = platform::Now();
    SaveAllInfo();
}

void MainModel::SetShowInterSelectLevel(int count) {
    showInterInSelectLevel = count;
    SaveAllInfo();
}

void MainModel::UpdateShowInterSelectLevel(int count) {
    SetShowInterSelectLevel(AddToCount(showInterInSelectLevel, count));
}

bool MainModel::CheckForcePlayTutorial() {
    // mapLevel is 0 until the first normal level is finished.
    return RemoteConfig::forcePlayBegin && mapLevel == 0;
}

int MainModel::GetStarLevelAdventure(int level) {
    const auto& records = modePlayConfig.level_adventures;
    const auto record = std::ranges::find(records, level, &LevelAdventureConfig::level);
    return record == records.end() ? 0 : record->current_star;
}

void MainModel::SaveStarLevelAdventure(int level, int star) {
    auto& records = modePlayConfig.level_adventures;
    const auto record = std::ranges::find(records, level, &LevelAdventureConfig::level);
    if (record == records.end()) {
        records.push_back({level, star});
    } else {
        record->current_star = star;
    }
    SaveAllInfo();
}

void MainModel::InitGameInfo() {
    levelCoin = 0;
    m_x2CoinInGame = 1;
    keys.clear();
    health = S_MAX_HEALTH;
    oldStar = 0;
    newStar = 0;
    starAdventure = 0;
    // A caller that starts another mode has to set mapType after this call, or the level runs as a
    // normal one.
    mapType = ModePlay::Normal;
    point = 0;
    levelTreasureKeys = keyQuantity;
    savePointAdventure = {};
    playerImmortal = false;
    levelResult = LevelResult{};
}

void MainModel::ResetSavePoint() {
    health = S_MAX_HEALTH;
    playerImmortal = false;
}

float MainModel::GetRemainHealth() {
    // The cast comes before the division, which would otherwise drop the fraction: 45 of 100 gives
    // 0.45, not 0.
    return static_cast<float>(health) / S_MAX_HEALTH;
}

bool MainModel::HasKey(std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

void MainModel::AddKey(std::string_view key) {
    // The same key may be held more than once; RemoveKey drops one copy per call.
    keys.emplace_back(key);
}

void MainModel::RemoveKey(std::string_view key) {
    if (const auto held = std::ranges::find(keys, key); held != keys.end()) keys.erase(held);
}

void MainModel::UpdateInfoLevelFlappyChick(float ratio, float time, float speed) {
    flappyChickInfo = FlappyChickInfo{ratio, time, speed};
}

}  // namespace grove
