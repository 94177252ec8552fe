#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/control.h"

namespace grove {

/// Follows each finger from down to up, and tells the controls that it meets.
class Fingers {
public:
    /// Hands out this frame's pointer events and wheel.
    void Update();

private:
    using Controls = std::vector<Ref<Control>>;
    using Notice = void (Control::*)(const Touch&);

    struct Finger {
        int id = 0;
        ScreenPoint start;
        ScreenPoint position;
        Ref<Node> over;
        Controls entered;
        Controls pressed;
        Ref<Control> grabbed;
        bool dragging = false;
    };

    static void Press(Finger& finger);
    static void Follow(Finger& finger);
    static void Lift(Finger& finger, bool mayTap);
    static void Hover(Finger& finger, Node* node);
    static void Send(const Finger& finger, Control* control, Notice notice);
    static void SendAll(const Finger& finger, const Controls& controls, Notice notice);
    static void TurnWheel();

    std::vector<Finger> m_fingers;
};

}  // namespace grove
