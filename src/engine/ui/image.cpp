/*
 * Draws a sprite, or a plain rectangle without one, fitted to the widget and cut down to its fill.
 * ContentSize and DefaultPivot derive the widget's measures from the sprite. Draw sends a partly
 * turned fill to DrawSector and all else to DrawBar, which picks between plain, sliced, tiled and
 * single pictures. Fills are worked out as fractions from 0 to 1, with y upwards, and then mapped
 * onto a rectangle.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace grove {
namespace {

/// The filled part of a bar, in fractions of it.
Rect FilledPart(FillWay way, float amount) {
    // The bar stays fixed at one side: Left at 0.25 covers x from 0.75 to 1.
    switch (way) {
        case FillWay::Left:
            return {{1 - amount, 0}, {1, 1}};
        case FillWay::Up:
            return {{0, 0}, {1, amount}};
        case FillWay::Down:
            return {{0, 1 - amount}, {1, 1}};
        // Takes Right, and also the two turns once they are full.
        default:
            return {{0, 0}, {amount, 1}};
    }
}

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {rect.At(fractions.min), rect.At(fractions.max)};
}

Vec2 BorderSize(const Sprite& sprite) {
    return {sprite.slice.left + sprite.slice.right, sprite.slice.top + sprite.slice.bottom};
}

}  // namespace

GROVE_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("sprite", m_sprite);
    fields.Add("fit", m_fit);
    fields.Add("fill", m_fill);
    fields.Add("fillWay", m_fillWay);
    fields.Add("artScale", m_artScale);
    fields.Add("greyscale", m_greyscale);
    fields.Add("additive", m_additive);
}

void Image::OnBuild() {
    Widget::OnBuild();
    RefuseIf(m_artScale <= 0, "artScale must be above 0");
    RefuseIf(m_fill < 0 || m_fill > 1, "fill runs from 0 to 1");
}

void Image::SetSprite(SpriteRef sprite) {
    m_sprite = sprite;
    Measure();
}

bool Image::IsSliced() const {
    return m_sprite && m_fit == ImageFit::Auto && m_sprite->slice != SliceBorders{};
}

Vec2 Image::ContentSize(Vec2 given) {
    if (!m_sprite) return {};
    const Vec2 own = m_sprite->size;
    if (IsSliced() || m_fit == ImageFit::Tile) return own * m_artScale;
    // A negative axis is open, and the given one sets the scale: a sprite of 200 by 100 with width
    // 50 comes to 50 by 25.
    if (given.x >= 0) return own * (given.x / own.x);
    if (given.y >= 0) return own * (given.y / own.y);
    return own;
}

Vec2 Image::DefaultPivot() const {
    if (!m_sprite || GivenSize() != Vec2{FIT, FIT} || IsSliced()) return Widget::DefaultPivot();
    return {m_sprite->pivot.x / m_sprite->size.x, m_sprite->pivot.y / m_sprite->size.y};
}

Rect Image::PictureRect() const {
    const Rect rect = LocalBounds();
    const bool contain = m_fit == ImageFit::Contain || (m_fit == ImageFit::Auto && !IsStretched());
    if (!m_sprite || (!contain && m_fit != ImageFit::Cover)) return rect;
    const float across = rect.Size().x / m_sprite->size.x;
    const float down = rect.Size().y / m_sprite->size.y;
    // The smaller ratio keeps all of the sprite inside the rectangle, the larger one leaves no
    // gap.
    return Rect::Around(rect.Centre(), m_sprite->size * (contain ? std::min(across, down) : std::max(across, down)));
}

void Image::Draw(Painter& painter) {
    // Past this point neither side of the widget is 0, which DrawSlicedBar relies on when it
    // divides by them.
    if (m_fill <= 0 || m_color.a <= 0 || Size().x <= 0 || Size().y <= 0) return;
    if (m_greyscale) painter.SetGreyscale(true);
    painter.SetAdditive(m_additive);
    if (m_fit == ImageFit::Cover) painter.Clip(LocalBounds());
    const bool turns = m_fillWay == FillWay::Clockwise || m_fillWay == FillWay::Anticlockwise;
    turns&& m_fill < 1 ? DrawSector(painter) : DrawBar(painter);
}

void Image::DrawBar(Painter& painter) const {
    const Rect part = FilledPart(m_fillWay, m_fill);
    if (!m_sprite) {
        painter.DrawRect(PartOf(LocalBounds(), part), m_color);
    } else if (IsSliced()) {
        DrawSlicedBar(painter, part);
    } else if (m_fit == ImageFit::Tile) {
        if (m_fill < 1) painter.Clip(PartOf(LocalBounds(), part));
        painter.DrawTiled(*m_sprite, LocalBounds(), m_color, m_artScale);
    } else {
        // Rectangle and sprite are cut by the same fractions, so the art is uncovered as the bar
        // grows, not stretched.
        painter.DrawSprite(*m_sprite, PartOf(PictureRect(), part), m_color, part);
    }
}

void Image::DrawSlicedBar(Painter& painter, const Rect& part) const {
    // Too small a rectangle shrinks all four borders alike, which keeps the corners round.
    const Vec2 borders = BorderSize(*m_sprite);
    float scale = m_artScale;
    if (borders.x > 0) scale = std::min(scale, Size().x / borders.x);
    if (borders.y > 0) scale = std::min(scale, Size().y / borders.y);

    // A bar too short for both its ends is cut off, not squeezed.
    const bool upright = m_fillWay == FillWay::Up || m_fillWay == FillWay::Down;
    // The fill at which both ends just fit: borders of 40 in a width of 200 at scale 1 give 0.2. A
    // fill of 0.1 is then drawn at 0.2 and clipped to 0.1.
    const float shortest = scale * (upright ? borders.y / Size().y : borders.x / Size().x);
    if (m_fill < shortest) painter.Clip(PartOf(LocalBounds(), part));
    const Rect drawn = PartOf(LocalBounds(), FilledPart(m_fillWay, std::max(m_fill, shortest)));
    painter.DrawSliced(*m_sprite, drawn, m_color, scale);
}

void Image::DrawSector(Painter& painter) const {
    const Rect rect = PictureRect();
    const float side = m_fillWay == FillWay::Clockwise ? 1 : -1;
    const auto vertex = [&](Vec2 uv) { return Vertex{rect.At(uv), uv, m_color}; };
    const auto onEdge = [&](float degrees) {
        const Vec2 way{side * std::sin(Radians(degrees)), std::cos(Radians(degrees))};
        // Dividing by twice the larger part puts the point on the edge of the unit square: 45
        // degrees clockwise gives the corner at 1, 1.
        return vertex(Vec2{0.5f, 0.5f} + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
    };
    // An eighth of a turn never goes round a corner of the picture.
    const float end = m_fill * 360;
    // A fill of 0.3 ends at 108 degrees and takes wedges of 45, 45 and 18.
    for (float from = 0; from < end; from += 45) {
        const Vertex wedge[] = {vertex({0.5f, 0.5f}), onEdge(from), onEdge(std::min(from + 45, end))};
        painter.DrawPolygon(m_sprite, wedge);
    }
}

}  // namespace grove
