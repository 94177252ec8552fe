#pragma once

#include "engine/ui/widget.h"

namespace grove {

/// Covers the whole screen in its colour, except for a round hole as wide as the widget.
class IrisMask final : public Widget {
public:
    IrisMask() { m_color = Color::Hex(0x24121A); }
    Rect LocalBounds() const override { return UNBOUNDED; }

private:
    void Draw(Painter& painter) override;
};

}  // namespace grove
