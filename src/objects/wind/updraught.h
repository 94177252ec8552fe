#pragma once

#include "level/hero/player.h"

namespace grove {

/// A hero does not look for the ground while it rises, so one that wind lifts would go on standing in mid-air.
inline void NoticeLiftOff(const Player& hero) {
    CharacterController2D& controller = hero.controller();
    if (controller.CanJump() && controller.Rigidbody().Velocity().y > 0) controller.CheckGrounded();
}

}  // namespace grove
