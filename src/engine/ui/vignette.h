#pragma once

#include "engine/ui/widget.h"

namespace grove {

/// Shades its rectangle toward the edges: clear within an oval, and fully in its colour in the corners. As plain
/// colour it costs a fraction of what a picture of the same would.
class Vignette final : public Widget {
    void Draw(Painter& painter) override;
};

}  // namespace grove
