/*
 * Collects device events in one batch while the game reads another, so that input does not change
 * in the middle of a frame. The Post functions fill the posted batch and track which keys and
 * fingers are down; BeginFrame swaps the batches and works out the held keys and the touch count.
 * Physics steps read presses from separate counters, because a frame may pass without a step.
 * EndPhysicsStep clears those counters once a step has seen them.
 */
#include "engine/input/input.h"

#include <array>
#include <bitset>
#include <vector>

namespace grove {
namespace {

constexpr size_t KEY_COUNT = static_cast<size_t>(Key::Count);
// In the order of the enum, since KeyFromName turns a position in this list into a Key. A new key
// needs its name at the same place.
constexpr std::array<std::string_view, KEY_COUNT> KEY_NAMES = {"Left", "Right", "Up",  "Down",   "Space", "Q",
                                                               "W",    "E",     "Tab", "Escape", "Enter", "Backspace"};

/// Frames after which a press that no physics step took is forgotten, so that one made during a pause does not act
/// when the game goes on. Enough for a display of 360 Hz.
constexpr int STEP_PRESS_FRAMES = 8;

using Keys = std::bitset<KEY_COUNT>;

/// What happens between the starts of two frames.
struct Batch {
    // A quick tap between two frames sets the same key both here and in released.
    Keys pressed;
    Keys released;
    std::vector<PointerEvent> pointers;
    std::string typed;
    Vec2 wheel;
    // Clear leaves this as it is, so it means something only together with a wheel that moved.
    ScreenPoint wheelPosition;
    // Lifted fingers have already left deviceFingers; this count keeps them in TouchCount for one
    // more frame.
    int fingersLifted = 0;

    /// Keeps the buffers.
    void Clear() {
        pressed.reset();
        released.reset();
        pointers.clear();
        typed.clear();
        wheel = {};
        fingersLifted = 0;
    }
};

struct State {
    Batch posted;
    // What the devices last reported. It outlives the frames and is not touched by hiding, which
    // is how a key still down is held again afterwards.
    Keys deviceKeys;
    /// The latest event of each finger that is down.
    std::vector<PointerEvent> deviceFingers;

    Batch frame;
    Keys held;
    bool keysHidden = false;
    int touchCount = 0;
    // For each key, the frames left in which a physics step may still take its press.
    std::array<int, KEY_COUNT> stepPressFrames{};
};

State g_state;

size_t Index(Key key) {
    return static_cast<size_t>(key);
}

void ForgetKeys() {
    g_state.held.reset();
    g_state.frame.pressed.reset();
    g_state.frame.released.reset();
    g_state.frame.typed.clear();
    g_state.stepPressFrames.fill(0);
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    const auto found = std::ranges::find(KEY_NAMES, name);
    if (found == KEY_NAMES.end()) return std::nullopt;
    return static_cast<Key>(found - KEY_NAMES.begin());
}

void Input::PostKey(Key key, bool down) {
    // Typing is noted before the check for repeats, which would otherwise swallow every erase but
    // the first while Backspace stays down.
    if (down && key == Key::Backspace) g_state.posted.typed += '\b';
    if (down && key == Key::Enter) g_state.posted.typed += '\n';
    if (g_state.deviceKeys[Index(key)] == down) return;
    g_state.deviceKeys[Index(key)] = down;
    (down ? g_state.posted.pressed : g_state.posted.released).set(Index(key));
}

// A finger's events start with one Down and end with one Up or Cancel. A second Down for a known
// finger is passed on as a Move, and anything but Down for an unknown finger is dropped.
void Input::PostPointer(PointerEvent::Phase phase, int finger, ScreenPoint position) {
    using enum PointerEvent::Phase;
    auto& fingers = g_state.deviceFingers;
    const auto known = std::ranges::find(fingers, finger, &PointerEvent::finger);
    PointerEvent event{phase, finger, position};
    if (known == fingers.end()) {
        if (phase != Down) return;
        fingers.push_back(event);
    } else if (phase == Down || phase == Move) {
        event.phase = Move;
        *known = event;
    } else {
        fingers.erase(known);
        ++g_state.posted.fingersLifted;
    }
    g_state.posted.pointers.push_back(event);
}

void Input::PostText(std::string_view text) {
    g_state.posted.typed += text;
}

void Input::PostWheel(Vec2 notches, ScreenPoint position) {
    g_state.posted.wheel += notches;
    g_state.posted.wheelPosition = position;
}

void Input::PostReleaseAll() {
    // PostKey ignores keys that are already up, so only those that were down count as released.
    for (size_t key = 0; key < KEY_COUNT; ++key) PostKey(static_cast<Key>(key), false);
    PostCancelFingers();
}

void Input::PostCancelFingers() {
    // Each Cancel erases its finger from the list, which ends the loop.
    while (!g_state.deviceFingers.empty()) {
        const PointerEvent last = g_state.deviceFingers.back();
        PostPointer(PointerEvent::Phase::Cancel, last.finger, last.position);
    }
}

void Input::HideKeys(bool hidden) {
    g_state.keysHidden = hidden;
}

void Input::BeginFrame() {
    // This invalidates what PointerEvents and Typed returned in the last frame.
    std::swap(g_state.frame, g_state.posted);
    g_state.posted.Clear();
    // A key pressed and let go between two frames is up in deviceKeys but set in pressed, so it is
    // held for this one frame.
    g_state.held = g_state.deviceKeys | g_state.frame.pressed;
    // Comes before the loop below, so that hidden presses do not start a counter. Pointers and the
    // wheel stay visible.
    if (g_state.keysHidden) ForgetKeys();
    g_state.touchCount = static_cast<int>(g_state.deviceFingers.size()) + g_state.frame.fingersLifted;
    for (size_t key = 0; key < KEY_COUNT; ++key) {
        int& frames = g_state.stepPressFrames[key];
        // A press sets 8, the next seven frames count down to 1, and the ninth frame reaches 0.
        frames = g_state.frame.pressed[key] ? STEP_PRESS_FRAMES : std::max(frames - 1, 0);
    }
}

void Input::EndPhysicsStep() {
    g_state.stepPressFrames.fill(0);
}

void Input::Reset() {
    g_state = {};
}

bool Input::Held(Key key) {
    return g_state.held[Index(key)];
}

bool Input::Pressed(Key key) {
    return g_state.frame.pressed[Index(key)];
}

bool Input::Released(Key key) {
    return g_state.frame.released[Index(key)];
}

bool Input::HeldInStep(Key key) {
    // A tap may be over before the first step comes: Held is false by then, but the counter still
    // reports the press.
    return Held(key) || PressedInStep(key);
}

bool Input::PressedInStep(Key key) {
    return g_state.stepPressFrames[Index(key)] > 0;
}

int Input::TouchCount() {
    return g_state.touchCount;
}

bool Input::TouchBegan() {
    const auto& events = g_state.frame.pointers;
    return std::ranges::find(events, PointerEvent::Phase::Down, &PointerEvent::phase) != events.end();
}

std::span<const PointerEvent> Input::PointerEvents() {
    return g_state.frame.pointers;
}

const std::string& Input::Typed() {
    return g_state.frame.typed;
}

Vec2 Input::Wheel() {
    return g_state.frame.wheel;
}

ScreenPoint Input::WheelPosition() {
    return g_state.frame.wheelPosition;
}

}  // namespace grove
