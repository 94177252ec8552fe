/*
 * Derives a colour from the part of a key before its dash, and puts it on the marked parts of a
 * mechanism. PaintKey hands the key to each KeyPaint it finds, which either tints its drawable or
 * swaps in a sprite named after the colour. Both ways go through PaintOf, so they agree on the
 * colour.
 */
#include "objects/common/key_colors.h"

#include "engine/base/strings.h"
#include "engine/render/world_sprite.h"

namespace grove {
namespace {

struct Paint {
    std::string_view name;
    Color color;
};

constexpr Paint PAINTS[] = {
    {"red", Color::Hex(0xEE5543)},  {"blue", Color::Hex(0x47B4F2)},   {"jade", Color::Hex(0x38CB9E)},
    {"gold", Color::Hex(0xFFCF33)}, {"violet", Color::Hex(0x9B62D6)}, {"orange", Color::Hex(0xFF9D2E)},
};
constexpr Paint UNPAINTED{"grey", Color::Hex(0xBCC5D0)};

const Paint& PaintOf(std::string_view key) {
    const auto* paint = std::ranges::find(PAINTS, TakeUntil(key, '-'), &Paint::name);
    return paint == std::end(PAINTS) ? UNPAINTED : *paint;
}

}  // namespace

GROVE_COMPONENT(KeyPaint);

Color KeyColor(std::string_view key) {
    return PaintOf(key).color;
}

void PaintKey(Node& node, std::string_view key) {
    node.ForEach<KeyPaint>([key](KeyPaint& part) { part.Apply(key); });
}

void KeyPaint::Apply(std::string_view key) {
    if (m_sprite.empty()) {
        auto* drawable = Get<Drawable>();
        RefuseIf(!drawable, "KeyPaint needs something to paint on its node");
        // Only the hue comes from the key: a half-transparent part stays half-transparent.
        drawable->SetColor(KeyColor(key).WithAlpha(drawable->GetColor().a));
        return;
    }
    auto* picture = Get<WorldSprite>();
    // With m_sprite "lamp", the key "red-2" looks for "lamp-red", and a key of no known colour for
    // "lamp-grey".
    const SpriteRef variant = SpriteRef::Find(m_sprite + "-" + std::string(PaintOf(key).name));
    RefuseIf(!picture || !variant, "KeyPaint needs a WorldSprite, and a variant of its sprite for each colour");
    picture->SetSprite(variant);
}

}  // namespace grove
