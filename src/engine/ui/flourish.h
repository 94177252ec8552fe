#pragma once

#include "engine/ui/dresser.h"

namespace grove {

/// Endless motion that catches the eye: turning rays, a pulsing button, a bobbing hand. It runs on real time and
/// moves only the picture, so it goes together with any tween of the node.
class Flourish final : public Dresser {
public:
    void Describe(Fields& fields) override;
    void Dress(Painter& painter) const override;

private:
    void OnBuild() override { RefuseIf(m_period <= 0, "period must be above 0"); }

    float m_spin = 0;    ///< Degrees a second, counter-clockwise.
    float m_pulse = 0;   ///< Added to the scale at the height of a swing.
    float m_rock = 0;    ///< Degrees to either side.
    Vec2 m_bob;          ///< The shift at the height of a swing, in the node's space.
    float m_period = 1;  ///< Seconds of one swing.
};

}  // namespace grove
