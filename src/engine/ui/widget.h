#pragma once

#include "engine/render/drawable.h"

namespace grove {

class Layout;

/// Where in its parent a widget hangs, in fractions from the lower left. Along an axis on which the two corners
/// differ the widget stretches. Content writes a name such as "TopLeft" or "Fill", [x, y] or [x0, y0, x1, y1].
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    bool Stretches() const { return min != max; }
};

/// Distances inward from four edges. Content writes one number, [sides, ends] or [left, bottom, right, top].
struct Margins {
    Vec2 low;
    Vec2 high;

    Vec2 Total() const { return low + high; }
    Rect Inside(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
};

void ReadField(Anchor& value, Data data, const FieldContext& context);
void ReadField(Margins& value, Data data, const FieldContext& context);

/// A rectangle of the UI; a node has at most one. Images and labels are widgets too.
///
/// The node's local position stays master: layout only shifts it by as much as the anchor has moved, so code and
/// tweens move a UI node like any other. In content, "at" is the distance from the anchor.
class Widget : public Drawable {
public:
    /// As a side of the size: as large as the picture, the text or the laid-out children. Content writes 0.
    static constexpr float FIT = -1;

    void Describe(Fields& fields) override;

    /// In the node's space, as of the last layout.
    Rect LocalBounds() const override { return m_rect; }
    Vec2 Size() const { return m_rect.Size(); }
    /// Has no effect along a stretched axis.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, m_size.y}); }
    void SetHeight(float height) { SetSize({m_size.x, height}); }
    /// Back to the size of its content, which for an image is its sprite's own.
    void FitContent() { SetSize({FIT, FIT}); }
    /// The point of the rectangle that lies on the node, in fractions from the lower left.
    void SetPivot(Vec2 pivot);
    void SetAnchor(Anchor anchor) { m_anchor = anchor; }

    /// The anchored position: the node's local position, measured from the anchor.
    Vec2 Offset() const { return GetNode().LocalPosition() - m_placedAt; }
    void SetOffset(Vec2 offset) { GetNode().SetLocalPosition(m_placedAt + offset); }

    /// Whether it keeps fingers from what lies behind it. A node with a control always does.
    bool Blocks() const { return m_blocks; }
    void SetBlocks(bool blocks) { m_blocks = blocks; }
    /// Whether what is under it shows, and can be touched, only within its rectangle.
    bool Clips() const { return m_clip; }
    void SetClips(bool clip) { m_clip = clip; }

    /// Lays it out now, with all that is active under it, for code that cannot wait for the end of the frame.
    void LayOut() { Arrange(false); }

protected:
    void OnBuild() override;
    void OnCreate() override;
    bool WakesEarly() const override { return true; }
    void Draw(Painter&) override {}

    /// The size of what it shows, when `given` is as GivenSize says.
    virtual Vec2 ContentSize(Vec2 /*given*/) { return {}; }
    virtual Vec2 DefaultPivot() const { return {0.5f, 0.5f}; }

    /// Works the rectangle out again from the size, the pivot and the content.
    void Measure();
    /// Inactive nodes are laid out once, at the start, so that code finds hidden things in their places.
    void Arrange(bool inactiveToo);
    /// The size as set or stretched, with FIT for a side that the content decides.
    Vec2 GivenSize() const;
    bool IsStretched() const { return m_anchor.Stretches(); }

private:
    friend class Layout;

    static constexpr Vec2 NO_PIVOT{-1e9f, -1e9f};

    static void ArrangeChildren(Node& parent, const Rect& area, const Layout* layout, bool inactiveToo);
    /// The part of the parent's rectangle that it stretches over, or the point that it hangs from.
    Rect Span() const;
    Vec2 Pivot() const { return m_pivot == NO_PIVOT ? DefaultPivot() : m_pivot; }
    void HangFrom(Vec2 point, bool snapInNewParent);

    Vec2 m_size{FIT, FIT};
    Vec2 m_pivot = NO_PIVOT;
    Anchor m_anchor;
    Margins m_margin;
    bool m_blocks = false;
    bool m_clip = false;
    bool m_ignoreLayout = false;

    Rect m_rect;
    Rect m_parentArea;
    Vec2 m_placedAt;       ///< The anchor's place in the parent at the last layout.
    Ref<Node> m_placedIn;  ///< The parent at that time.
    Ref<Layout> m_layout;  ///< Of the same node.
    bool m_arranged = false;
};

}  // namespace grove
