/*
 * Shows a coin, pulls it to a magnet and pays it out once. Coins of a hero's own type listen for
 * hero switches, and pop in or hide with each; a default coin does not listen and stays. A
 * magnet's touch only sets a target that OnUpdate then follows, while a hero's touch collects the
 * coin and destroys it. The scales stored in OnCreate are what the later tweens return to, so they
 * must be read before one runs.
 */
#include "objects/pickups/object_coin.h"

#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "engine/render/world_text.h"
#include "engine/rig/rig.h"
#include "level/game_controller.h"
#include "level/input_actions.h"
#include "level/pig_run_controller.h"
#include "objects/common/glide.h"
#include "objects/common/hero_contact.h"
#include "objects/common/pickup_effects.h"

namespace grove {
namespace {

constexpr float GLOW_SECONDS = 0.5f;
constexpr float POP_TILT = 30;
constexpr float POP_SCALE = 1.2f;
constexpr float POP_GROW_SECONDS = 0.3f;
constexpr float POP_SETTLE_SECONDS = 0.2f;
constexpr float DOUBLED_TEXT_SCALE = 1.2f;
constexpr float MAGNET_PULL = 0.1f;
/// A coin lags this many seconds behind one a unit to its left or below it, so that their turning runs along a row.
constexpr float RIPPLE_LAG = 0.12f;

}  // namespace

GROVE_COMPONENT(ObjectCoin);

void ObjectCoin::Describe(Fields& fields) {
    fields.Add("m_coinType", m_coinType);
    fields.Require("m_effect", m_effect);
    fields.Require("m_text", m_text);
    fields.Require("m_hightLight", m_hightLight);
}

void ObjectCoin::OnBuild() {
    RefuseIf(!Get<Rig>(), "a coin needs a Rig on its node");
    Get<Rig>()->SetSkin(NameOf(m_coinType));
}

void ObjectCoin::OnCreate() {
    // Not left to the start step: the level's first switch may hide the coin before that.
    m_baseScale = GetNode().LocalScale();
    m_baseScaleFx = m_hightLight->LocalScale();
    m_animation = Get<Rig>();
    // At (3, 1) the clip is set to -0.48 seconds and at (4, 1) to -0.60, so the right-hand coin
    // turns 0.12 seconds later.
    m_animation->Current().Seek(-RIPPLE_LAG * (Position().x + Position().y));
    if (m_coinType != CoinType::Default) InputActions::switchAction.Add(this, &ObjectCoin::OnSwitch);
}

void ObjectCoin::ShowEffectCoinX2() {
    m_hightLight->SetActive(true);
    m_hightLight->SetLocalScale(0);
    Tweens::Scale(*m_hightLight, m_baseScaleFx, GLOW_SECONDS).SetEase(Ease::Linear);
}

void ObjectCoin::OnSwitch(PlayerType hero) {
    // A switch may come while the last pop is still running. Left alive, that one would go on
    // changing the scale and could show a coin that has just been hidden.
    m_sequence.Kill();
    // The two enums are compared by number, so a hero and its coin type must keep the same value
    // in both.
    if (static_cast<int>(hero) == static_cast<int>(m_coinType)) {
        PopIn();
    } else {
        GetNode().SetActive(false);
    }
}

void ObjectCoin::PopIn() {
    Node& node = GetNode();
    // The coin's own animation stands still during the pop, and goes on when the sequence
    // completes.
    m_animation->SetTimeScale(0);
    node.SetLocalScale(0);
    node.SetLocalAngle(POP_TILT);
    // Grows to 1.2 times the base scale in 0.3 seconds, then settles in 0.2 while the tilt turns
    // back to 0 alongside.
    m_sequence = Tweens::Sequence(this)
                     .OnStart({this, [&node] { node.SetActive(true); }})
                     .Append(Tweens::Scale(node, m_baseScale * POP_SCALE, POP_GROW_SECONDS).SetEase(Ease::Linear))
                     .Append(Tweens::Scale(node, m_baseScale, POP_SETTLE_SECONDS).SetEase(Ease::Linear))
                     .Join(Tweens::Rotate(node, 0, POP_SETTLE_SECONDS))
                     .OnComplete({this, [this] { m_animation->SetTimeScale(1); }});
}

void ObjectCoin::OnUpdate() {
    if (m_stop || !m_target) return;
    GetNode().SetPosition(Glide(Position(), m_target->Position(), MAGNET_PULL));
}

void ObjectCoin::OnTriggerEnter(Collider& other) {
    // Once collected, the coin ignores further touches, so it cannot pay twice.
    if (m_stop) return;
    if (other.Tag() == GameConstant::TAG_MAGNET) m_target = other.GetNode();
    if (HeroOf(other)) Collect();
}

void ObjectCoin::Collect() {
    SoundManager::PlaySound(GameConstant::AUDIO_EAT_COIN);
    m_stop = true;
    ReleaseEffect(*m_effect->Parent(), GetNode());

    const int units = MainModel::x2CoinInGame();
    // The label shows the units times COIN_RATIO, while UpdateCoin below gets the bare units.
    RaiseText(*m_text, GetNode(), "+" + std::to_string(units * GameConstant::COIN_RATIO));
    m_text->GetNode().SetLocalScale(units >= 2 ? DOUBLED_TEXT_SCALE : 1);

    GameController::UpdateCoin(units);
    GameController::UpdateScaleCoin();
    PigRunController::CollectCoin();
    GetNode().Destroy();
}

}  // namespace grove
