#pragma once

#include <string>

#include "core/game_constant.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "level/hero/character_controller_2d.h"

namespace grove {

class Slider;

/// A hero: turns what its controller does into animation, wears its markers, and plays out hurt, death, revival
/// and the finish. Its node is at its feet.
class Player final : public Component {
public:
    enum class AnimState {
        Idle,
        Jump,
        Move,
        MovePush,
        Fall,
        Hurt,
        OpenDoor,
        AirOn,
        AirOff,
        CollectCoin,
        CollectStar,
        WaterCharging,
    };
    enum class BodyState { Ground, Air };

    /// The hero of that type in the running level, if it has one.
    static Player* Find(PlayerType type);

    void Describe(Fields& fields) override;

    CharacterController2D& controller() const { return *m_controller; }
    Rig& Skeleton() const { return *m_skeletal; }
    /// Under the player's control.
    bool isActive() const { return m_controller->isActive(); }
    bool isGrounded() const { return m_bodyState == BodyState::Ground; }
    /// 1 facing right, -1 facing left.
    int direction() const;
    /// The feet, by which carriers know it.
    Collider& GetCollider() const { return m_controller->GetColidder(); }

    /// Takes it back from a carrier and lets it hear the buttons again. Does nothing when no carrier has it.
    void Reset();
    void Lock() { m_controller->Lock(); }
    void UnLock() { m_controller->UnLock(); }
    void LockMove() { m_controller->LockMove(); }
    /// It no longer turns with its moves or plays its jump.
    void RemoveUIControl();
    /// While set, an idle hero waves.
    void ReadyFinish(bool ready) { m_readyFinish = ready; }

    // Animation only: none of these moves the hero.
    void Idle(bool fromHurt);
    void Jump();
    void Flap();
    void Drop();
    /// `tag` is that of what is in the way.
    void Move(int direction, const std::string& tag);
    void Fall(bool force);
    void PlayWave();
    void WaterCharging();
    void PlayHit();
    void AirDead();
    void PlayAnimCollectCoin();
    void PlayAnimCollectStar();
    /// Counts as idle on the ground from now on, whatever it plays.
    void SwampMove();
    void Angry();

    /// Dies at once. What follows is up to the caller.
    void DeadPlayer();
    /// Tumbles for a second before it vanishes.
    void AirDeadPlayer();

    PlayerType playerType = PlayerType::Cow;
    Ref<Node> parent;  ///< Where it hangs when nothing carries it.
    bool dead = false;

private:
    void Verify() override;
    void OnCreate() override;
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override { RaiseDust(collision); }
    void OnCollisionExit(const Collision& collision) override { RaiseDust(collision); }

    void Listen();
    void RecordFirstSavePoint();
    void FaceExitGate();
    void OnSwapDirection(int direction);
    void OnChangeSkin(PlayerType hero);
    void OnSlowMotion(bool slow);
    void RaiseDust(const Collision& collision);
    Node& MakeEffect(Prefab effect, Vec2 position) const;

    // Markers
    void PlaceMarkers();
    /// The hero standing on its back, if any.
    const Player* Rider() const;
    void OnAfterUpdate() override;
    void OnSwitch(PlayerType hero);
    void OnActiveMagnet(bool active);
    void OnActiveBoosters(bool active);
    void OnProcessGhostImmortal(float seconds);

    // Animation
    void Enter(AnimState state, std::string_view clip, bool loop);
    /// Hurt or at a door: ordinary movement does not change the clip.
    bool IsOccupied() const { return m_animState == AnimState::Hurt || m_animState == AnimState::OpenDoor; }
    void OnStopMove();
    void OnGround(bool grounded, const std::string& tag);
    void Ground();
    void OnAnimComplete(const RigEntry& entry);

    // Hurt, death, revival and the finish
    void OnHurt(bool isDead, PlayerType pType);
    void OnResetSavePoint(PlayerType pType, Vec2 position);
    void OnFinish(Vec2 finishPoint);
    void Die();
    void Vanish();
    void PlayVoice(std::string_view sound) const;
    Routine IHurt(RigEntry hit, bool fatal);
    Routine DelayDead();
    Routine IDelayDead();
    Routine IAirDead();
    Routine IResume();
    Routine WaitingFinish();

    Ref<CharacterController2D> m_controller;
    Ref<Rig> m_skeletal;
    Prefab m_effectDead;
    Prefab m_effectJum;  ///< Dust. It removes itself, and so does the revival's.
    Prefab m_effectActive;
    Prefab m_effectRevival;
    Ref<Node> m_activeIcon;
    bool m_arrowLifted = false;  ///< Above the riders, not in its own place.
    Ref<Node> m_magnet;
    Ref<Node> m_magnetIcon;
    Ref<Node> m_process;  ///< The booster bar, which only the chick has.
    Ref<Node> m_canvas;   ///< Holds the markers, and is never mirrored.

    static constexpr std::array m_animsWin{GameConstant::PLAYER_ANIMATION_WIN_1, GameConstant::PLAYER_ANIMATION_WIN_2,
                                           GameConstant::PLAYER_ANIMATION_WIN_3};
    AnimState m_animState = AnimState::Idle;
    BodyState m_bodyState = BodyState::Ground;
    std::string m_groundTag;
    Vec2 m_scale{1, 1};
    bool m_readyFinish = false;
    bool m_flyChick = false;
    Ref<Slider> m_sliderProcess;
    Tween m_tweenerProcess;
    RoutineHandle m_hurtTimer;
};

/// Marks a hero's feet.
class PlayerChild final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("player", player); }

    Ref<Player> player;
};

/// On a hero's back: it flinches when another hero comes down on it.
class PlayerTop final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("m_player", m_player); }
    PlayerType playerType() const { return m_player->playerType; }

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Player> m_player;
};

}  // namespace grove
