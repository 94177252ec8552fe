#include "level/scene/hud_cover.h"

#include <algorithm>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"

namespace grove {

GROVE_COMPONENT(HudCover);

void HudCover::Covers(float margin, std::vector<Rect>& covers) {
    // Laid out on the screen, the HUD stays put while the camera moves: take its places as shares of the screen as
    // the canvas last saw it, and lay them over the view of now.
    const Rect view = Screen::View();
    covers.clear();
    for (const HudCover* cover : Enabled()) {
        const Node& node = cover->GetNode();
        const auto* widget = node.Get<Widget>();
        const Canvas* canvas = node.GetInParents<Canvas>();
        if (!widget || !canvas || !IsShown(node)) continue;
        const Rect seen = canvas->View();
        const Rect bounds = widget->WorldBounds();
        const auto toView = [&](Vec2 point) {
            return view.At({(point.x - seen.min.x) / seen.Size().x, (point.y - seen.min.y) / seen.Size().y});
        };
        covers.push_back(Rect{toView(bounds.min), toView(bounds.max)}.Grown(margin));
    }
}

Vec2 HudCover::Clearance(const Rect& box, float margin) {
    constexpr float FAR = 1e9f;
    return Clearance(box, margin, Rect{{-FAR, -FAR}, {FAR, FAR}});
}

Vec2 HudCover::Clearance(const Rect& box, float margin, const Rect& within) {
    // Kept from call to call: a bubble asks in every frame that it shows, and a frame allocates nothing.
    static std::vector<Rect> covers;
    static std::vector<float> across;
    static std::vector<float> along;
    Covers(margin, covers);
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
