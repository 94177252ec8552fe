/*
 * Sizes a block of child widgets and sets each child in its place. ContentSize first settles the
 * children's own sizes and reports the block plus padding; PlaceChildren aligns the block within
 * the room and lets the row, column or grid place the items. Both rest on BlockSize, so a layout's
 * BlockSize and PlaceIn must agree on spacing and columns.
 */
#include "engine/ui/layout.h"

namespace grove {

GROVE_COMPONENT(RowLayout);
GROVE_COMPONENT(ColumnLayout);
GROVE_COMPONENT(GridLayout);

void Layout::Describe(Fields& fields) {
    fields.Add("spacing", m_spacing);
    fields.Add("padding", m_padding);
    fields.Add("align", m_align);
}

void Layout::OnBuild() {
    RefuseIf(!Get<Widget>(), "a layout needs a Widget or an Image on its node");
}

void Layout::OnCreate() {
    if (Widget* widget = Get<Widget>()) widget->m_layout = this;
}

Widget* Layout::AsItem(Node& child) {
    Widget* item = child.IsActiveSelf() && !child.IsDoomed() ? child.Get<Widget>() : nullptr;
    return item && !item->m_ignoreLayout ? item : nullptr;
}

void Layout::Place(Widget& item, Vec2 lowerLeft) {
    // Turns a corner into a node position: a rectangle that starts at -50 must hang 50 further on.
    item.HangFrom(lowerLeft - item.m_rect.min, true);
}

Vec2 Layout::ContentSize(Vec2 given) const {
    // Has to come first, as BlockSize reads the sizes that this brings up to date.
    ForEachItem([](Widget& item) { item.m_arranged ? item.Measure() : item.Arrange(true); });
    return BlockSize(given - m_padding.Total()) + m_padding.Total();
}

void Layout::PlaceChildren(const Rect& area) const {
    const Rect room = m_padding.Inside(area);
    const Vec2 size = BlockSize(room.Size());
    // Shares out the spare room: 100 to spare at an align of 0.5 moves the block 50 in.
    const Vec2 corner = room.min + (room.Size() - size) * m_align.min;
    PlaceIn({corner, corner + size});
}

Vec2 RowLayout::BlockSize(Vec2) const {
    Vec2 size;
    float gap = 0;
    ForEachItem([&](const Widget& item) {
        // The gap is 0 for the first item and the spacing from then on, so three items of 100 with
        // 10 between come to 320.
        size = {size.x + std::exchange(gap, m_spacing.x) + item.Size().x, std::max(size.y, item.Size().y)};
    });
    return size;
}

void RowLayout::PlaceIn(const Rect& block) const {
    float left = block.min.x;
    ForEachItem([&](Widget& item) {
        Place(item, {left, Lerp(block.min.y, block.max.y - item.Size().y, m_align.min.y)});
        left += item.Size().x + m_spacing.x;
    });
}

Vec2 ColumnLayout::BlockSize(Vec2) const {
    Vec2 size;
    float gap = 0;
    ForEachItem([&](const Widget& item) {
        size = {std::max(size.x, item.Size().x), size.y + std::exchange(gap, m_spacing.y) + item.Size().y};
    });
    return size;
}

void ColumnLayout::PlaceIn(const Rect& block) const {
    float top = block.max.y;
    ForEachItem([&](Widget& item) {
        Place(item, {Lerp(block.min.x, block.max.x - item.Size().x, m_align.min.x), top - item.Size().y});
        top -= item.Size().y + m_spacing.y;
    });
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Add("cell", m_cell);
    fields.Add("columns", m_columns);
}

void GridLayout::OnBuild() {
    Layout::OnBuild();
    const Vec2 pitch = m_cell + m_spacing;
    // ColumnsIn divides by the horizontal pitch.
    RefuseIf(pitch.x <= 0 || pitch.y <= 0, "cell and spacing must add up to more than 0");
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float ROUNDING_SLACK = 0.01f;
    if (m_columns > 0) return m_columns;
    // Adding one spacing makes up for the last column, which has none after it: 320 wide with
    // cells of 100 and spacing 10 holds 3. PlaceIn asks again with the block's own width, and the
    // slack keeps rounding from losing a column there.
    return std::max(1, static_cast<int>((width + m_spacing.x + ROUNDING_SLACK) / (m_cell.x + m_spacing.x)));
}

Vec2 GridLayout::BlockSize(Vec2 room) const {
    int count = 0;
    ForEachItem([&](const Widget&) { ++count; });
    if (count == 0) return {};
    const int columns = std::min(ColumnsIn(room.x), count);
    // Rounds up: 7 items in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    return Vec2{static_cast<float>(columns), static_cast<float>(rows)} * (m_cell + m_spacing) - m_spacing;
}

void GridLayout::PlaceIn(const Rect& block) const {
    const int columns = ColumnsIn(block.Size().x);
    const Vec2 firstCentre{block.min.x + m_cell.x / 2, block.max.y - m_cell.y / 2};
    int index = 0;
    ForEachItem([&](Widget& item) {
        const int column = index % columns;
        const int row = index / columns;
        const Vec2 step{static_cast<float>(column), -static_cast<float>(row)};
        Place(item, firstCentre + step * (m_cell + m_spacing) - item.Size() / 2);
        ++index;
    });
}

}  // namespace grove
