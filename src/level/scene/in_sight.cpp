#include "level/scene/in_sight.h"

#include <algorithm>

#include "engine/render/drawable.h"

namespace grove {
namespace {

std::vector<InSight*> g_sights;

}  // namespace

GROVE_COMPONENT(InSight);

void InSight::OnEnable() {
    g_sights.push_back(this);
}

void InSight::OnDisable() {
    std::erase(g_sights, this);
}

const std::vector<InSight*>& InSight::All() {
    return g_sights;
}

std::optional<Rect> InSight::Drawn() const {
    std::optional<Rect> box;
    GetNode().ForEach<Drawable>([&](const Drawable& part) {
        if (!part.GetNode().IsActive() || !part.IsEnabled()) return;
        const Rect bounds = part.WorldBounds();
        box = box ? box->Including(bounds.min).Including(bounds.max) : bounds;
    });
    return box;
}

}  // namespace grove
