#pragma once

#include "level/hero/player.h"

namespace grove {

/// The chaser: runs after its prey, jumps what is in its way, and catches the heroes. Its node is at its feet. What
/// it does around a win, a loss or a revive is in object_wolf_missions.cpp.
class ObjectWolf final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Howls, and calls back 3 s later.
    void BeginWolf(Callback<> callback);
    void PauseWolf();
    void CountDownWolf();
    void ResumeWolf();
    /// Runs up to its starting gap behind the prey and waits there.
    void RunToReviveTarget();
    /// False from a revive until it is back in place.
    bool Ready() const { return m_ready; }

    /// Every ground check, of any wolf.
    static inline Event<bool> groundEvent;

private:
    enum class AnimState { Idle, Jump, Move, Begin, Stop };
    enum class WolfState { Idle, Run, Wait };
    enum class BodyState { Ground, Air };

    static constexpr float TIME_DELAY = 1;
    static constexpr const char* ANIMATION_IDLE = "idle";
    static constexpr const char* ANIMATION_BEGIN = "run_begin";
    static constexpr const char* ANIMATION_RUN = "run";
    static constexpr const char* ANIMATION_JUMP_UP = "jump_up";
    static constexpr const char* ANIMATION_JUMP_DOWN = "jump_down";

    void Verify() override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override { OnContact(other); }
    void OnCollisionEnter(const Collision& collision) override { OnContact(collision.other); }

    float DistanceToPrey() const { return Distance(Position(), m_player->Position()); }
    bool IsOwn(const Collider& collider) const { return collider.GetNode().IsUnder(GetNode()); }
    void Lock() { m_rigidbody2D->SetConstraints(FREEZE_ALL); }
    void Unlock() { m_rigidbody2D->SetConstraints(FREEZE_ROTATION); }
    void Enter(AnimState state, const char* clip, bool loop);
    void Turn(float direction);
    void Halt();
    void CheckGrounded();
    void Run();
    void Move();
    void Jump();
    void OnContact(const Collider& other);
    void Catch();

    void Howl();
    void OnAnimComplete(const RigEntry& entry);
    void OnFailMission();
    void OnContinueMission();
    Routine IDelayOnComplete();
    Routine IDelayMoveFailMission();
    Routine IContinue();
    Routine IRunToRevive();

    PlayerType m_targetPlayer = PlayerType::Pig;
    float m_maxVelocity = 20;
    float m_maxForceVelocityY = 20;  ///< The upward speed of a jump.
    LayerMask m_groundLayer;         ///< What both probes see.
    Ref<Collider> m_midCollider;
    Ref<Collider> m_botCollider;
    float m_friction0 = 0;   ///< While it runs.
    float m_friction1 = 10;  ///< While it stands.
    Ref<Rig> m_skeletal;
    Ref<Body> m_rigidbody2D;

    Ref<Node> m_player;  ///< The prey.
    AnimState m_animState = AnimState::Idle;
    WolfState m_wolfState = WolfState::Idle;
    BodyState m_bodyState = BodyState::Ground;
    Callback<> onComplete;
    RoutineHandle m_routineMove;  ///< Takes it off the screen after a revive.
    RoutineHandle m_routineRunIn;
    bool m_start = false;  ///< It acts only while this is set.
    bool m_isGrounded = false;
    bool m_keepMove = false;  ///< It has moved.
    bool m_trigger = false;   ///< A touch catches nobody.
    bool m_finish = false;    ///< It runs straight on, wherever the prey is.
    bool m_continue = false;  ///< It jumps every obstacle and looks for no prey.
    bool m_ready = true;
    float m_direction = 1;
    float m_course = 1;  ///< The direction of the chase, which a retreat does not change.
    float m_velocity = 0;
    double m_timeWait = 0;     ///< It stands until this game time.
    float m_distanceBase = 0;  ///< The starting gap.
};

}  // namespace grove
