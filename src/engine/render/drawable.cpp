/*
 * Finds where drawables lie and paints those that can be seen. InView measures with World and
 * Screen::View, while Paint places the drawing by DrawTransform.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace grove {

void Drawable::Describe(Fields& fields) {
    fields.Add("order", m_order);
    fields.Add("color", m_color);
}

Rect Drawable::WorldBounds() const {
    return GetNode().World().Bounds(LocalBounds());
}

std::optional<Rect> Drawable::Around(const Node& root) {
    std::optional<Rect> box;
    root.ForEach<Drawable>([&](const Drawable& part) {
        if (!part.IsLive()) return;
        const Rect bounds = part.WorldBounds();
        box = box ? box->Including(bounds.min).Including(bounds.max) : bounds;
    });
    return box;
}

bool Drawable::InView() const {
    return WorldBounds().Overlaps(Screen::View());
}

void Drawable::Paint(Painter& painter) {
    const Painter::Scope scope(painter);
    painter.SetTransform(GetNode().DrawTransform());
    // A drawable that draws its children is not culled by its own bounds, since the children may
    // reach beyond them.
    if (DrawsChildren() || painter.Sees(LocalBounds())) Draw(painter);
}

}  // namespace grove
