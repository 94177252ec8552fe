#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/render/rich_text.h"

namespace grove {

class Fields;
class Painter;
struct Glyph;

enum class TextAlign { Left, Centre, Right };
GROVE_ENUM(TextAlign, Left, Centre, Right)
enum class TextVerticalAlign { Top, Middle, Bottom };
GROVE_ENUM(TextVerticalAlign, Top, Middle, Bottom)
/// What happens to text that is larger than its box.
enum class TextOverflow { Spill, Shrink, Ellipsis };
GROVE_ENUM(TextOverflow, Spill, Shrink, Ellipsis)

struct TextStyle {
    /// Declares every member as a field of the component that holds the style.
    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;

    float size = 40;  ///< The em, in the units of the box. Capitals are 0.7 of it.
    TextAlign align = TextAlign::Centre;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    TextOverflow overflow = TextOverflow::Shrink;
    bool wrap = false;
    bool rich = true;          ///< Turn off for anything a player typed.
    float lineSpacing = 1.2f;  ///< Ems from baseline to baseline.
    float outline = 0.14f;     ///< Ems beyond the letter's edge, up to 0.18; 0 for none.
    Color outlineColor = Color::Hex(0x4A2618);
};

/// Text broken into lines and placed in a box. Needs no display.
class TextLayout {
public:
    /// Does nothing when the arguments are those of the last call, so it can be called every frame.
    /// A side of `box` that is 0 sets no limit: `Set(text, style, {})` measures the natural size.
    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    /// The widest line by the height of all lines, without the outline.
    Vec2 Size() const { return m_size; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    /// Below 1 when the text had to shrink.
    float Scale() const { return m_scale; }
    /// Where the text lies when aligned in `box`.
    Rect Extent(const Rect& box) const;

    /// Aligns the text in `box`. Colour tags replace `color` but keep its alpha.
    void Draw(Painter& painter, const Rect& box, Color color) const;

private:
    struct PlacedGlyph {
        const Glyph* glyph;
        float x;  ///< From the start of its line.
        float size;
        std::optional<Color> color;
    };
    struct Line {
        std::size_t first;  ///< In `m_glyphs`.
        std::size_t end;
        float width;
        float baseline;  ///< Down from the top of the text.
    };

    /// Lays the letters out at `scale`. False when they do not fit, or fit only by breaking a word.
    bool Arrange(float scale);
    std::size_t LineEnd(std::size_t first, bool& brokeWord) const;
    void AddLine(std::size_t first, std::size_t end);
    float KerningBefore(std::size_t letter, std::size_t lineStart) const;
    void Shrink();
    void Truncate();
    void EndWithEllipsis(Line& line);

    std::string m_text;
    TextStyle m_style;
    Vec2 m_box;
    std::vector<StyledLetter> m_letters;
    std::vector<PlacedGlyph> m_glyphs;
    std::vector<Line> m_lines;
    Vec2 m_size;
    float m_scale = 1;
};

}  // namespace grove
