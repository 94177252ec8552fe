#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"

namespace grove {

/// A rectangle of a sprite. Without a graphics card a textured pixel costs ten times a plain one, and flat art is
/// mostly plain: so a large sprite is drawn as patches, which leave out its clear parts and texture only its details.
struct Patch {
    Rect part;  ///< From (0, 0) at the sprite's lower left to (1, 1).
    /// A plain patch is opaque and runs evenly between these. Both have alpha 0 where the art is detailed.
    Color bottom{0, 0, 0, 0};
    Color top{0, 0, 0, 0};

    bool IsPlain() const { return top.a > 0; }
};

namespace Patches {

constexpr const char* RESOURCE = "atlas/patches";

/// Empty for a sprite that is best drawn whole.
std::span<const Patch> Of(const Sprite& sprite);
/// One sprite's entry in the resource, which is any number of them in a row.
std::string Encode(const std::string& spriteName, std::span<const Patch> patches);

}  // namespace Patches
}  // namespace grove
