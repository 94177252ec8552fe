#pragma once

#include "level/hero/player.h"
#include "level/input_controller.h"

/// What the heroes who move by themselves share. A direction is 1 for right and -1 for left.
namespace grove {

inline float DirectionTo(const Component& from, const Component& to) {
    return from.Position().x < to.Position().x ? 1 : -1;
}

inline void Face(const Component& hero, float direction) {
    hero.GetNode().SetLocalScale({direction, 1});
}

/// Moves the hero in control.
inline void StepToward(float direction) {
    if (direction >= 1) {
        InputController::instance->MoveRight();
    } else {
        InputController::instance->MoveLeft();
    }
}

/// One arc of a second to a point in the world.
inline Tween HopTo(const Player& hero, Vec2 point, float height) {
    Node& node = hero.GetNode();
    return Tweens::LocalJump(node, node.Parent()->ToLocal(point), height, 1);
}

}  // namespace grove
