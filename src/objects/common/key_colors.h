#pragma once

#include "engine/scene/component.h"

/// A switch and what it drives share a colour, which follows from their key: "red", "blue", "jade", "gold", "violet"
/// or "orange", alone or before a dash ("red-2"). Any other key is grey.
namespace grove {

Color KeyColor(std::string_view key);
/// Colours every `KeyPaint` on or under `node`. For a mechanism's `OnBuild`.
void PaintKey(Node& node, std::string_view key);

/// Marks a part of a mechanism that wears its key's colour.
class KeyPaint final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("sprite", m_sprite); }
    void Apply(std::string_view key);

private:
    /// A sprite with `data-variants="red blue jade gold violet orange grey"`, for the node's `WorldSprite`. Without
    /// one, whatever the node draws is tinted.
    std::string m_sprite;
};

}  // namespace grove
