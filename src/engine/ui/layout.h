#pragma once

#include "engine/ui/widget.h"

namespace grove {

/// Arranges the active child widgets within the widget of its own node, which it sizes to hold them along any axis
/// without a size. A child's own "at" shifts it from its place. While disabled it leaves the children where they are.
class Layout : public Component {
public:
    void Describe(Fields& fields) override;

    /// Between neighbours: x along a row, y down a column.
    Vec2 Spacing() const { return m_spacing; }

protected:
    void OnBuild() override;
    void OnCreate() override;

    /// The size of the block of children. `room` is what lies inside the padding, negative where it is still open.
    virtual Vec2 BlockSize(Vec2 room) const = 0;
    virtual void PlaceIn(const Rect& block) const = 0;

    /// Calls `visit` with each child widget that takes part, in order.
    template <class Visit>
    void ForEachItem(Visit&& visit) const {
        for (Node& child : GetNode().Children()) {
            if (Widget* item = AsItem(child)) visit(*item);
        }
    }
    static void Place(Widget& item, Vec2 lowerLeft);

    Vec2 m_spacing;
    Anchor m_align;  ///< Where the block lies when there is room to spare, and each child across the block.

private:
    friend class Widget;

    static Widget* AsItem(Node& child);
    Vec2 ContentSize(Vec2 given) const;
    void PlaceChildren(const Rect& area) const;

    Margins m_padding;
};

/// Left to right.
class RowLayout final : public Layout {
    Vec2 BlockSize(Vec2 room) const override;
    void PlaceIn(const Rect& block) const override;
};

/// Top to bottom.
class ColumnLayout final : public Layout {
    Vec2 BlockSize(Vec2 room) const override;
    void PlaceIn(const Rect& block) const override;
};

/// Equal cells in reading order, each with a child in its middle.
class GridLayout final : public Layout {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    Vec2 BlockSize(Vec2 room) const override;
    void PlaceIn(const Rect& block) const override;
    int ColumnsIn(float width) const;

    Vec2 m_cell{100, 100};
    int m_columns = 0;  ///< 0 for as many as the width holds.
};

}  // namespace grove
