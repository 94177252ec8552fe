/*
 * Breaks styled letters into lines, makes them fit a box and draws them. Set parses the text once,
 * and Arrange lays the letters out at a given scale; Shrink repeats Arrange at other scales, while
 * Truncate edits the lines that it left. Lines refer to ranges of `m_glyphs`, and Draw follows
 * only those ranges. Heights inside the layout run downwards from the top of the text, and Extent
 * and Draw turn them into the upward axis of the box.
 */
#include "engine/render/text.h"

#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace grove {
namespace {

constexpr float OUTLINE_DROP = 0.045f;     ///< Ems by which the outline is lowered.
constexpr float MAX_OUTLINE = 0.18f;       ///< What the distance field can hold with a soft edge to spare.
constexpr float OUTLINED_WEIGHT = 0.024f;  ///< Ems by which the face is fattened.
constexpr float BARE_WEIGHT = 0.015f;
constexpr float SMALLEST_SCALE = 0.2f;
constexpr int SHRINK_STEPS = 7;
constexpr float TOLERANCE = 1.0001f;  ///< A box made from a measured size must hold its text.

// A limit of 0 is never exceeded, which is how an open side of the box works.
bool Exceeds(float length, float limit) {
    return limit > 0 && length > limit * TOLERANCE;
}

/// The part of the spare width that goes to the left of a line.
float LeftShare(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
}

float TopShare(TextVerticalAlign align) {
    return align == TextVerticalAlign::Top ? 0 : align == TextVerticalAlign::Middle ? 0.5f : 1;
}

}  // namespace

void TextStyle::Describe(Fields& fields) {
    fields.Add("fontSize", size);
    fields.Add("align", align);
    fields.Add("verticalAlign", verticalAlign);
    fields.Add("overflow", overflow);
    fields.Add("wrap", wrap);
    fields.Add("rich", rich);
    fields.Add("lineSpacing", lineSpacing);
    fields.Add("outline", outline);
    fields.Add("outlineColor", outlineColor);
}

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    if (text == m_text && style == m_style && box == m_box) return;
    m_text = text;
    m_style = style;
    m_box = box;
    ParseText(text, style.rich, style.size, m_letters);
    // When nothing fits and the style says Spill, this full-size layout is what remains.
    if (Arrange(1)) return;
    if (style.overflow == TextOverflow::Shrink) Shrink();
    if (style.overflow == TextOverflow::Ellipsis) Truncate();
}

bool TextLayout::Arrange(float scale) {
    m_scale = scale;
    m_glyphs.clear();
    m_lines.clear();
    m_size = {};
    bool brokeWord = false;
    // Each line takes at least one letter or its separator, so the loop always moves on. A line
    // break at the very end adds no empty line.
    for (std::size_t first = 0; first < m_letters.size();) {
        const std::size_t end = LineEnd(first, brokeWord);
        AddLine(first, end);
        // The space or line break that ended the line is skipped and gets no glyph. After a broken
        // word there is none to skip.
        const bool separator = end < m_letters.size() && (m_letters[end].code == U'\n' || m_letters[end].code == U' ');
        first = separator ? end + 1 : end;
    }
    // Letters fill little more than half of a line's height, so the spacing around the text may spill.
    const float spacing = m_style.size * scale * std::max(m_style.lineSpacing - 1, 0.f);
    // At size 40 and spacing 1.2 a line is 48 high, of which 8 are spacing, so it fits a box 40
    // high. A broken word counts as a misfit, so Shrink prefers smaller words to split ones.
    return !brokeWord && !Exceeds(m_size.x, m_box.x) && !Exceeds(m_size.y - spacing, m_box.y);
}

float TextLayout::KerningBefore(std::size_t letter, std::size_t lineStart) const {
    return letter > lineStart ? Font::Get().Kerning(m_letters[letter - 1].code, m_letters[letter].code) : 0;
}

std::size_t TextLayout::LineEnd(std::size_t first, bool& brokeWord) const {
    float width = 0;
    // Equal to `first` means that no space to break at has been seen; a space that opens the line
    // does not count.
    std::size_t lastSpace = first;
    for (std::size_t i = first; i < m_letters.size(); ++i) {
        const StyledLetter& letter = m_letters[i];
        if (letter.code == U'\n') return i;
        if (!m_style.wrap) continue;
        width += (KerningBefore(i, first) + Font::Get().Find(letter.code).advance) * letter.size * m_scale;
        if (letter.code == U' ') {
            // A space may stick out of the box, as a break there drops it.
            lastSpace = i;
        } else if (i > first && Exceeds(width, m_box.x)) {
            if (lastSpace > first) return lastSpace;
            brokeWord = true;
            return i;
        }
    }
    return m_letters.size();
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
    const Font& font = Font::Get();
    // Counted in glyphs, not letters, since skipped separators make the two differ.
    Line line{m_glyphs.size(), m_glyphs.size() + (end - first), 0, 0};
    // An empty line takes its height from the line break itself, so `first` must be a letter even
    // when the range is empty.
    float largest = m_letters[first].size * m_scale;
    for (std::size_t i = first; i < end; ++i) {
        const Glyph& glyph = font.Find(m_letters[i].code);
        const float size = m_letters[i].size * m_scale;
        line.width += KerningBefore(i, first) * size;
        m_glyphs.push_back({&glyph, line.width, size, m_letters[i].color});
        line.width += glyph.advance * size;
        largest = std::max(largest, size);
    }
    // Capitals sit in the middle of their line, which is what looks centred on a button.
    const float height = largest * m_style.lineSpacing;
    line.baseline = m_size.y + (height + largest * font.capHeight) / 2;
    m_size = {std::max(m_size.x, line.width), m_size.y + height};
    m_lines.push_back(line);
}

