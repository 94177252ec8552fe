/*
 * Sets a hero up and keeps its facing, skin, slow motion and dust in step with the game. On
 * creation it records a save point and subscribes to the game's events and to those of its own
 * controller; on start it turns towards the exit and takes its first pose. After that, control
 * arrives through those events. The node's scale carries the facing: a turn writes it, direction()
 * reads it back and the canvas cancels it for the markers.
 */
#include "level/hero/player.h"

#include "core/game_constant.h"
#include "core/game_extension.h"
#include "core/main_controller.h"
#include "core/main_model.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"
#include "level/flappy_chick_controller.h"
#include "level/game_controller.h"
#include "level/input_actions.h"
#include "objects/gate/object_home.h"

namespace grove {
namespace {

constexpr float SLOW_MOTION = 0.2f;
constexpr float DUST_DEPTH = 0.15f;

}  // namespace

GROVE_COMPONENT(Player);
GROVE_COMPONENT(PlayerChild);
GROVE_COMPONENT(PlayerTop);

// Remembers the last hero found for each type and returns it while it is live. Otherwise it
// searches the top scene and keeps the first live match. A miss is not remembered, so the next
// call searches again and a hero created later is found. The type serves as an index and must be
// below HEROES.size().
Player* Player::Find(PlayerType type) {
    static std::array<Ref<Player>, HEROES.size()> known;
    Ref<Player>& hero = known[static_cast<size_t>(type)];
    if (hero && hero->IsLive()) return hero;
    hero = nullptr;
    SceneTree::Top().ForEach<Player>([&](Player& player) {
        if (!hero && player.playerType == type && player.IsLive()) hero = player;
    });
    return hero;
}

void Player::Describe(Fields& fields) {
    fields.Add("playerType", playerType);
    fields.Require("m_controller", m_controller);
    fields.Require("m_skeletal", m_skeletal);
    fields.Require("m_effectDead", m_effectDead);
    fields.Require("m_effectJum", m_effectJum);
    fields.Require("m_effectActive", m_effectActive);
    fields.Require("m_effectRevival", m_effectRevival);
    fields.Require("m_activeIcon", m_activeIcon);
    fields.Require("m_magnet", m_magnet);
    fields.Require("m_magnetIcon", m_magnetIcon);
    fields.Add("m_process", m_process);
    fields.Require("m_canvas", m_canvas);
}

void Player::OnCreate() {
    PlaceMarkers();
    parent = GetNode().Parent();
    // Must be set before RecordFirstSavePoint, which reads it.
    m_flyChick = MainModel::IsFlappyChick();
    RecordFirstSavePoint();
    Listen();
}

// A flying chick starts from where it hangs. Other heroes start from the ground straight below
// them, and if the ray meets none, no point is saved here.
void Player::RecordFirstSavePoint() {
    if (m_flyChick) {
        GameController::SavePoint(Position(), playerType);
    } else if (const auto hit = Physics::CastRay(Position(), {0, -1}, Physics::UNLIMITED, LayerMask::Of({"ground"}))) {
        GameController::SavePoint(hit->point, playerType);
    }
}

void Player::Listen() {
    GameController::finishEvent.Add(this, &Player::OnFinish);
    GameController::loadSavePointEvent.Add(this, &Player::OnResetSavePoint);
    GameController::ballHurtEvent.Add(this, &Player::OnHurt);
    GameController::activeMagnetEvent.Add(this, &Player::OnActiveMagnet);
    MainController::changeSkinEvent.Add(this, &Player::OnChangeSkin);
    InputActions::switchAction.Add(this, &Player::OnSwitch);
    FlappyChickController::onSlowMotion.Add(this, &Player::OnSlowMotion);
    FlappyChickController::onGhostImmortalEvent.Add(this, &Player::OnProcessGhostImmortal);
    FlappyChickController::onActiveTimeGhostEvent.Add(this, &Player::OnActiveBoosters);

    CharacterController2D& own = *m_controller;
    own.jumpEvent.Add(this, &Player::Jump);
    own.flapEvent.Add(this, &Player::Flap);
    own.dropEvent.Add(this, &Player::Drop);
    own.groundEvent.Add(this, &Player::OnGround);
    own.moveEvent.Add(this, [this](int direction, const std::string& tag, Node&) { Move(direction, tag); });
    own.stopMoveEvent.Add(this, &Player::OnStopMove);
    own.fallEvent.Add(this, [this] { Fall(false); });
    own.swapDirectionEvent.Add(this, &Player::OnSwapDirection);
}

void Player::OnStart() {
    m_skeletal->completed.Add(this, &Player::OnAnimComplete);
    dead = false;
    m_scale = GetNode().Scale();
    m_canvas->SetLocalScale({Sign(m_scale.x), 1});
    OnChangeSkin(playerType);
    // The turn is reported through events, so it comes before the first pose, which then has the
    // last word on the clip.
    FaceExitGate();
    if (MainModel::IsFlappyChick()) {
        Flap();
    } else {
        Idle(false);
    }
}

void Player::FaceExitGate() {
    const auto* gate = Scenes::Find<ObjectHome>();
    if (!gate) return;
    // Without force this only turns the hero. A gate at exactly the same x counts as being on the
    // left.
    m_controller->Move(gate->Position().x > Position().x ? 1 : -1, false);
    m_controller->ReleaseMove();
}

int Player::direction() const {
    // Rounds rather than truncates, because dividing by a carrier's scale can leave 0.9999999,
    // which a plain cast would turn into 0.
    return static_cast<int>(std::nearbyint(GetNode().Scale().x));
}

void Player::OnSwapDirection(int direction) {
    const Vec2 facing{static_cast<float>(direction), 1};
    // A carrier may be mirrored or scaled; its rider is not.
    const Vec2 outer = GetNode().Parent() ? GetNode().Parent()->Scale() : Vec2{1, 1};
    // Divides the parent's scale out so that the hero's overall scale is the facing alone: under a
    // carrier scaled (-2, 1), facing right gives a local (-0.5, 1), and -2 * -0.5 = 1. A parent
    // flattened to zero on either axis cannot be divided out, so the local scale then stays as it
    // was.
    if (outer.x != 0 && outer.y != 0) GetNode().SetLocalScale({facing.x / outer.x, facing.y / outer.y});
    // The canvas is mirrored together with the hero, so the markers read the right way round: -1 *
    // -1 = 1.
    m_canvas->SetLocalScale(facing);
}

void Player::Reset() {
    Node& node = GetNode();
    // At home already: nothing changes, and a lock set for another reason stays in place.
    if (node.Parent() == parent.Get()) return;
    node.SetParent(parent);
    node.SetLocalScale(m_scale);
    node.SetLocalAngle(0);
    m_controller->UnLock();
}

void Player::RemoveUIControl() {
    m_controller->swapDirectionEvent.Remove(this);
    m_controller->jumpEvent.Remove(this);
}

void Player::OnChangeSkin(PlayerType hero) {
    if (hero == playerType) GameExtension::SetSkin(*m_skeletal, MainModel::CurrentSkin(playerType));
}

void Player::OnSlowMotion(bool slow) {
    const float factor = slow ? SLOW_MOTION : 1;
    // The floor keeps repeated slow-downs from adding up: 1 becomes 0.2, and a second call would
    // give 0.04 but is raised to 0.2. A rig running at 2 drops to 0.4. Ending slow motion sets 1,
    // not the earlier scale.
    m_skeletal->SetTimeScale(slow ? std::max(m_skeletal->TimeScale() * SLOW_MOTION, SLOW_MOTION) : 1);
    // Mass and gravity are worked out from their values at creation, so repeated calls do not
    // compound, and a factor of 1 restores them.
    m_controller->UpdateMass(m_controller->Mass() * factor);
    m_controller->UpdateGravityScale(m_controller->GravityScale() * factor);
}

void Player::RaiseDust(const Collision& collision) {
    if (collision.other.Tag() != GameConstant::TAG_GROUND || !m_controller->Rigidbody().IsSimulated()) return;
    // The soles touch with their two corners, so the middle of the contact is measured from the middle of the body.
    const Vec2 contact = (collision.points.front() + collision.points.back()) / 2;
    const Vec2 away = contact - m_controller->BodyCollider().Bounds().Centre();
    // A contact more to the side than above or below is a wall and raises no dust: an offset of
    // (0.5, -0.2) is dropped, (0.1, -0.6) is kept.
    if (std::abs(away.x) > std::abs(away.y)) return;
    const Vec2 point = std::abs(contact.y) > std::abs(Position().y) ? contact : Position();
    MakeEffect(m_effectJum, point - Vec2{0, DUST_DEPTH});
}

Node& Player::MakeEffect(Prefab effect, Vec2 position) const {
    // Hangs beside the hero rather than on it, so the effect stays behind when the hero walks on
    // but travels with a carrier they share.
    return Instantiate(effect, position, GetNode().Parent());
}

void PlayerTop::OnCollisionEnter(const Collision& collision) {
    // The normal points from the other collider towards this one, so a downward one, such as (0,
    // -1), means the other hero is on top. A touch from the side has a y near 0 and is ignored.
    const bool fromAbove = collision.normal.y < -0.5f;
    if (fromAbove && collision.other.Tag() == GameConstant::TAG_PLAYER && playerType() != PlayerType::Chick) {
        m_player->PlayHit();
    }
}

}  // namespace grove
