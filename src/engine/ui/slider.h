#pragma once

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace grove {

/// A value from 0 to 1, shown from left to right. One that is not interactable is a progress bar, and lets
/// fingers through.
class Slider final : public Control {
public:
    void Describe(Fields& fields) override;
    bool CatchesFingers() const override { return m_interactable; }

    float Value() const { return m_value; }
    /// Clamped; not-a-number counts as 0. A change runs the handler.
    void SetValue(float value);

    Event<float> changed;

private:
    void OnBuild() override;
    void OnAfterUpdate() override;
    bool TakesDrags() const override { return true; }
    void OnPress(const Touch& touch) override { OnDrag(touch); }
    void OnDrag(const Touch& touch) override;
    /// The stretch that the value runs along, in the node's space.
    Rect Track() const;

    float m_value = 0;
    Ref<Image> m_bar;    ///< A child, filled as far as the value.
    Ref<Node> m_handle;  ///< A child, moved along with the value.
    Binding m_onChange;
};

}  // namespace grove
