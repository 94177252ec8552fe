#pragma once

#include "engine/render/drawable.h"
#include "engine/render/text.h"

namespace grove {

/// Text in the world: signs, rising numbers. Its box is centred on the node and, like its size, in world units.
class WorldText final : public Drawable {
public:
    void Describe(Fields& fields) override;
    Rect LocalBounds() const override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }
    TextStyle& Style() { return m_style; }

private:
    void Draw(Painter& painter) override;
    const TextLayout& Layout() const;

    std::string m_text;
    TextStyle m_style{.size = 0.5f};
    Vec2 m_box;  ///< A side of 0 sets no limit.
    mutable TextLayout m_layout;
};

}  // namespace grove
