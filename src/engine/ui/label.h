#pragma once

#include "engine/render/text.h"
#include "engine/ui/widget.h"

namespace grove {

/// Rich text, which by default shrinks to fit its size. With no size it is as large as its text, and lies to the
/// side of its node that the alignment says.
class Label final : public Widget {
public:
    void Describe(Fields& fields) override;

    const std::string& Text() const { return m_text; }
    /// Costs nothing when the text is the same.
    void SetText(std::string_view text);
    void SetNumber(long long number);
    /// Changes show at the next layout.
    TextStyle& Style() { return m_style; }
    const TextStyle& Style() const { return m_style; }
    /// Where the text lies, in the node's space.
    Rect TextBounds();

private:
    Vec2 ContentSize(Vec2 given) override;
    Vec2 DefaultPivot() const override;
    void Draw(Painter& painter) override;
    void SetLines(Vec2 given);

    std::string m_text;
    TextStyle m_style;
    TextLayout m_lines;
};

}  // namespace grove
