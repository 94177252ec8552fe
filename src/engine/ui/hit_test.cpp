/*
 * Finds the frontmost node under a screen point. Canvases are tried from last to first, and within
 * a tree the children come before their parent and the last child before the first, so the first
 * hit ends the search.
 */
#include "engine/ui/hit_test.h"

#include "engine/ui/control.h"
#include "engine/ui/group.h"

namespace grove {
namespace {

// A blocking widget catches within its bounds, while a control also catches within its reach
// around them.
bool Catches(const Widget& widget, Vec2 local) {
    if (widget.Blocks() && widget.IsLive() && widget.LocalBounds().Contains(local)) return true;
    for (const Component& component : widget.GetNode().Components()) {
        const auto* control = dynamic_cast<const Control*>(&component);
        if (control && control->IsLive() && control->CatchesFingers() &&
            widget.LocalBounds().Grown(control->Reach()).Contains(local)) {
            return true;
        }
    }
    return false;
}

Node* HitAtOrUnder(Node& node, Vec2 world) {
    const Widget* widget = node.Get<Widget>();
    const Vec2 local = node.ToLocal(world);
    // Outside a clipping widget the whole branch is passed over, the reach of its own controls
    // included.
    if (widget && widget->Clips() && !widget->LocalBounds().Contains(local)) return nullptr;
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        if (!IsShown(node.Child(i))) continue;
        if (Node* hit = HitAtOrUnder(node.Child(i), world)) return hit;
    }
    return widget && Catches(*widget, local) ? &node : nullptr;
}

}  // namespace

bool IsShown(const Node& node) {
    constexpr float FLAT = 1e-4f;
    // The product of the scales is tested, so 0.01 by 0.005 counts as flat.
    if (!node.IsActive() || std::abs(node.LocalScale().x * node.LocalScale().y) < FLAT) return false;
    if (node.World().Determinant() == 0 || node.Get<Canvas>()) return false;
    const Group* group = node.Get<Group>();
    return !group || !group->IsLive() || group->Alpha() > 0;
}

Vec2 ScreenToWorld(const Canvas& canvas, ScreenPoint point) {
    // Screen y grows downwards from the top and world y upwards, hence the flip.
    return canvas.View().At({point.x, 1 - point.y});
}

ScreenPoint WorldToScreen(const Canvas& canvas, Vec2 point) {
    const Rect view = canvas.View();
    return {(point.x - view.min.x) / view.Size().x, (view.max.y - point.y) / view.Size().y};
}

Node* HitTest(ScreenPoint point) {
    const auto canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Node* hit = HitAtOrUnder((*canvas)->GetNode(), ScreenToWorld(**canvas, point))) return hit;
    }
    return nullptr;
}

}  // namespace grove
