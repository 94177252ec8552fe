#pragma once

#include <optional>

#include "engine/ui/control.h"

namespace grove {

/// A window onto a larger child, moved by dragging or by the wheel. It anchors that child to its left or top edge,
/// stretches it the other way and clips it. Code may move the child too. Runs on real time.
class ScrollView : public Control {
public:
    void Describe(Fields& fields) override;

    Widget& Content() const { return *m_content; }
    /// From 0 at the left end or the bottom to 1 at the right end or the top; beyond that while it is overstretched.
    /// Content that fits the view stands at the left or the top.
    float NormalizedPosition() const;
    /// Also stops it.
    void SetNormalizedPosition(float position);
    /// Eases there as it does after a turn of the wheel. A drag, a wheel or SetNormalizedPosition takes over.
    void GlideTo(float position);
    /// The normalized position that it is gliding to, or where it is.
    float Destination() const;
    void Stop();
    /// Canvas units that the content can travel from one end to the other.
    float Range() const;

    /// Once in each frame in which the content has moved, whoever moved it.
    Event<> scrolled;
    Event<> dragBegan;

protected:
    void OnBuild() override;
    void OnAfterUpdate() override;
    void OnDisable() override;

    bool TakesDrags() const override { return true; }
    void OnGrab(const Touch&) override { Stop(); }
    void OnDragBegin(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnDragEnd(const Touch& touch) override;
    bool OnWheel(Vec2 notches) override;

private:
    /// The part of a shift of the content that leads away from the start.
    float Forward(Vec2 shift) const { return m_vertical ? shift.y : -shift.x; }
    float Length(Vec2 size) const { return m_vertical ? size.y : size.x; }
    /// Canvas units from the start, which is the left or the top, and the most there can be.
    float Travel() const { return Forward(m_content->Offset()); }
    float Normalized(float travel) const;
    void SetTravel(float travel);
    void Coast(float seconds);

    Ref<Widget> m_content;
    bool m_vertical = false;
    bool m_elastic = true;
    bool m_inertia = true;

    std::optional<int> m_finger;
    float m_grabbedAt = 0;  ///< The finger's place when the travel would be 0.
    float m_speed = 0;
    float m_wheelOwed = 0;
    float m_lastTravel = 0;
};

}  // namespace grove
