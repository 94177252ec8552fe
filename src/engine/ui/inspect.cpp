/*
 * Answers what is on screen and where it can be tapped. VisitShown walks each canvas, parents
 * before children, and hands over the part of a widget that its clipping ancestors and the
 * canvas's view leave. PointThatHits then probes that part with HitTest, so a point is reported
 * only if the hit lands on the node itself.
 */
#include "engine/ui/inspect.h"

#include "engine/ui/control.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/label.h"

namespace grove::Ui {
namespace {

/// Where a control is probed along each axis, the middle first.
constexpr float PROBES[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

/// Calls `visit(widget, part)` for each widget with a part, in the world, that shows within `window`.
template <class Visit>
void VisitShown(const Node& parent, const Rect& window, const Visit& visit) {
    // Starts from the children, so the canvas's own node is not visited.
    for (const Node& node : parent.Children()) {
        if (!IsShown(node)) continue;
        const Widget* widget = node.Get<Widget>();
        const bool shows = widget && widget->WorldBounds().Overlaps(window);
        const Rect part = shows ? widget->WorldBounds().Intersection(window) : Rect{};
        if (shows) visit(*widget, part);
        // Without clipping, children may lie outside their parent, so they are searched even where
        // the parent is out of the window.
        if (!widget || !widget->Clips()) {
            VisitShown(node, window, visit);
        } else if (shows) {
            VisitShown(node, part, visit);
        }
    }
}

std::optional<ScreenPoint> PointThatHits(const Canvas& canvas, const Node& node, const Rect& part) {
    for (const float y : PROBES) {
        for (const float x : PROBES) {
            const ScreenPoint point = WorldToScreen(canvas, part.At({x, y}));
            // A hit on a child counts as a miss, so up to 25 points are tried to find one where
            // nothing lies over the node.
            if (HitTest(point) == &node) return point;
        }
    }
    return std::nullopt;
}

std::vector<Canvas*> Canvases() {
    return {Canvas::All().begin(), Canvas::All().end()};
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Canvas* canvas : Canvases()) {
        VisitShown(canvas->GetNode(), canvas->View(), [&](const Widget& widget, const Rect&) {
            const auto* label = dynamic_cast<const Label*>(&widget);
            if (!label || !label->IsLive() || label->GetColor().a <= 0 || label->Text().empty()) return;
            texts.push_back(label->Style().rich ? StripMarkup(label->Text()) : label->Text());
        });
    }
    return texts;
}

std::vector<TapTarget> TapTargets() {
    std::vector<TapTarget> targets;
    for (const Canvas* canvas : Canvases()) {
        VisitShown(canvas->GetNode(), canvas->View(), [&](const Widget& widget, const Rect& part) {
            std::vector<std::string_view> handlers;
            for (const Component& component : widget.GetNode().Components()) {
                const auto* control = dynamic_cast<const Control*>(&component);
                if (control && control->IsUsable()) control->ListHandlers(handlers);
            }
            if (handlers.empty()) return;
            const auto point = PointThatHits(*canvas, widget.GetNode(), part);
            if (!point) return;
            // A control with two handlers gives two targets at the same point.
            for (const std::string_view handler : handlers) targets.push_back({std::string(handler), *point});
        });
    }
    return targets;
}

std::optional<ScreenPoint> TapPoint(const Node& node) {
    std::optional<ScreenPoint> point;
    for (const Canvas* canvas : Canvases()) {
        VisitShown(canvas->GetNode(), canvas->View(), [&](const Widget& widget, const Rect& part) {
            // The point stays empty for a node without a widget or outside the window, since the
            // visit does not reach it.
            if (&widget.GetNode() == &node) point = PointThatHits(*canvas, node, part);
        });
    }
    return point;
}

}  // namespace grove::Ui
