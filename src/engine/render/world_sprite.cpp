/*
 * Draws a sprite around its node, whole, sliced or tiled, and defines the rectangle that can mask
 * it. Size settles the dimensions, UnflippedBounds places them around the pivot, and Flip mirrors
 * the result. LocalBounds and Draw share these steps, so the reported bounds match what is drawn.
 */
#include "engine/render/world_sprite.h"

#include "engine/render/painter.h"

namespace grove {

GROVE_COMPONENT(SpriteMask);
GROVE_COMPONENT(WorldSprite);

void SpriteMask::Describe(Fields& fields) {
    fields.Add("size", m_size);
    fields.Add("offset", m_offset);
}

// The reverse of Area: the rectangle is stored as its size and centre.
void SpriteMask::SetArea(const Rect& area) {
    m_size = area.Size();
    m_offset = area.Centre();
}

void WorldSprite::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("sprite", m_sprite);
    fields.Add("mode", m_mode);
    fields.Add("size", m_size);
    fields.Add("scroll", m_scroll);
    fields.Add("scrollSpeed", m_scrollSpeed);
    fields.Add("flipX", m_flipX);
    fields.Add("flipY", m_flipY);
    fields.Add("additive", m_additive);
    fields.Add("mask", m_mask);
    fields.Add("maskInteraction", m_maskInteraction);
}

Vec2 WorldSprite::Size() const {
    const Vec2 art = m_sprite ? m_sprite->size / PIXELS_PER_UNIT : Vec2{};
    // Each side is settled alone, so setting only the width does not scale the height along with
    // it.
    return {m_size.x != 0 ? m_size.x : art.x, m_size.y != 0 ? m_size.y : art.y};
}

void WorldSprite::SetSize(Vec2 size) {
    m_size = size;
}

Rect WorldSprite::UnflippedBounds() const {
    if (!m_sprite) return {};
    const Vec2 size = Size();
    // The pivot is kept as a share of the art, so it moves with a set size. A pivot at 50 of 200
    // pixels on a sprite 4 units wide gives bounds from -1 to 3.
    const Vec2 pivot = size * Vec2{m_sprite->pivot.x / m_sprite->size.x, m_sprite->pivot.y / m_sprite->size.y};
    return {-pivot, size - pivot};
}

// Mirrors about the node, where the pivot lies: a span from -1 to 3 becomes -3 to 1.
Transform WorldSprite::Flip() const {
    return Transform::From({}, 0, {m_flipX ? -1.f : 1.f, m_flipY ? -1.f : 1.f});
}

Rect WorldSprite::LocalBounds() const {
    return Flip().Bounds(UnflippedBounds());
}

void WorldSprite::Draw(Painter& painter) {
    if (!m_sprite) return;
    if (m_mask && m_maskInteraction != MaskInteraction::None) {
        // The mask brings its own node's transform, so it can move apart from the sprite.
        painter.SetMask(m_mask->GetNode().DrawTransform(), m_mask->Area(),
                        m_maskInteraction == MaskInteraction::VisibleInsideMask);
    }
    if (m_additive) painter.SetAdditive(true);
    // The flip goes into the transform, so every mode below can work with the unflipped rectangle.
    painter.SetTransform(painter.GetTransform() * Flip());

    const Rect rect = UnflippedBounds();
    switch (m_mode) {
        case SpriteMode::Simple:
            painter.DrawSprite(*m_sprite, rect, m_color);
            break;
        case SpriteMode::Sliced:
            painter.DrawSliced(*m_sprite, rect, m_color, 1 / PIXELS_PER_UNIT);
            break;
        case SpriteMode::Tiled:
            // Whole repeats look alike, so only the fraction is kept and the offset stays small:
            // 0.3 repeats a second gives 3.6 after 12 seconds, hence 0.6.
            const auto drift = [](float speed) { return static_cast<float>(std::fmod(speed * Time::Now(), 1.0)); };
            painter.DrawTiled(*m_sprite, rect, m_color, 1 / PIXELS_PER_UNIT,
                              m_scroll + Vec2{drift(m_scrollSpeed.x), drift(m_scrollSpeed.y)});
            break;
    }
}

}  // namespace grove
