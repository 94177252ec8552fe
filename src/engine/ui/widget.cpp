/*
 * Lays out rectangles from the top of a tree down. Arrange measures a widget, then ArrangeChildren
 * hands its rectangle to the child widgets as their parent area, arranges them and hangs them from
 * their anchors, or leaves the placing to a Layout. A node's position is shifted rather than
 * overwritten, which rests on m_placedAt and m_placedIn recording the last anchor point and
 * parent.
 */
#include "engine/ui/widget.h"

#include <fmt/format.h>

#include "engine/ui/layout.h"

namespace grove {
namespace {

struct NamedAnchor {
    std::string_view name;
    Anchor anchor;
};

constexpr NamedAnchor ANCHORS[] = {
    {"Centre", {}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillX", {{0, 0.5f}, {1, 0.5f}}},
    {"FillY", {{0.5f, 0}, {0.5f, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
};

/// Four numbers as two pairs, or else one pair for both.
Rect ReadPairs(Data data, const FieldContext& context) {
    // [10, 20] gives 10 and 20 to both corners: a single point for an anchor, 10 at the sides and
    // 20 at the ends for margins.
    if (!data.IsList() || data.Size() != 4) return {data.AsVec2(), data.AsVec2()};
    Rect pairs;
    ReadField(pairs, data, context);
    return pairs;
}

}  // namespace

GROVE_COMPONENT(Widget);

void ReadField(Anchor& value, Data data, const FieldContext& context) {
    if (!data.IsText()) {
        const Rect corners = ReadPairs(data, context);
        value = {corners.min, corners.max};
        return;
    }
    const auto named = std::ranges::find(ANCHORS, std::string_view(data.AsText()), &NamedAnchor::name);
    if (named == std::end(ANCHORS)) throw ContentError(fmt::format("unknown anchor \"{}\"", data.AsText()));
    value = named->anchor;
}

void ReadField(Margins& value, Data data, const FieldContext& context) {
    const Rect edges = ReadPairs(data, context);
    value = {edges.min, edges.max};
}

void Widget::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("size", m_size);
    fields.Add("pivot", m_pivot);
    fields.Add("anchor", m_anchor);
    fields.Add("margin", m_margin);
    fields.Add("blocks", m_blocks);
    fields.Add("clip", m_clip);
    fields.Add("ignoreLayout", m_ignoreLayout);
    // Not for designers: a copy must know how far its position has been shifted already.
    fields.Add("placedAt", m_placedAt);
    fields.Add("placedIn", m_placedIn);
}

void Widget::OnBuild() {
    RefuseIf(Get<Widget>() != this, "a node has one widget only; images, labels and canvases are widgets already");
    if (m_size.x <= 0) m_size.x = FIT;
    if (m_size.y <= 0) m_size.y = FIT;
}

void Widget::OnCreate() {
    // A widget above has already laid this one out.
    if (m_arranged) return;
    // The top of a tree that has just been built or copied.
    Node* parent = GetNode().Parent();
    Widget* above = parent ? parent->GetInParents<Widget>() : nullptr;
    // A plain node in between has no rectangle, so the area is laid around its origin, as
    // ArrangeChildren does.
    if (above) m_parentArea = &above->GetNode() == parent ? above->m_rect : Rect::Around({}, above->Size());
    Arrange(true);
    if (above && (m_ignoreLayout || !parent->Get<Layout>())) HangFrom(Span().At(Pivot()), false);
}

void Widget::SetSize(Vec2 size) {
    // FIT is let through by itself, as the floor of 0 would wipe out its -1.
    m_size = {size.x == FIT ? FIT : std::max(size.x, 0.f), size.y == FIT ? FIT : std::max(size.y, 0.f)};
    Measure();
}

void Widget::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    Measure();
}

Rect Widget::Span() const {
    const Rect span{m_parentArea.At(m_anchor.min), m_parentArea.At(m_anchor.max)};
    // Margins count along stretched axes only. In a 400 by 300 parent whose lower left is (0, 0),
    // FillTop with margins of 10 spans (10, 300) to (390, 300).
    const Vec2 stretched{m_anchor.min.x != m_anchor.max.x ? 1.f : 0.f, m_anchor.min.y != m_anchor.max.y ? 1.f : 0.f};
    return {span.min + m_margin.low * stretched, span.max - m_margin.high * stretched};
}

Vec2 Widget::GivenSize() const {
    Vec2 size = m_size;
    if (IsStretched()) {
        const Vec2 room = Span().Size();
        // Margins wider than the room must give 0, as a negative side would be taken for FIT.
        if (m_anchor.min.x != m_anchor.max.x) size.x = std::max(room.x, 0.f);
        if (m_anchor.min.y != m_anchor.max.y) size.y = std::max(room.y, 0.f);
    }
    return size;
}

void Widget::Measure() {
    Vec2 size = GivenSize();
    if (size.x < 0 || size.y < 0) {
        const Vec2 content = m_layout ? m_layout->ContentSize(size) : ContentSize(size);
        size = {size.x < 0 ? content.x : size.x, size.y < 0 ? content.y : size.y};
    }
    // Puts the pivot at the node's origin: size (200, 100) with pivot (0.5, 1) runs from (-100,
    // -100) to (100, 0).
    const Vec2 corner = -size * Pivot();
    m_rect = {corner, corner + size};
}

void Widget::HangFrom(Vec2 point, bool snapInNewParent) {
    Node& node = GetNode();
    if (m_placedIn && m_placedIn.Get() != node.Parent()) {
        // Whoever gave it a new parent has also said where it stands.
        if (snapInNewParent) node.SetLocalPosition(point);
    } else if (point != m_placedAt) {
        // Keeps the offset: a node at y 280 that hung from 300 moves to 330 when the anchor goes
        // to 350.
        node.SetLocalPosition(node.LocalPosition() - m_placedAt + point);
    }
    // Recorded even when the node stays put, so that the next shift is counted from here.
    m_placedAt = point;
    m_placedIn = node.Parent();
}

void Widget::Arrange(bool inactiveToo) {
    if (!std::exchange(m_arranged, true)) m_layout = Get<Layout>();
    Measure();
    if (GetNode().ChildCount() == 0) return;
    ArrangeChildren(GetNode(), m_rect, m_layout, inactiveToo);
}

void Widget::ArrangeChildren(Node& parent, const Rect& area, const Layout* layout, bool inactiveToo) {
    for (Node& child : parent.Children()) {
        if (!inactiveToo && !child.IsActiveSelf()) continue;
        Widget* widget = child.Get<Widget>();
        if (!widget) {
            ArrangeChildren(child, Rect::Around({}, area.Size()), nullptr, inactiveToo);
        } else if (!widget->DrawsChildren()) {  // A canvas within a canvas lays itself out.
            widget->m_parentArea = area;
            widget->Arrange(inactiveToo);
            if (!layout || widget->m_ignoreLayout) widget->HangFrom(widget->Span().At(widget->Pivot()), false);
        }
    }
    // Comes last, when the children have been measured. While the layout is disabled, the children
    // it would place keep their positions.
    if (layout && layout->IsEnabled()) layout->PlaceChildren(area);
}

}  // namespace grove
