#pragma once

#include <optional>

#include "level/hero/player.h"

namespace grove {

/// Runs the pig toward the cow in a chase, and plays out the win and the loss. The level scene adds it to the pig.
class AutoMovePlayer final : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnAutoMove(bool start);
    void OnPause();
    void OnRevive();
    void Win();
    void Lose();
    void JumpToTarget();
    void JumpOntoCow(Player& hero, float height);
    Routine DelayFinishLevel();
    Routine IDelayRevive();

    bool m_stop = false;  ///< True while the run is ON.
    Ref<Player> m_player;
    Ref<Player> m_target;
    Ref<Player> m_chick;
    float m_direction = 1;
    std::optional<Vec2> m_heldVelocity;  ///< Of a jump that a pause has caught in the air.
};

}  // namespace grove
