/*
 * Fills the home menu: the level strip, the free spin countdown, the mascots' skins and the button
 * handlers. The strip is built a moment after a level result arrives, with its layout switched off
 * until the nodes are in place. The spin countdown lives in the preferences as a start time and a
 * length, so it carries on across runs of the game. Most handlers play a click and ask
 * MainController for a popup; those that pay for a video put the reward in the callback given to
 * AdsManager.
 */
#include "home/main_scene.h"

#include <fmt/format.h>

#include "core/game_asset_manager.h"
#include "core/game_constant.h"
#include "core/game_extension.h"
#include "core/level_config.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/player_prefs_extension.h"
#include "core/sound_manager.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "services/leaderboard/leader_board_manager.h"
#include "services/tracking_manager.h"

#include <algorithm>
#include <cmath>

namespace grove {
namespace {

constexpr const char* KEY_SPIN_START = "lucky-spin-start-time";
constexpr const char* KEY_SPIN_COUNTDOWN = "lucky-spin-countdown-time";
// Twelve hours. It applies when no length is stored; a stored length takes precedence.
constexpr double FREE_SPIN_SECONDS = 43200;

constexpr float WIDEST_STRIP = 1100;  ///< What fits between the counters on the narrowest screen.
constexpr float CURRENT_NODE_SCALE = 1.25f;

/// As indices into the node sprites.
enum Standing { Past, Current, Coming };

/// "11:59:58"; whole days are left out.
std::string ClockText(double seconds) {
    // Rounds to milliseconds before cutting to seconds, so a tiny floating-point shortfall does
    // not lose a second: 59.9999 reads as 60, while 59.5 still reads as 59.
    const long long whole = std::llround(seconds * 1000) / 1000;
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

Node& AddLevelNode(Node& nodes, std::string_view levelName, SpriteRef sprite) {
    const bool bonus = LevelConfig::IsBonusLevel(levelName);
    const bool special = bonus || LevelConfig::IsSkinLevel(levelName);
    // The bonus test comes first, so a level that is both bonus and skin gets the bonus node.
    // Bonus and skin nodes take the standing sprite on their "bg" child, normal ones on the node
    // itself.
    Node& node = Instantiate(*nodes.FindChild(bonus ? "node-bonus" : special ? "node-skin" : "node-normal"), &nodes);
    node.SetActive(true);
    (special ? *node.FindChild("bg") : node).Get<Image>()->SetSprite(sprite);
    if (!special) node.FindChild("icon")->SetActive(LevelConfig::IsRunLevel(levelName));
    return node;
}

}  // namespace

Routine MainScene::IDelayInitBossInfo(int mapLevel) {
    // InitBossInfo switches the layout on again, so the two must stay paired.
    m_levelProgress->SetEnabled(false);
    co_await Seconds(0.1f);
    InitBossInfo(mapLevel);
}

// Adds nodes without removing earlier ones, so a second call on the same strip would append to the
// first set.
void MainScene::InitBossInfo(int mapLevel) {
    const LevelConfig& config = *LevelConfig::instance;
    const int current = config.GetRealLevelIndex(mapLevel);
    const int first = config.GetLastBossLevel();
    const int boss = config.GetNextBossLevel();
    Node& strip = m_levelProgress->GetNode();
    Node& nodes = *strip.FindChild("nodes");

    // The end is exclusive, so the next boss level gets no node of its own. Standing compares real
    // indices, not level numbers.
    for (int level = first; level < boss; ++level) {
        const int index = config.GetRealLevelIndex(level);
        const Standing standing = index < current ? Past : index == current ? Current : Coming;
        // Always from the normal list, which the strip shows also after an adventure.
        Node& node = AddLevelNode(nodes, config.levels[index], m_spriteLevels[standing]);
        if (standing == Current) node.SetLocalScale(CURRENT_NODE_SCALE);
        if (Node* number = node.FindChild("number")) {
            number->Get<Label>()->SetNumber(level);
            number->SetActive(standing != Past);
            node.FindChild("tick")->SetActive(standing == Past);
        }
    }
    // From first 5 to boss 10, level 7 fills 2/5 of the track. The floor of 1 avoids a division by
    // zero when both ends are equal.
    const float done = static_cast<float>(mapLevel - first) / static_cast<float>(std::max(boss - first, 1));
    strip.FindChild("track/fill")->Get<Image>()->SetFill(done);

    m_levelProgress->SetEnabled(true);
    Widget& board = *strip.Get<Widget>();
    // The size is read just below, so the new nodes must be laid out first. A strip 1375 wide is
    // then scaled to 0.8, and one of 1100 or less keeps its size.
    board.LayOut();
    strip.SetLocalScale(std::min(1.f, WIDEST_STRIP / board.Size().x));
}

void MainScene::OnUpdateSpin() {
    if (MainModel::spinQuatity > 0) {
        m_textTimeLuckySpin->SetText("READY");
        return;
    }
    // Two countdowns would each grant a spin.
    m_spinCountdown.Stop();
    // Restarting loses no time, since the routine picks up the stored start.
    m_spinCountdown = StartRoutine(ScheduleLuckySpin());
}

Routine MainScene::ScheduleLuckySpin() {
    m_textTimeLuckySpin->GetNode().SetActive(true);
    const double now = platform::Now();
    const double start = PlayerPrefsExtension::GetSeconds(KEY_SPIN_START, now);
    const double length = PlayerPrefsExtension::GetSeconds(KEY_SPIN_COUNTDOWN, FREE_SPIN_SECONDS);
    // Writes back what was read, or the defaults on a first start, and flushes at once so that the
    // countdown survives the game being closed.
    PlayerPrefsExtension::SetSeconds(KEY_SPIN_START, start);
    PlayerPrefsExtension::SetSeconds(KEY_SPIN_COUNTDOWN, length);
    platform::Prefs().Flush();

    // Read from the clock at every tick rather than counted down: game time stops while the game is in the
    // background, and the hours spent away must count.
    const double end = start + length;
    // If the end passed while the game was closed, the loop is skipped and the spin is granted at
    // once, a single one however long the absence.
    for (double remain = end - now; remain > 0; remain = end - platform::Now()) {
        // A spin gained meanwhile does not stop the countdown; the check keeps the clock from
        // overwriting "READY".
        if (MainModel::spinQuatity <= 0) m_textTimeLuckySpin->SetText(ClockText(remain));
        co_await Seconds(1);
    }
    // Cleared before the grant, so that a countdown started because of it takes a new start time
    // instead of the expired one.
    platform::Prefs().Remove(KEY_SPIN_START);
    platform::Prefs().Remove(KEY_SPIN_COUNTDOWN);
    MainController::UpdateSpin(1);
}

void MainScene::OnUpdateNoti() {
    m_notiStore->SetActive(std::ranges::any_of(HEROES, MainModel::CheckCollectableCardSkin));
}

Rig& MainScene::CharacterOf(PlayerType hero) const {
    return *ForHero(hero, m_characterCow, m_characterPig, m_characterChick);
}

void MainScene::OnChangeSkin(PlayerType hero) {
    // CharacterOf needs a hero to choose a rig, so other player types are ignored.
    if (IsHero(hero)) GameExtension::SetSkin(CharacterOf(hero), MainModel::CurrentSkin(hero));
}

void MainScene::OnTrySkin(int skin) {
    // Dresses the cow without changing the model; OnChangeSkin for that hero brings the current
    // skin back.
    GameExtension::SetSkin(*m_characterCow, skin);
}

void MainScene::OnUpdateHandleSelectAdventure(bool active) {
    m_handleTutorialAdventure->SetActive(active);
}

void MainScene::ShopOnclick() {
    SoundManager::PlayClick();
    MainController::OpenPopup(PopupType::Store, true);
}

void MainScene::BuyCoinInShopOnclick() {
    SoundManager::PlayClick();
    MainController::OpenPopup(PopupType::Store, true, true);
}

void MainScene::DailyRewardOnclick() {
    SoundManager::PlayClick();
    MainController::OpenPopup(PopupType::DailyReward, true);
}

void MainScene::LuckySpinOnclick() {
    SoundManager::PlayClick();
    MainController::OpenPopup(PopupType::LuckySpin, true);
}

void MainScene::SelectAdventureOnclick() {
    SoundManager::PlayClick();
    MainController::OpenPopup(PopupType::SelectAdventure, false);
    TrackingManager::ImpressionOpenAdventureMode();
}

void MainScene::RankOnclick() {
    SoundManager::PlayClick();
    if (LeaderBoardManager::api && LeaderBoardManager::api->ready()) {
        MainController::OpenPopup(PopupType::LeaderBoard, true);
    } else {
        MainController::ShowNotice(GameConstant::MESSAGE_LEADER_BOARD_LOGIN);
    }
}

void MainScene::HeartAdsOnclick() {
    SoundManager::PlayClick();
    AdsManager::Instance->ShowVideoReward({this, [] { MainController::BonusHeart(GameConstant::BONUS_HEART_ADS); }});
    // Stands outside the callback, so it is tracked whether or not the video pays.
    TrackingManager::WatchAdsMenuLive();
}

void MainScene::CoinAdsOnclick() {
    SoundManager::PlayClick();
    AdsManager::Instance->ShowVideoReward(
        {this, [] { MainController::BonusCoin(GameConstant::BONUS_COIN_ADS, true); }});
    TrackingManager::WatchAdsMenuCoin();
}

void MainScene::SkipLevelOnclick() {
    SoundManager::PlayClick();
    const auto skip = [this] {
        MainController::SkipLevel();
        // An adventure whose video did not pay has left its mode behind.
        GameAssetManager::api->SetModePlay(ModePlay::Normal);
        SceneOut();
    };
    AdsManager::Instance->ShowVideoReward({this, skip});
}

}  // namespace grove
