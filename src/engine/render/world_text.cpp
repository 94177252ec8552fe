/*
 * Shows a styled text in a box centred on its node, through a layout that is brought up to date
 * whenever bounds or drawing ask for it.
 */
#include "engine/render/world_text.h"

namespace grove {

GROVE_COMPONENT(WorldText);

void WorldText::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("text", m_text);
    fields.Add("box", m_box);
    m_style.Describe(fields);
}

const TextLayout& WorldText::Layout() const {
    m_layout.Set(m_text, m_style, m_box);
    return m_layout;
}

Rect WorldText::LocalBounds() const {
    // The layout's size leaves out the outline, so its width in units is added here.
    return Layout().Extent(Rect::Around({}, m_box)).Grown(m_style.size * m_style.outline);
}

void WorldText::Draw(Painter& painter) {
    Layout().Draw(painter, Rect::Around({}, m_box), m_color);
}

}  // namespace grove
