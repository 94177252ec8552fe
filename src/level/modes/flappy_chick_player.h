#pragma once

#include <vector>

#include "level/hero/player.h"

namespace grove {

class ObjectWater;

/// Flies the chick to the pig in a flappy level, and then hands the run over to the cow. The level scene adds it to
/// the chick. Immunity and the ghost are in flappy_chick_player_immunity.cpp.
class FlappyChickPlayer final : public Component {
private:
    enum class Stage {
        Placed,    ///< Until the first tap.
        Flight,    ///< With its pauses, deaths and countdowns.
        HandOver,  ///< From the jump onto the pig until the cow sets off.
        CowRun,
    };

    void OnCreate() override;
    void OnStart() override { OnDisplayUI(); }
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override { OnContact(other); }
    void OnCollisionEnter(const Collision& collision) override { OnContact(collision.other); }

    void Listen();
    void OnDisplayUI();
    Vec2 GetFlapPosition() const;
    void OnAutoMove(bool start) { m_ready = start; }
    void OnInitFlappyChick();
    void OnStartFlappyChick();
    void OnStopFlappyChick();
    void OnResumeFlappyChick();
    void OnFinishFlappyChick(bool complete);
    void OnReviveFlappyChick();
    void OnUpdateSpeedFlappyChick();
    void OnUpdateVelocityPlayer(float speed);
    void OnUpdateModePlay();
    void LockFlappyChick();
    void UnlockFlappyChick();
    void OnContact(const Collider& other);
    void OnFailMission();
    Routine IDelayRevive();

    void JumpToTarget();
    void ContinueEatCoin();
    void LockPlayers();
    Routine IEWaitAddAutoRunCow();

    static void IgnoreLayer2D(bool enable);
    void IgnoreCollisionLayer(bool active) const;
    Routine CountDownImmortalChick();
    Routine ImmortalChickEffect(bool active);
    Routine WaitImmortalEffect(float delay);
    void OnLayerMaskGhostImmortal(LayerMask mask);
    void OnBoosterImmortal(float seconds);
    Routine DelayGhostImmortal(float seconds);
    void ShowGhostImmortal(bool active);

    LayerMask m_borderLayer;
    Ref<Player> m_player;
    Ref<Player> m_target;  ///< The pig.
    Ref<Player> m_cow;
    Ref<Rig> m_skeletonChick;
    Stage m_stage = Stage::Placed;
    bool m_ready = false;            ///< The flight runs.
    bool m_trigger = false;          ///< Contacts are ignored.
    bool m_revival = false;          ///< From a revive until its immunity ends.
    bool m_boosterImmortal = false;  ///< A ghost.
    float m_time = 0;                ///< Seconds flown.
    float m_direction = 1;
    float m_ratio = 0;  ///< Speed gained at each step up.
    std::vector<Ref<ObjectWater>> m_waters;
    LayerMask m_layerMaskGhostImmortal;
    float m_immuneLeft = 0;    ///< Seconds of a revive's immunity still to fly. A pause keeps them.
    double m_immuneSince = 0;  ///< The game time from which they have been running.
    RoutineHandle m_immunity;
    RoutineHandle m_blink;
};

}  // namespace grove
