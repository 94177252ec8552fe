/*
 * Keeps the star bar, health, door keys, treasure keys, hearts and messages in step with what the
 * hubs announce. When a pickup's position is known, an icon usually flies from there first and the
 * shown value changes at the end of the flight; without a position the value changes at once. The
 * amounts come from the hubs, and only m_maxPoint and m_keyQuantity are remembered here, to
 * compare later values with. InitUI has to run before the first star update because it sets the
 * maximum that the bar divides by.
 */
#include <fmt/format.h>

#include "core/game_utils.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/ui/flight.h"
#include "core/ui/toast.h"
#include "engine/rig/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tweens.h"
#include "level/game_controller.h"
#include "level/scene/game_play_scene.h"

namespace grove {
namespace {

constexpr const char* KEY_CLIP = "animation";
// These two index m_spriteKeys, which Verify holds to exactly two sprites in this order.
constexpr size_t FULL_SLOT = 0;
constexpr size_t EMPTY_SLOT = 1;
constexpr float GUIDE_SECONDS = 4;

/// A pickup first leaps up and on, the way its hero faces.
Vec2 Leap(int direction) {
    // A direction of -1 gives {-100, 100}, and 1 gives {100, 100}.
    return {100 * static_cast<float>(direction), 100};
}

}  // namespace

void GamePlayScene::DescribeHud(Fields& fields) {
    fields.Require("m_textLevel", m_textLevel);
    fields.Require("m_textPoint", m_textPoint);
    fields.Require("m_sliderPoint", m_sliderPoint);
    fields.Require("m_pointTarget", m_pointTarget);
    fields.Require("m_starInAdventure", m_starInAdventure);
    fields.Require("m_pointStarInAdventure", m_pointStarInAdventure);
    fields.Require("m_healthProgress", m_healthProgress);
    fields.Require("m_keyTarget", m_keyTarget);
    fields.Require("m_textKey", m_textKey);
    fields.Require("m_effectKey", m_effectKey);
    fields.Require("m_objectTreasureKeys", m_objectTreasureKeys);
    fields.Require("m_spriteKeys", m_spriteKeys);
    fields.Require("m_textHeart", m_textHeart);
    fields.Require("m_avatar", m_avatar);
    fields.Require("m_layerEffect", m_layerEffect);
    fields.Require("m_noVideoAds", m_noVideoAds);
    fields.Require("m_textGuide", m_textGuide);
    fields.Add("m_bossLevel", m_bossLevel);
    fields.Add("m_guideRiseInChase", m_guideRiseInChase);
}

void GamePlayScene::Verify() {
    m_effectKey->RequireClips({KEY_CLIP});
    RefuseIf(m_spriteKeys.size() != 2, "m_spriteKeys takes a key and an empty slot");
    // The methods that look up these paths use the result without testing it. A new lookup by name
    // belongs in this list, so that a missing child is reported here and not met in the middle of
    // play.
    const std::pair<const Node*, const char*> namedChildren[] = {{m_starInAdventure, "text-star"},
                                                                 {m_objectTreasureKeys, "keys"},
                                                                 {m_objectTreasureKeys, "key-temp"},
                                                                 {m_avatar, "item-heart"},
                                                                 {m_boardCoins, "board-coin/icon-coin"},
                                                                 {m_boardCoins, "board-coinx2/icon-coin"},
                                                                 {m_boardCoins, "board-coinx2/board"},
                                                                 {m_boardCoins, "parent-icon"},
                                                                 {m_bonusCoin, "icon"},
                                                                 {m_bonusCoin, "text-coin-value"}};
    for (const auto& [parent, path] : namedChildren) {
        RefuseIf(!parent->FindChild(path), fmt::format("{} has no child \"{}\"", parent->name, path));
    }
}

void GamePlayScene::CreateHud() {
    // Static, so that code without a reference to the scene can aim a key here; each new scene
    // overwrites it.
    keyTarget = m_keyTarget;
    // InitUI has two overloads, and the lambda picks the one that takes the stars.
    GameController::initUIEvent.Add(this, [this](int stars) { InitUI(stars); });
    GameController::updatePointEvent.Add(this, &GamePlayScene::OnUpdatePoint);
    GameController::updateStarAdventureEvent.Add(this, &GamePlayScene::OnStarAdventure);
    GameController::updateHealthEvent.Add(this, &GamePlayScene::OnUpdateHealth);
    GameController::keyPickupEvent.Add(this, &GamePlayScene::OnActiveKey);
    GameController::updateTreasureKeyEvent.Add(this, &GamePlayScene::OnUpdateTreasureKey);
    GameController::showLevelGuideEvent.Add(this, &GamePlayScene::OnLevelGuide);
    GameController::onBonusHeartEvent.Add(this, &GamePlayScene::OnBonusHeartIngame);
    MainController::updateHeartEvent.Add(this, &GamePlayScene::OnUpdateHeart);
    MainController::noticeEvent.Add(this, &GamePlayScene::OnNoVideoAds);
    // This is the second half of a key pickup: OnActiveKey starts the clip, and its end brings the
    // new count to the door key.
    m_effectKey->completed.Add(this, [this](const RigEntry&) { ActiveKey(); });
}

void GamePlayScene::InitUI(int stars) {
    // Set first, because UpdatePointProgres measures against it. Passing all the stars as
    // remaining then shows none collected, as in "0/10".
    m_maxPoint = stars;
    m_sliderPoint->SetValue(0);
    UpdatePointProgres(stars);
    ActiveKey();
    // Index 4 reads "LEVEL 4", or "LEVEL 5" when the level was entered as an adventure. Index 0
    // reads "TUTORIAL" unless it was entered that way.
    const int number = GameController::LevelIndex() + (GameController::EnteredAsAdventure() ? 1 : 0);
    m_textLevel->SetText(number <= 0 ? "TUTORIAL" : fmt::format("LEVEL {}", number));
}

void GamePlayScene::OnUpdatePoint(int remaining, ItemPos position, int direction) {
    // Swapping the count makes the bar show what remains: with 7 of 10 left, 3 is passed on and
    // the text reads "7/10". No star flies here, even with a position.
    if (m_bossLevel) return UpdatePointProgres(m_maxPoint - remaining);
    if (!position) return UpdatePointProgres(remaining);
    // The callback keeps the count of its own pickup, so the bar moves only when that star lands.
    Flight{.bend = Leap(direction), .arrived = {this, [this, remaining] { UpdatePointProgres(remaining); }}}.SendCopy(
        *m_pointTarget, *m_layerEffect, *position, m_pointTarget->GetNode());
}

void GamePlayScene::UpdatePointProgres(int remaining) {
    // With 10 stars and 4 remaining this is 6, so the text reads "6/10" and the bar slides to 0.6.
    // More remaining than the maximum counts as 0 collected.
    const int collected = std::max(m_maxPoint - remaining, 0);
    // Without stars there is nothing to count and nothing left to find.
    m_textPoint->SetText(m_maxPoint > 0 ? fmt::format("{}/{}", collected, m_maxPoint) : "");
    // A slide still under way would compete with the new one for the same value.
    Tweens::Kill(m_sliderPoint);
    Tweens::Slide(*m_sliderPoint, m_maxPoint > 0 ? static_cast<float>(collected) / static_cast<float>(m_maxPoint) : 1,
                  0.5f);
}

void GamePlayScene::OnStarAdventure(int stars, ItemPos position, int direction) {
    if (!position) return UpdatePointStarAdventure(stars);
    // The star is copied from m_pointStarInAdventure, which OnUpdateUIProgress hides, and lands on
    // m_starInAdventure beside the count.
    Flight{.bend = Leap(direction), .arrived = {this, [this, stars] { UpdatePointStarAdventure(stars); }}}.SendCopy(
        *m_pointStarInAdventure, *m_layerEffect, *position, *m_starInAdventure);
}

void GamePlayScene::UpdatePointStarAdventure(int stars) {
    m_starInAdventure->FindChild("text-star")->Get<Label>()->SetText(fmt::format("x{}", stars));
}

void GamePlayScene::OnUpdateHealth(float fraction) {
    m_healthProgress->SetFill(fraction);
}

void GamePlayScene::OnActiveKey(int keys) {
    // A smaller count than the last means that a key was used, and the door key changes at once.
    // An equal or larger one plays the pickup clip first. The new count is stored before either
    // path because ShowDoorKeys reads it.
    const bool used = keys < m_keyQuantity;
    m_keyQuantity = keys;
    if (used) return ShowDoorKeys();
    m_effectKey->GetNode().SetActive(true);
    m_effectKey->Play(KEY_CLIP);
}

void GamePlayScene::ActiveKey() {
    m_effectKey->GetNode().SetActive(false);
    ShowDoorKeys();
}

void GamePlayScene::ShowDoorKeys() {
    // No keys hides the icon, one key shows it without a number, and two show "X2".
    m_keyTarget->SetActive(m_keyQuantity > 0);
    m_textKey->GetNode().SetActive(m_keyQuantity > 1);
    m_textKey->SetText(fmt::format("X{}", m_keyQuantity));
}

void GamePlayScene::OnUpdateTreasureKey(int total, ItemPos position, int direction) {
    Ref<Image> target;
    int index = 0;
    for (Node& slot : m_objectTreasureKeys->FindChild("keys")->Children()) {
        // The first `total` slots are full, and target ends up as the last of them, the one just
        // won. With a total of 2 that is the second slot; with 0 there is none.
        const bool full = index++ < total;
        slot.Get<Image>()->SetSprite(m_spriteKeys[full ? FULL_SLOT : EMPTY_SLOT]);
        if (full) target = slot.Get<Image>();
    }
    // The timer of an earlier key would otherwise hide the row while this key is still on its way.
    m_hidingTreasureKeys.Stop();
    // The row shows itself only for a key that flies. An update without a position still sets the
    // sprites but leaves the row hidden.
    m_objectTreasureKeys->SetActive(target && position);
    if (!target || !position) return;

    // The slot looks empty until the key lands and `arrived` fills it. The two seconds before
    // hiding start only at `faded`.
    target->SetSprite(m_spriteKeys[EMPTY_SLOT]);
    Flight{.bend = Leap(direction),
           .endScale = 2,
           .arrived = {this, [this, target] { target->SetSprite(m_spriteKeys[FULL_SLOT]); }},
           .faded = {this, [this] { m_hidingTreasureKeys = StartRoutine(IEDelayTreasureKey()); }}}
        .Send(*m_objectTreasureKeys->FindChild("key-temp")->Get<Image>(), *position, target->GetNode());
}

Routine GamePlayScene::IEDelayTreasureKey() {
    co_await Seconds(2);
    m_objectTreasureKeys->SetActive(false);
}

Image& GamePlayScene::FlyingHeart() const {
    // Used both as the heart that flies and as the pattern for copies. Verify has made sure that
    // the child exists.
    return *m_avatar->FindChild("item-heart")->Get<Image>();
}

void GamePlayScene::OnUpdateHeart(int total, ItemPos position) {
    if (!position) return m_textHeart->SetText(GameUtils::CoinToString(total));
    Flight{.endScale = 0, .faded = {this, [this, total] { m_textHeart->SetText(GameUtils::CoinToString(total)); }}}
        .Send(FlyingHeart(), *position, m_textHeart->GetNode());
}

void GamePlayScene::OnBonusHeartIngame(int hearts, ItemPos position) {
    // Without a position the hearts start from the scene's own node.
    StartRoutine(IBonusHeartInGame(hearts, position.value_or(Position())));
}

Routine GamePlayScene::IBonusHeartInGame(int hearts, Vec2 from) {
    const int total = MainModel::totalHeart;
    // The total must already include the new hearts. With a total of 5 and 2 hearts the texts run
    // 4, then 5, and each flight carries its own number. With 0 hearts the loop does not run.
    for (int count = total - hearts + 1; count <= total; ++count) {
        Flight{.endScale = 0, .faded = {this, [this, count] { m_textHeart->SetText(GameUtils::CoinToString(count)); }}}
            .SendCopy(FlyingHeart(), *m_layerEffect, from, m_textHeart->GetNode());
        co_await Seconds(Flight::GAP);
    }
}

void GamePlayScene::OnNoVideoAds(const std::string& message) {
    m_noVideoAds->Show(message);
}

void GamePlayScene::OnLevelGuide(const std::string& message) {
    StartRoutine(ScheduleGuide(message));
}

// The message is taken by value because a routine can outlive the string that the event passed by
// reference.
Routine GamePlayScene::ScheduleGuide(std::string message) {
    m_textGuide->SetText(message);
    if (MainModel::mapType == ModePlay::Adventure)
        m_textGuide->SetOffset(m_textGuide->Offset() + Vec2{0, m_guideRiseInChase});
    co_await Seconds(GUIDE_SECONDS);
    m_textGuide->GetNode().SetActive(false);
}

}  // namespace grove
