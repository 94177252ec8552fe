/*
 * Keeps text and style, and lays them out through SetLines wherever size, bounds or drawing needs
 * the lines.
 */
#include "engine/ui/label.h"

#include <fmt/format.h>

namespace grove {

GROVE_COMPONENT(Label);

void Label::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("text", m_text);
    m_style.Describe(fields);
}

void Label::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    Measure();
}

void Label::SetNumber(long long number) {
    SetText(fmt::format_int(number).c_str());
}

Rect Label::TextBounds() {
    SetLines(GivenSize());
    return m_lines.Extent(LocalBounds());
}

void Label::SetLines(Vec2 given) {
    // A negative size means an open axis and is passed on as 0.
    m_lines.Set(m_text, m_style, {std::max(given.x, 0.f), std::max(given.y, 0.f)});
}

Vec2 Label::ContentSize(Vec2 given) {
    SetLines(given);
    return m_lines.Size();
}

Vec2 Label::DefaultPivot() const {
    // With an open width, left-aligned text starts at the node and right-aligned text ends there.
    if (GivenSize().x >= 0 || m_style.align == TextAlign::Centre) return Widget::DefaultPivot();
    return {m_style.align == TextAlign::Left ? 0.f : 1.f, 0.5f};
}

void Label::Draw(Painter& painter) {
    if (m_color.a <= 0) return;
    // Style() can change the look without a call to Measure, so the lines are set again before
    // drawing.
    SetLines(GivenSize());
    m_lines.Draw(painter, LocalBounds(), m_color);
}

}  // namespace grove
