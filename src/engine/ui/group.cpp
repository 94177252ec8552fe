/*
 * Tints the painter by the group's alpha, clamped here because SetAlpha takes any number, and can
 * turn greyscale on but not off.
 */
#include "engine/ui/group.h"

#include "engine/render/painter.h"

namespace grove {

GROVE_COMPONENT(Group);

void Group::Describe(Fields& fields) {
    fields.Add("alpha", m_alpha);
    fields.Add("greyscale", m_greyscale);
    fields.Add("interactable", m_interactable);
}

void Group::Dress(Painter& painter) const {
    painter.Tint(Color{}.WithAlpha(Clamp01(m_alpha)));
    if (m_greyscale) painter.SetGreyscale(true);
}

}  // namespace grove
