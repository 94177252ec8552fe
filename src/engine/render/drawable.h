#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace grove {

class Painter;

/// A component that is seen. In the world, drawables go by sorting order, then far to near, then in tree order; under a
/// drawable that draws its children, such as a canvas, in whatever order that one chooses.
class Drawable : public Component {
public:
    /// Declares `order` and `color`. Overrides call it.
    void Describe(Fields& fields) override;

    /// A higher order covers a lower one.
    int SortingOrder() const { return m_order; }
    void SetSortingOrder(int order) { m_order = order; }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    /// The box around what Draw covers, in the node's space. Nothing is drawn while it is off screen.
    virtual Rect LocalBounds() const = 0;
    Rect WorldBounds() const;
    /// The box in the world around what is shown of `root` and the nodes under it, if anything is.
    static std::optional<Rect> Around(const Node& root);
    /// Whether the bounds reach into the camera's view. True or false alike with and without a display.
    bool InView() const;

    /// When true, the world pass leaves the nodes below alone, and Draw calls Paint on the drawables there.
    virtual bool DrawsChildren() const { return false; }
    /// Draws at the node's place, within the painter's tint and clip, and leaves the painter as it was.
    void Paint(Painter& painter);

protected:
    /// Bounds for a drawable that is never culled, or culls its own parts.
    static constexpr Rect UNBOUNDED{{-1e9f, -1e9f}, {1e9f, 1e9f}};

    /// The painter is in the node's space; `m_color` is for Draw to apply. Headless runs never call it, so it must
    /// change nothing that the game reads.
    virtual void Draw(Painter& painter) = 0;

    int m_order = 0;
    Color m_color;
};

}  // namespace grove
