/*
 * Turns pointer events into the notices that controls receive. Each finger remembers what it
 * pressed, what it may drag and what it is over, from its Down event until it lifts. Press fills
 * these in, Follow decides whether a slip becomes a drag, and Lift ends the press with a release
 * and then a tap or a drag end. They are held as Refs, since a handler may destroy controls
 * between two notices.
 */
#include "engine/ui/fingers.h"

#include "engine/base/faults.h"
#include "engine/render/camera.h"
#include "engine/ui/hit_test.h"

namespace grove {
namespace {

/// How far a finger may slip, in screen heights, before it drags rather than taps.
constexpr float DRAG_THRESHOLD = 0.018f;

std::vector<Ref<Control>> UsableControls(const Node* node) {
    std::vector<Ref<Control>> controls;
    if (!node) return controls;
    for (Component& component : node->Components()) {
        auto* control = dynamic_cast<Control*>(&component);
        if (control && control->IsUsable()) controls.emplace_back(control);
    }
    return controls;
}

/// The nearest usable control at or above `node` that `accepts`.
template <class Accepts>
Control* FindUpward(const Node* node, const Accepts& accepts) {
    for (; node; node = node->Parent()) {
        for (const Ref<Control>& control : UsableControls(node)) {
            if (accepts(*control)) return control;
        }
    }
    return nullptr;
}

}  // namespace

void Fingers::Update() {
    using enum PointerEvent::Phase;
    for (const PointerEvent& event : Input::PointerEvents()) {
        if (event.phase == Down) m_fingers.push_back({event.finger, event.position});
        const auto finger = std::ranges::find(m_fingers, event.finger, &Finger::id);
        // Moves and lifts of a finger whose Down was not seen here are ignored.
        if (finger == m_fingers.end()) continue;
        finger->position = event.position;
        if (event.phase == Down) {
            Press(*finger);
            continue;
        }
        // Also done for the lifting event, so a quick flick can still become a drag instead of a
        // tap.
        Follow(*finger);
        if (event.phase == Move) continue;
        // A finger that ends in another way than Up gets its releases and exits but no tap.
        Lift(*finger, event.phase == Up);
        m_fingers.erase(finger);
    }
    // Controls also come and go under a finger that keeps still.
    for (Finger& finger : m_fingers) Hover(finger, HitTest(finger.position));
    if (Input::Wheel() != Vec2{}) TurnWheel();
}

void Fingers::Press(Finger& finger) {
    Node* hit = HitTest(finger.position);
    // Only controls on the hit node are pressed, while the one to drag may sit higher up. Both are
    // chosen before any handler runs.
    finger.pressed = UsableControls(hit);
    finger.grabbed = FindUpward(hit, [](const Control& control) { return control.TakesDrags(); });
    Hover(finger, hit);
    Send(finger, finger.grabbed, &Control::OnGrab);
    SendAll(finger, finger.pressed, &Control::OnPress);
}

void Fingers::Follow(Finger& finger) {
    Hover(finger, HitTest(finger.position));
    // While the grabbed control is unusable the drag stands still; Lift still ends one that has
    // begun.
    if (!finger.grabbed || !finger.grabbed->IsUsable()) return;
    if (!finger.dragging) {
        // The width is brought to screen heights: at 16:9 a sideways slip of 0.01 counts as 0.0178
        // and may still tap, one of 0.011 counts as 0.0196 and drags.
        const Vec2 slip = (finger.position - finger.start) * Vec2{Screen::Aspect(), 1};
        if (slip.Length() < DRAG_THRESHOLD) return;
        finger.dragging = true;
        const Control* pressed = finger.pressed.empty() ? nullptr : finger.pressed.front().Get();
        if (pressed && &pressed->GetNode() != &finger.grabbed->GetNode()) {
            // The list is emptied before the notices go out, so Lift does not release these
            // controls again.
            SendAll(finger, std::exchange(finger.pressed, {}), &Control::OnRelease);
        }
        Send(finger, finger.grabbed, &Control::OnDragBegin);
    }
    Send(finger, finger.grabbed, &Control::OnDrag);
}

void Fingers::Lift(Finger& finger, bool mayTap) {
    SendAll(finger, finger.pressed, &Control::OnRelease);
    if (finger.dragging) {
        Send(finger, finger.grabbed, &Control::OnDragEnd);
    } else if (mayTap) {
        for (const Ref<Control>& control : finger.pressed) {
            const bool liftedOnIt = control && &control->GetNode() == finger.over.Get();
            // Asked again here, because a release or an earlier tap may have disabled the control.
            if (liftedOnIt && control->IsUsable()) Send(finger, control, &Control::OnTap);
        }
    }
    // Comes last, because the tap test needs `over`.
    Hover(finger, nullptr);
}

void Fingers::Hover(Finger& finger, Node* node) {
    if (node == finger.over.Get()) return;
    finger.over = node;
    // Exits go to those that had the entry, even if they are no longer usable.
    SendAll(finger, finger.entered, &Control::OnExit);
    finger.entered = UsableControls(node);
    SendAll(finger, finger.entered, &Control::OnEnter);
}

void Fingers::Send(const Finger& finger, Control* control, Notice notice) {
    if (!control) return;
    const Canvas* canvas = control->GetNode().GetInParents<Canvas>();
    const auto toWorld = [&](ScreenPoint point) {
        return canvas ? ScreenToWorld(*canvas, point) : Screen::ToWorld(point);
    };
    // The start is converted anew for each notice too, so both points fit where the canvas stands
    // now.
    const Touch touch{finger.id, toWorld(finger.position), toWorld(finger.start)};
    Guarded(control->GetNode().name, [&] { (control->*notice)(touch); });
}

void Fingers::SendAll(const Finger& finger, const Controls& controls, Notice notice) {
    for (const Ref<Control>& control : controls) Send(finger, control, notice);
}

void Fingers::TurnWheel() {
    Guarded("the wheel", [] {
        // The search is also the delivery: each usable control from the hit node upwards gets the
        // wheel until one answers true.
        FindUpward(HitTest(Input::WheelPosition()), [](Control& control) { return control.OnWheel(Input::Wheel()); });
    });
}

}  // namespace grove
