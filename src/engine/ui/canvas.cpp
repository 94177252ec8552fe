/*
 * Fits a canvas to the screen and draws the tree under it. Refresh sizes and places the canvas
 * before laying out its content; Draw then walks down the nodes, each painting itself before its
 * children, so later and deeper nodes end up in front. Dressers and clips on a node reach its
 * whole subtree and end with its Painter::Scope.
 */
#include "engine/ui/canvas.h"

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/dresser.h"
#include "engine/ui/hit_test.h"

namespace grove {
namespace {

void DrawChildren(Node& parent, Painter& painter);

void Dress(const Node& node, Painter& painter) {
    for (const Component& component : node.Components()) {
        const auto* dresser = dynamic_cast<const Dresser*>(&component);
        if (dresser && dresser->IsLive()) dresser->Dress(painter);
    }
}

void DrawNode(Node& node, Painter& painter) {
    const Painter::Scope scope(painter);
    // All dressers come before the first drawable, so their place among the components does not
    // matter.
    Dress(node, painter);
    for (Component& component : node.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(&component);
        if (drawable && drawable->IsLive()) drawable->Paint(painter);
    }
    // Set after the node's own drawables, so only its children are clipped.
    if (const Widget* widget = node.Get<Widget>(); widget && widget->Clips()) {
        painter.SetTransform(node.DrawTransform());
        painter.Clip(widget->LocalBounds());
    }
    DrawChildren(node, painter);
}

void DrawChildren(Node& parent, Painter& painter) {
    for (Node& child : parent.Children()) {
        if (IsShown(child)) DrawNode(child, painter);
    }
}

}  // namespace

GROVE_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("inWorld", m_inWorld);
}

std::span<Canvas* const> Canvas::All() {
    // Sorts the shared list in place. The id settles equal orders, which this sort would otherwise
    // leave in no fixed order.
    std::ranges::sort(Enabled(), {}, [](const Canvas* canvas) { return std::pair(canvas->m_order, canvas->Id()); });
    return Enabled();
}

void Canvas::OnCreate() {
    CoverScreen();
    Arrange(true);
}

void Canvas::Refresh() {
    CoverScreen();
    LayOut();
}

void Canvas::CoverScreen() {
    // Taken before the return, so that View also answers for a canvas in the world.
    m_view = Screen::View();
    if (m_inWorld) return;
    const float aspect = Screen::Aspect();
    // An aspect of 2 gives 2160 x 1080, and 4:3 gives 1920 x 1440, so neither side falls below the
    // base size.
    SetSize({std::max(BASE_SIZE.x, BASE_SIZE.y * aspect), std::max(BASE_SIZE.y, BASE_SIZE.x / aspect)});

    Node& node = GetNode();
    const Vec2 inherited = node.Parent() ? node.Parent()->Scale() : Vec2{1, 1};
    // A parent scaled to nothing cannot be divided out, so scale and place stay as they were.
    if (inherited.x == 0 || inherited.y == 0) return;
    // World units per canvas unit; dividing by the inherited scale makes the canvas fill the view
    // whatever its parent's scale.
    const float unit = m_view.Size().y / Size().y;
    const Vec2 scale{unit / inherited.x, unit / inherited.y};
    if (scale != node.LocalScale()) node.SetLocalScale(scale);
    if (m_view.Centre() != node.Position()) node.SetPosition(m_view.Centre());
}

void Canvas::Draw(Painter& painter) {
    // Moves the picture from where the canvas stands to the centre of the view being drawn, so it
    // keeps its place on screen if the two differ.
    if (!m_inWorld) painter.Warp(Transform::From(Screen::DrawnView().Centre() - GetNode().DrawTransform().origin));
    Dress(GetNode(), painter);
    DrawChildren(GetNode(), painter);
}

}  // namespace grove
