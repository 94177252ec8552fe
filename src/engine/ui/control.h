#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/dresser.h"
#include "engine/ui/widget.h"

namespace grove {

/// One finger on the UI. Positions are in the world, where the canvas stands now.
struct Touch {
    int finger = 0;
    Vec2 position;
    Vec2 start;  ///< Where it came down.
};

/// Something that fingers work. It catches those within the widget of its node, and hides what lies behind from
/// them even while it is not interactable. A node may have several controls.
class Control : public Dresser {
public:
    void Describe(Fields& fields) override;

    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// Live, interactable and in no locked group.
    bool IsUsable() const;
    /// How far beyond its widget it catches fingers.
    float Reach() const { return m_reach; }

    virtual bool CatchesFingers() const { return true; }
    /// Adds the names by which tools know it: its handlers, or its node's name when it has none.
    virtual void ListHandlers(std::vector<std::string_view>& /*names*/) const {}

protected:
    friend class Fingers;

    void OnBuild() override;
    /// The rectangle of its node's widget.
    Rect Area() const;
    void ListBindings(std::vector<std::string_view>& names, std::initializer_list<const Binding*> bindings) const;

    /// Every press ends in a release and every entry in an exit, even if the control has been hidden since.
    virtual void OnPress(const Touch&) {}
    virtual void OnRelease(const Touch&) {}
    virtual void OnEnter(const Touch&) {}
    virtual void OnExit(const Touch&) {}
    /// The finger that pressed it has lifted on it.
    virtual void OnTap(const Touch&) {}

    /// A drag goes to the nearest control at or above the pressed node that takes it. One above ends the press.
    virtual bool TakesDrags() const { return false; }
    /// A finger that may go on to drag it has come down.
    virtual void OnGrab(const Touch&) {}
    virtual void OnDragBegin(const Touch&) {}
    virtual void OnDrag(const Touch&) {}
    virtual void OnDragEnd(const Touch&) {}
    /// False passes the wheel on to the controls above.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

    bool m_interactable = true;

private:
    float m_reach = 0;
};

}  // namespace grove