// Halves the range between a scale that fits and one that does not, starting at 0.6. Seven steps
// narrow it to 0.8 / 128, about 0.006.
void TextLayout::Shrink() {
    float fits = SMALLEST_SCALE;
    float tooLarge = 1;
    for (int step = 0; step < SHRINK_STEPS; ++step) {
        const float scale = (fits + tooLarge) / 2;
        (Arrange(scale) ? fits : tooLarge) = scale;
    }
    // The last trial may have been a misfit, so the best scale is laid out again. If none fitted,
    // this is SMALLEST_SCALE, and the text may still stick out.
    Arrange(fits);
}

void TextLayout::Truncate() {
    const std::size_t lineCount = m_lines.size();
    // A line stays while its baseline is inside the box, so only the tails of its letters may hang
    // out. The first line always stays.
    while (m_lines.size() > 1 && Exceeds(m_lines.back().baseline, m_box.y)) {
        m_size.y -= m_lines.back().baseline - m_lines[m_lines.size() - 2].baseline;
        m_lines.pop_back();
    }
    m_size.x = 0;
    for (Line& line : m_lines) {
        // The last line left needs an ellipsis even when it is short, if lines after it were
        // dropped.
        const bool textGoesOn = &line == &m_lines.back() && m_lines.size() < lineCount;
        if (textGoesOn || Exceeds(line.width, m_box.x)) EndWithEllipsis(line);
        m_size.x = std::max(m_size.x, line.width);
    }
}

void TextLayout::EndWithEllipsis(Line& line) {
    // An empty line has no glyph to replace, so it stays as it is.
    if (line.first == line.end) return;
    const Glyph& ellipsis = Font::Get().Find(U'…');
    // The ellipsis replaces a glyph and takes its place, size and colour. In a box 100 wide, one
    // 20 wide cannot start at 85 but can at 75. One glyph is always left to replace.
    const auto rightEdge = [&](const PlacedGlyph& replaced) { return replaced.x + ellipsis.advance * replaced.size; };
    while (line.end > line.first + 1 && Exceeds(rightEdge(m_glyphs[line.end - 1]), m_box.x)) --line.end;
    m_glyphs[line.end - 1].glyph = &ellipsis;
    line.width = rightEdge(m_glyphs[line.end - 1]);
}

Rect TextLayout::Extent(const Rect& box) const {
    // Negative when the text is larger than the box: centred text then sticks out equally on both
    // sides. With an open side, 60 units of centred text run from -30 to 30 around the box's
    // middle.
    const Vec2 spare = box.Size() - m_size;
    const Vec2 corner = box.min + spare * Vec2{LeftShare(m_style.align), 1 - TopShare(m_style.verticalAlign)};
    return {corner, corner + m_size};
}

void TextLayout::Draw(Painter& painter, const Rect& box, Color color) const {
    const Rect extent = Extent(box);
    // The margin covers what lies outside the measured size, such as the outline.
    if (color.a <= 0 || !painter.Sees(extent.Grown(m_style.size))) return;

    // Each pass covers the whole text, so no outline is painted over the face of a neighbouring
    // letter.
    const auto drawPass = [&](float weight, float drop, const auto& colorOf) {
        for (const Line& line : m_lines) {
            // Extent has aligned the widest line; this aligns shorter lines within it.
            const float left = extent.min.x + (m_size.x - line.width) * LeftShare(m_style.align);
            for (std::size_t i = line.first; i < line.end; ++i) {
                const PlacedGlyph& placed = m_glyphs[i];
                const Vec2 pen{left + placed.x, extent.max.y - line.baseline - drop * placed.size};
                painter.DrawGlyph(*placed.glyph, pen, placed.size, weight, colorOf(placed));
            }
        }
    };
    const bool outlined = m_style.outline > 0;
    if (outlined) {
        // The outline also lies under the face: fading it sooner keeps a fading label from turning dark.
        const Color ink = m_style.outlineColor.WithAlpha(m_style.outlineColor.a * color.a * color.a);
        drawPass(std::min(m_style.outline, MAX_OUTLINE), OUTLINE_DROP, [&](const PlacedGlyph&) { return ink; });
    }
    drawPass(outlined ? OUTLINED_WEIGHT : BARE_WEIGHT, 0, [&](const PlacedGlyph& placed) {
        return placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color;
    });
}

}  // namespace grove
