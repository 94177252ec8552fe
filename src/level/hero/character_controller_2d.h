#pragma once

#include <string>

#include "core/enums.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace grove {

namespace Physics {
struct Hit;
}

/// Moves one hero by setting its body's velocity, and reports what it does to its `Player`.
class CharacterController2D final : public Component {
public:
    void Describe(Fields& fields) override;

    /// One step to the left (-1) or right (1). Without `force` the hero only turns and reports.
    void Move(int move, bool force);
    void Jump();
    void Flap();
    void Drop() { m_isDragFlap = false; }
    void ReleaseMove();
    void CheckGrounded();

    /// At the finish it only halts. Otherwise it leaves the physical world until `Resume`.
    void Stop(bool isFinish);
    void Resume();
    /// Both forces act for one step and replace the velocity; a spring's replaces only the vertical part.
    void AddSpringForce(Vec2 force);
    void AddForce(Vec2 force);

    /// Deaf to left and right.
    void LockMove();
    void UnlockMove();
    /// Deaf to every button. It still hears releases and changes of hero.
    void Lock();
    void UnLock();
    /// Pins the body two frames from now, until the next move or jump.
    void FreezeX();
    void UnFreezeX();
    void EnableCollider2D(bool enable);

    /// Only ever raises the speed.
    void UpdateMaxSpeed(float speed) { m_maxVelocity = std::max(m_maxVelocity, speed); }
    void SetSpeed(float speed) { m_maxVelocity = speed; }
    float MaxVelocity() const { return m_maxVelocity; }
    /// As they were at creation.
    float Mass() const { return m_baseMass; }
    float GravityScale() const { return m_basegravityScale; }
    void UpdateMass(float mass) { m_rigidbody2D->SetMass(mass); }
    void UpdateGravityScale(float scale) { m_rigidbody2D->SetGravityScale(scale); }

    /// The feet.
    Collider& GetColidder() const { return *m_botCollider; }
    Collider& BodyCollider() const { return *m_midCollider; }
    Body& Rigidbody() const { return *m_rigidbody2D; }
    /// Under the player's control.
    bool isActive() const { return m_active; }
    /// Whether `Jump` would jump.
    bool CanJump() const { return m_isGrounded && !m_jumping && !m_stop; }

    Event<> jumpEvent;
    Event<> flapEvent;
    Event<> dropEvent;                                ///< The flying chick comes near the ground.
    Event<bool, const std::string&> groundEvent;      ///< Whether it stands, and the tag of what is below.
    Event<int, const std::string&, Node&> moveEvent;  ///< Direction, the tag of what is in the way, the hero.
    Event<> stopMoveEvent;
    Event<> fallEvent;
    Event<int> swapDirectionEvent;

private:
    struct Obstacle {
        const Node* blocker = nullptr;
        float speed;
    };

    void OnCreate() override;
    void OnPhysicsStep() override;

    void OnMoveLeft(PlayerType hero);
    void OnMoveRight(PlayerType hero);
    void OnJump(bool held, PlayerType hero);
    void OnFlap(PlayerType hero);
    void OnDrop(PlayerType hero);
    void OnReleaseMove(PlayerType hero);
    void OnSwitch(PlayerType hero);
    void OnUpdateLockSavePoint(PlayerType hero, bool lock);

    Obstacle ProbeAhead(int move) const;
    bool IsFoothold(const Physics::Hit& hit, const Rect& feet) const;
    bool IsOwn(const Collider& collider) const;
    void TakeOff();
    void DuckUnderRoof();
    void Halt();
    void EnableOwnColliders(bool enable);
    Routine ILockJump();
    Routine DelayFreeX();

    float m_maxVelocity = 20;        ///< Walking speed.
    float m_maxForceVelocityY = 20;  ///< The upward speed of a jump or a flap.
    LayerMask m_groundLayer;         ///< What both probes see.
    Ref<Collider> m_botCollider;
    Ref<Collider> m_midCollider;
    Ref<Body> m_rigidbody2D;
    float m_friction0 = 0;   ///< While it moves, so that it clings to no wall.
    float m_friction1 = 10;  ///< While it stands.

    PlayerType m_playerType = PlayerType::Cow;
    bool m_active = false;
    bool m_isGrounded = false;
    bool m_jumping = false;  ///< In the first rise of a jump, when the probe would still find the ground.
    float m_lastJumpY = 0;
    bool m_keepMove = false;
    bool m_stop = false;
    bool m_lockSavePoint = false;
    bool m_isFly = true;
    bool m_isDragFlap = false;
    float m_baseMass = 1;
    float m_basegravityScale = 1;
};

}  // namespace grove
