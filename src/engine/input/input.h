#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace grove {

enum class Key { Left, Right, Up, Down, Space, Q, W, E, Tab, Escape, Enter, Backspace, Count };

/// From a key's name as written above, such as "Left".
std::optional<Key> KeyFromName(std::string_view name);

/// A place on the screen: x and y run from 0 to 1, starting at the top left corner.
using ScreenPoint = Vec2;

struct PointerEvent {
    enum class Phase {
        Down,
        Move,
        Up,
        /// The finger is gone without the player having lifted it, so nothing gets tapped.
        Cancel,
    };

    Phase phase = Phase::Down;
    int finger = 0;
    ScreenPoint position;
};

/// Keys, fingers, typing and the wheel. Devices post whenever they like; the game sees it all at the next frame.
namespace Input {

/// The finger that the left mouse button stands for.
constexpr int MOUSE_FINGER = -1;

/// A key that is already down repeats: that counts for typing, not as another press.
void PostKey(Key key, bool down);
/// Moves of a finger that is not down are dropped.
void PostPointer(PointerEvent::Phase phase, int finger, ScreenPoint position);
/// UTF-8.
void PostText(std::string_view text);
/// In notches; y is positive away from the player and x to the right.
void PostWheel(Vec2 notches, ScreenPoint position);
/// Takes every finger off the screen without a tap. One that really stays down is ignored until it is lifted.
void PostCancelFingers();
/// Lets go of every key and finger, as when the window loses the focus.
void PostReleaseAll();

/// While hidden, no key is held or pressed and nothing is typed. A key that is still down afterwards is held again,
/// but does not count as a press.
void HideKeys(bool hidden);

/// Makes what was posted since the last call this frame's input.
void BeginFrame();
/// Call after each physics step; see HeldInStep.
void EndPhysicsStep();
void Reset();

/// True for at least one frame per press, however short.
bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);
/// Held and Pressed for physics steps, of which a frame may have none or several: a press is seen by exactly one.
bool HeldInStep(Key key);
bool PressedInStep(Key key);

/// Fingers on the screen, counting those that lifted in this frame.
int TouchCount();
/// True when any finger came down in this frame, whatever it hit.
bool TouchBegan();
std::span<const PointerEvent> PointerEvents();

/// This frame's typing in UTF-8, with '\b' for each backspace and '\n' for each enter.
const std::string& Typed();
Vec2 Wheel();
ScreenPoint WheelPosition();

}  // namespace Input
}  // namespace grove
