/*
 * Flips a tile in two quarter turns: the cover turns until it is edge-on and so out of sight, then
 * the avatar turns from edge-on to face the player. `Init` has to come before the flip, which
 * reads the skin and its type to get the picture.
 */
#include "popups/unlock_item.h"

#include "core/game_asset_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace grove {
namespace {

constexpr float EDGE_ON = 90;
constexpr float TURN_SECONDS = 0.25f;

}  // namespace

GROVE_COMPONENT(UnlockItem);

void UnlockItem::Describe(Fields& fields) {
    fields.Require("m_avatar", m_avatar);
    fields.Require("m_mask", m_mask);
}

void UnlockItem::Init(int skin, PlayerType type) {
    m_config = skin;
    m_playerType = type;
}

void UnlockItem::OnStart() {
    m_avatar->GetNode().SetTurnY(EDGE_ON);
}

void UnlockItem::PlayAnimation(Callback<> callback) {
    // An empty callback keeps the one from an earlier call.
    if (callback) m_complete = std::move(callback);
    StartRoutine(Flip());
}

Routine UnlockItem::Flip() {
    co_await Seconds(0.5);
    // With the wait above, 0.5 + 0.25 + 0.25 makes one second until `m_complete` runs.
    Tweens::Sequence(this)
        .Append(Tweens::TurnY(m_mask->GetNode(), EDGE_ON, TURN_SECONDS).SetEase(Ease::Linear))
        .Append(Tweens::TurnY(m_avatar->GetNode(), 0, TURN_SECONDS).SetEase(Ease::Linear))
        .OnComplete(m_complete);
    // At 60 frames a second this is 0.05 seconds into the cover's 0.25, so the picture is
    // requested while the avatar is still edge-on.
    co_await Frames(3);
    GameAssetManager::api->GetAvatar(m_config, *m_avatar, m_playerType, false);
}

}  // namespace grove
