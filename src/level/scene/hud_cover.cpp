#include "level/scene/hud_cover.h"

#include <algorithm>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace grove {

GROVE_COMPONENT(HudCover);

void HudCover::Describe(Fields& fields) {
    fields.Add("m_words", m_words);
}

namespace {

/// Laid out on the screen, the HUD stays put while the camera moves: a box of the canvas is taken as shares of the
/// screen as the canvas last saw it, and laid over the view of now.
Rect OverView(const Canvas& canvas, const Rect& box) {
    const Rect seen = canvas.View();
    const Rect view = Screen::View();
    const auto toView = [&](Vec2 point) {
        return view.At({(point.x - seen.min.x) / seen.Size().x, (point.y - seen.min.y) / seen.Size().y});
    };
    return Rect{toView(box.min), toView(box.max)};
}

}  // namespace

std::optional<Rect> HudCover::Drawn(const Canvas& canvas, const Node& node) {
    if (!IsShown(node)) return std::nullopt;
    std::optional<Rect> drawn;
    const auto add = [&](const Rect& box) { drawn = drawn ? Rect{drawn->Including(box.min).Including(box.max)} : box; };
    node.ForEach<Widget>([&](Widget& widget) {
        const Node& part = widget.GetNode();
        if (!IsShown(part)) return;
        if (auto* label = dynamic_cast<Label*>(&widget)) {
            if (label->Text().empty()) return;
            const Rect text = label->TextBounds();
            add(Rect{part.ToWorld(text.min), part.ToWorld(text.max)});
        } else if (dynamic_cast<const Image*>(&widget)) {
            add(widget.WorldBounds());
        }
    });
    if (!drawn) return std::nullopt;
    return OverView(canvas, *drawn);
}

void HudCover::Covers(float margin, std::vector<Rect>& covers, Reader reader) {
    covers.clear();
    for (const HudCover* cover : Enabled()) {
        const Node& node = cover->GetNode();
        const Canvas* canvas = node.GetInParents<Canvas>();
        if ((cover->m_words && reader != Reader::Words) || !canvas || !IsShown(node)) continue;
        std::optional<Rect> box;
        if (cover->m_words) {
            box = Drawn(*canvas, node);
        } else if (const auto* widget = node.Get<Widget>()) {
            box = OverView(*canvas, widget->WorldBounds());
        }
        if (box) covers.push_back(box->Grown(margin));
    }
}

Vec2 HudCover::Clearance(const Rect& box, float margin, Reader reader) {
    constexpr float FAR = 1e9f;
    return Clearance(box, margin, Rect{{-FAR, -FAR}, {FAR, FAR}}, reader);
}

Vec2 HudCover::Clearance(const Rect& box, float margin, const Rect& within, Reader reader) {
    // Kept from call to call: a bubble asks in every frame that it shows, and a frame allocates nothing.
    static std::vector<Rect> covers;
    static std::vector<float> across;
    static std::vector<float> along;
    Covers(margin, covers, reader);
    const auto clear = [&](Vec2 by) {
        return std::ranges::none_of(covers, [&](const Rect& cover) { return Crosses(box.Shifted(by), cover); });
    };
    if (clear({})) return {};
    const auto inside = [&](Vec2 by) {
        const Rect moved = box.Shifted(by);
        return moved.min.x >= within.min.x && moved.max.x <= within.max.x && moved.min.y >= within.min.y &&
               moved.max.y <= within.max.y;
    };

    // Each cover offers four ways out of it, and the edges of `within` four ways into it; two of them, one across and
    // one along, may be needed together.
    across.assign({0, within.min.y - box.min.y, within.max.y - box.max.y});
    along.assign({0, within.min.x - box.min.x, within.max.x - box.max.x});
    for (const Rect& cover : covers) {
        along.push_back(cover.min.x - box.max.x);
        along.push_back(cover.max.x - box.min.x);
        across.push_back(cover.min.y - box.max.y);
        across.push_back(cover.max.y - box.min.y);
    }
    Vec2 best;
    float shortest = 3;  ///< Further than that, it would no longer belong where it stands.
    for (const float dx : along) {
        for (const float dy : across) {
            const Vec2 by{dx, dy};
            if (by.Length() < shortest && inside(by) && clear(by)) {
                best = by;
                shortest = by.Length();
            }
        }
    }
    return best;
}

std::optional<float> HudCover::Rise(const Rect& box, std::span<const Rect> covers, float most) {
    const auto clear = [&](float by) {
        return std::ranges::none_of(covers, [&](const Rect& cover) { return Crosses(box.Shifted({0, by}), cover); });
    };
    if (clear(0)) return 0.f;
    // Clear of them all, its bottom stands on the top of one of them.
    std::optional<float> least;
    for (const Rect& cover : covers) {
        const float rise = cover.max.y - box.min.y;
        if (rise > 0 && rise <= most && (!least || rise < *least) && clear(rise)) least = rise;
    }
    return least;
}

}  // namespace grove
