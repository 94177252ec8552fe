#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

namespace grove {

/// A rectangle that hides sprites inside or outside it. It turns and scales with its node, and is not seen itself.
class SpriteMask final : public Component {
public:
    void Describe(Fields& fields) override;

    Rect Area() const { return Rect::Around(m_offset, m_size); }
    void SetArea(const Rect& area);

private:
    Vec2 m_size{1, 1};
    Vec2 m_offset;
};

enum class SpriteMode { Simple, Sliced, Tiled };
GROVE_ENUM(SpriteMode, Simple, Sliced, Tiled)
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
GROVE_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

/// A sprite in the world, with its pivot on the node.
class WorldSprite final : public Drawable {
public:
    void Describe(Fields& fields) override;
    Rect LocalBounds() const override;

    SpriteRef GetSprite() const { return m_sprite; }
    void SetSprite(SpriteRef sprite) { m_sprite = sprite; }
    /// In the node's units. A side that is set to 0 has the art's own length.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// Tiled sprites only, in repeats: a growing value moves the art left or down.
    Vec2 Scroll() const { return m_scroll; }
    void SetScroll(Vec2 scroll) { m_scroll = scroll; }
    /// Has no effect without a mask.
    void SetMaskInteraction(MaskInteraction interaction) { m_maskInteraction = interaction; }
    void SetMask(Ref<SpriteMask> mask) { m_mask = mask; }

private:
    void Draw(Painter& painter) override;
    Rect UnflippedBounds() const;
    Transform Flip() const;

    SpriteRef m_sprite;
    SpriteMode m_mode = SpriteMode::Simple;
    Vec2 m_size;
    Vec2 m_scroll;
    Vec2 m_scrollSpeed;  ///< Repeats a second.
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_additive = false;
    Ref<SpriteMask> m_mask;
    MaskInteraction m_maskInteraction = MaskInteraction::VisibleInsideMask;
};

}  // namespace grove
