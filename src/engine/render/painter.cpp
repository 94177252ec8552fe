/*
 * Turns rectangles, sprites, polygons, rings and glyphs into convex polygons of screen vertices
 * and hands them to a DrawList. The drawing methods end in Add, which maps the corners to pixels,
 * cuts them to the clip and passes them to Emit, by way of AddMasked if a mask is set. Emit comes
 * last because a sprite's halvings are judged from the corners that are left. All of them read the
 * one m_state, so transform, tint, clip and mask must be set before the drawing they are meant
 * for.
 */
#include "engine/render/painter.h"

#include "engine/render/font.h"
#include "engine/render/patches.h"

namespace grove {
namespace {

constexpr Rect WHOLE{{0, 0}, {1, 1}};
constexpr int MAX_REPEATS = 1024;  ///< Along one axis; art so dense would be a blur anyway.

constexpr float SHARPEST_MINIFICATION = 2;   ///< Texels to a pixel that bilinear filtering can cover.
constexpr float SMALLEST_PATCHED = 48 * 48;  ///< Pixels on screen.

/// A stretch along one axis and the fractions of the sprite shown at its ends.
struct Band {
    float from, to;
    float artFrom, artTo;
};

/// The two borders of one axis and what lies between them.
std::array<Band, 3> Slice(float from, float to, float artSize, float before, float after, float unitsPerPixel) {
    // Borders shrink together when they do not fit: two of 10 pixels in a stretch 10 units long
    // get a scale of 0.5 instead of 1, fill it exactly and leave the middle no length. Without
    // borders, 0 avoids a division by zero.
    const float scale = before + after > 0 ? std::min(unitsPerPixel, (to - from) / (before + after)) : 0;
    const Band middle{from + before * scale, to - after * scale, before / artSize, 1 - after / artSize};
    return {Band{from, middle.from, 0, middle.artFrom}, middle, Band{middle.to, to, middle.artTo, 1}};
}

/// Visits the borders, and each repeat of the middle that reaches between `seenFrom` and `seenTo`.
template <class Visit>
void ForEachRepeat(const std::array<Band, 3>& bands, float fullLength, float scroll, float seenFrom, float seenTo,
                   const Visit& visit) {
    const Band& middle = bands[1];
    const float period = fullLength * (middle.artTo - middle.artFrom);
    visit(bands[0]);
    visit(bands[2]);
    if (period <= 0) return;
    // A scroll of 0.25 starts the first repeat a quarter period before the middle; what would lie
    // under the border is cut off below.
    const float origin = middle.from - Repeat(scroll, 1) * period;
    // Skips the repeats that end before the seen stretch. With origin 0, a period of 50 and 120 as
    // the first place seen, counting begins at repeat 2, which starts at 100.
    const float first = std::max(std::floor((seenFrom - origin) / period), 0.f);
    for (int i = 0; i < MAX_REPEATS; ++i) {
        // Both ends come from the repeat's number rather than a running sum, so one repeat ends on
        // the very value where the next begins and no gap opens.
        const float start = origin + (first + static_cast<float>(i)) * period;
        const float end = origin + (first + static_cast<float>(i + 1)) * period;
        if (start >= std::min(middle.to, seenTo)) break;
        const auto artAt = [&](float at) { return Lerp(middle.artFrom, middle.artTo, (at - start) / period); };
        const float from = std::max(start, middle.from);
        const float to = std::min(end, middle.to);
        visit(Band{from, to, artAt(from), artAt(to)});
    }
}

std::array<Band, 3> Columns(const Sprite& sprite, const Rect& rect, float unitsPerPixel) {
    return Slice(rect.min.x, rect.max.x, sprite.size.x, sprite.slice.left, sprite.slice.right, unitsPerPixel);
}

std::array<Band, 3> Rows(const Sprite& sprite, const Rect& rect, float unitsPerPixel) {
    return Slice(rect.min.y, rect.max.y, sprite.size.y, sprite.slice.bottom, sprite.slice.top, unitsPerPixel);
}

void DrawCell(Painter& painter, const Sprite& sprite, const Band& column, const Band& row, Color color) {
    if (column.to <= column.from || row.to <= row.from) return;
    painter.DrawSprite(sprite, {{column.from, row.from}, {column.to, row.to}}, color,
                       {{column.artFrom, row.artFrom}, {column.artTo, row.artTo}});
}

/// Inside out when the two do not meet.
Rect Overlap(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

std::array<Vertex, 4> Corners(const Rect& rect, const Rect& part, Color bottom, Color top) {
    return {{{rect.min, part.min, bottom},
             {{rect.max.x, rect.min.y}, {part.max.x, part.min.y}, bottom},
             {rect.max, part.max, top},
             {{rect.min.x, rect.max.y}, {part.min.x, part.max.y}, top}}};
}

/// How often the sprite must be halved to be drawn this small without grain.
int Halvings(std::span<const Vertex> corners, const Sprite& sprite) {
    const Vec2 size{static_cast<float>(sprite.pixels.width), static_cast<float>(sprite.pixels.height)};
    int halvings = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float texels = ((corners[i].uv - corners[i - 1].uv) * size).Length();
        // The slack lets slivers through, such as a slice border squeezed to nothing.
        const float covered = (Distance(corners[i].position, corners[i - 1].position) + 1) * SHARPEST_MINIFICATION;
        // With 400 texels over 49 pixels, `covered` is 100: 400 exceeds 100 and 200 but not 400,
        // which gives 2 halvings. The count carries over from edge to edge, so the densest one
        // decides.
        while (halvings < SpriteCache::MOST_HALVINGS && texels > covered * static_cast<float>(1 << halvings))
            ++halvings;
    }
    return halvings;
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

Painter::Painter(DrawList& list, const Rect& view) : m_list(list) {
    const Vec2 scale{list.ScreenSize().x / view.Size().x, list.ScreenSize().y / view.Size().y};
    m_state.worldToScreen = Transform::From(-view.min * scale, 0, scale);
    m_state.clip = {{}, list.ScreenSize()};
    SetTransform({});
}

void Painter::SetTransform(const Transform& localToWorld) {
    m_state.toWorld = localToWorld;
    m_state.toScreen = m_state.worldToScreen * localToWorld;
}

void Painter::Warp(const Transform& worldToWorld) {
    // Multiplied on the right, the new map acts on world points before the maps already there.
    // toScreen holds the old product and must be derived again; a clip or mask already set stays
    // where it is on screen.
    m_state.worldToScreen = m_state.worldToScreen * worldToWorld;
    SetTransform(m_state.toWorld);
}

void Painter::Clip(const Rect& rect) {
    m_state.clip = Overlap(m_state.clip, m_state.toScreen.Bounds(rect));
}

void Painter::SetMask(const Transform& maskToWorld, const Rect& rect, bool inside) {
    // The inverse takes screen points back to the mask's own space, where even a turned rectangle
    // is upright and has four plain limits.
    m_state.mask = Mask{(m_state.worldToScreen * maskToWorld).Inverse(), rect, inside};
}

bool Painter::Sees(const Rect& rect) const {
    return m_state.tint.a > 0 && m_state.toScreen.Bounds(rect).Overlaps(m_state.clip);
}

Rect Painter::VisibleArea() const {
    return m_state.toScreen.Inverse().Bounds(m_state.clip);
}

void Painter::DrawRect(const Rect& rect, Color color) {
    AddQuad(FinishFor(nullptr), rect, WHOLE, color);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color, const Rect& part) {
    if (color.a <= 0 || !Sees(rect)) return;
    // Patches meet in T-junctions, which are free of cracks only while they are upright.
    const Transform& toScreen = m_state.toScreen;
    const bool upright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
    // The determinant turns an area in units into pixels: 2 by 2 units at 30 pixels a unit are 4 *
    // 900 = 3600, above the 2304 needed.
    const bool large = std::abs(toScreen.Determinant() * rect.Size().x * rect.Size().y) >= SMALLEST_PATCHED;
    // AddPatches divides by the size of the part and takes its min as the lower end, so a mirrored
    // or empty part goes out as one quad.
    const bool forward = part.min.x < part.max.x && part.min.y < part.max.y;
    const auto patches = upright && large && forward ? Patches::Of(sprite) : std::span<const Patch>();
    if (patches.empty()) {
        AddQuad(FinishFor(&sprite), rect, part, color);
    } else {
        AddPatches(FinishFor(&sprite), patches, rect, part, color);
    }
}

void Painter::AddPatches(const Finish& finish, std::span<const Patch> patches, const Rect& rect, const Rect& part,
                         Color color) {
    // A plain patch skips the sprite and is drawn as solid colour only if colour and tint leave it
    // opaque and no fill, greyscale or additive drawing is on.
    const bool opaque = color.a * m_state.tint.a >= 1 && !m_state.additive && finish.shading == Shading::Art;
    const auto place = [&](Vec2 art) {
        return Vec2{std::lerp(rect.min.x, rect.max.x, (art.x - part.min.x) / part.Size().x),
                    std::lerp(rect.min.y, rect.max.y, (art.y - part.min.y) / part.Size().y)};
    };
    for (const Patch& patch : patches) {
        const Rect shown = Overlap(patch.part, part);
        if (shown.Size().x <= 0 || shown.Size().y <= 0) continue;
        const Rect area{place(shown.min), place(shown.max)};
        if (!patch.IsPlain() || !opaque) {
            AddQuad(finish, area, shown, color);
        } else if (Sees(area)) {
            // The patch's gradient spans its whole height, so one cut by the part needs the
            // colours at the cut: a patch from 0.2 to 0.6 cut at 0.4 starts halfway between bottom
            // and top.
            const auto at = [&](float y) {
                return Lerp(patch.bottom, patch.top, (y - patch.part.min.y) / patch.part.Size().y) * color;
            };
            Add({}, ConvexPolygon(Corners(area, shown, at(shown.min.y), at(shown.max.y))));
        }
    }
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float unitsPerPixel) {
    for (const Band& row : Rows(sprite, rect, unitsPerPixel)) {
        for (const Band& column : Columns(sprite, rect, unitsPerPixel)) DrawCell(*this, sprite, column, row, color);
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Color color, float unitsPerPixel, Vec2 scroll) {
    const Rect seen = VisibleArea();
    const Vec2 size = sprite.size * unitsPerPixel;
    // Each stretch of rows is crossed with each stretch of columns, so side borders repeat along
    // their length while the corners appear once.
    ForEachRepeat(Rows(sprite, rect, unitsPerPixel), size.y, scroll.y, seen.min.y, seen.max.y, [&](const Band& row) {
        ForEachRepeat(Columns(sprite, rect, unitsPerPixel), size.x, scroll.x, seen.min.x, seen.max.x,
                      [&](const Band& column) { DrawCell(*this, sprite, column, row, color); });
    });
}

void Painter::DrawPolygon(SpriteRef sprite, std::span<const Vertex> corners) {
    Add(FinishFor(sprite ? &*sprite : nullptr), ConvexPolygon(corners));
}

void Painter::DrawRepeating(SpriteRef sprite, std::span<const Vertex> corners) {
    if (!sprite) return DrawPolygon(sprite, corners);
    const ConvexPolygon whole(corners);
    if (!Sees(whole.Bounds(&Vertex::position))) return;
    const Rect span = whole.Bounds(&Vertex::uv);
    // Cells are whole steps of uv: a span from -0.3 to 1.4 visits the cells at -1, 0 and 1.
    const Vec2 first{std::floor(span.min.x), std::floor(span.min.y)};
    const Vec2 end{std::min(span.max.x, first.x + MAX_REPEATS), std::min(span.max.y, first.y + MAX_REPEATS)};
    for (Vec2 cell = first; cell.y < end.y; ++cell.y) {
        for (cell.x = first.x; cell.x < end.x; ++cell.x) {
            ConvexPolygon piece = whole;
            piece.KeepInside(&Vertex::uv, {cell, cell + WHOLE.max});
            // Emit stretches 0 to 1 over the sprite's own uv rectangle, so each piece has to come
            // back into that range.
            for (Vertex& corner : piece.Corners()) corner.uv -= cell;
            Add(FinishFor(&*sprite), piece);
        }
    }
}

void Painter::DrawRing(Vec2 centre, const Oval& inner, const Oval& outer, int segments) {
    const auto corner = [&](const Oval& oval, int segment) {
        // The remainder turns the last corner into the first, 8 of 8 being 0 degrees again, so
        // rounding leaves no gap where the ring closes.
        const float degrees = 360.f * static_cast<float>(segment % segments) / static_cast<float>(segments);
        return Vertex{centre + Vec2{1, 0}.Rotated(degrees) * oval.radii, {}, oval.color};
    };
    for (int i = 0; i < segments; ++i) {
        DrawPolygon({}, std::array{corner(inner, i), corner(outer, i), corner(outer, i + 1), corner(inner, i + 1)});
    }
}

void Painter::DrawGlyph(const Glyph& glyph, Vec2 pen, float size, float weight, Color color) {
    if (glyph.box.min == glyph.box.max) return;
    const float pixelsPerEm = size * PixelsPerUnit();
    const float levelsPerEm = 0.5f / Font::SPREAD;
    // Without weight the outline lies at level 0.5, and levels fall by 0.5 over SPREAD ems. A
    // weight of half SPREAD puts the edge at 0.25, farther out, which fattens the letter.
    const float edge = 0.5f - weight * levelsPerEm;
    // The edge is one pixel soft, but must have faded out by level 0, where the glyph's box ends.
    const float slope = std::max(pixelsPerEm / levelsPerEm, 0.5f / edge);
    // Nothing shows beyond the weight and half a pixel of soft edge, and the rest of the box's margin would cost as
    // much to shade as the letter. Two texels and a pixel more allow for the filtering.
    const float reach = weight + 1.5f / pixelsPerEm + 2.f / Font::TEXELS_PER_EM;
    const float trim = std::max(static_cast<float>(Font::MARGIN) / Font::TEXELS_PER_EM - reach, 0.f);
    const Vec2 inset{trim, trim};
    // Converts the inset so that box and uv lose the same strip, and the letter keeps its size and
    // place.
    const Vec2 uvPerEm{glyph.uv.Size().x / glyph.box.Size().x, glyph.uv.Size().y / glyph.box.Size().y};
    const Rect uv{glyph.uv.min + inset * uvPerEm, glyph.uv.max - inset * uvPerEm};
    AddQuad({Shading::Glyph, nullptr, {edge, slope}, uv},
            {pen + (glyph.box.min + inset) * size, pen + (glyph.box.max - inset) * size}, WHOLE, color);
}

Painter::Finish Painter::FinishFor(const Sprite* sprite) const {
    if (!sprite) return {};
    const Color& fill = m_state.fill;
    const Shading shading = m_state.greyscale ? Shading::Grey : fill.a > 0 ? Shading::Filled : Shading::Art;
    return {shading, sprite, {fill.r, fill.g, fill.b, fill.a}};
}

void Painter::AddQuad(const Finish& finish, const Rect& rect, const Rect& part, Color color) {
    if (color.a <= 0 || !Sees(rect)) return;
    Add(finish, ConvexPolygon(Corners(rect, part, color, color)));
}

void Painter::Add(const Finish& finish, ConvexPolygon polygon) {
    // Pixels come first: clip and mask both work on screen positions, and Halvings compares texels
    // with pixels.
    for (Vertex& corner : polygon.Corners()) corner.position = m_state.toScreen.Point(corner.position);
    polygon.KeepInside(&Vertex::position, m_state.clip);
    if (m_state.mask) {
        AddMasked(finish, polygon);
    } else {
        Emit(finish, polygon);
    }
}

void Painter::AddMasked(const Finish& finish, ConvexPolygon& polygon) {
    const auto& [toMask, rect, inside] = *m_state.mask;
    // A screen point's x in mask space is its dot product with `across` plus origin.x, so taking
    // the origin off the rectangle leaves each side a test of the dot product alone. With
    // rect.min.x 30 and origin.x 10, the left side keeps products from 20 up.
    const Vec2 across{toMask.xAxis.x, toMask.yAxis.x};
    const Vec2 up{toMask.xAxis.y, toMask.yAxis.y};
    const Vec2 min = rect.min - toMask.origin;
    const Vec2 max = rect.max - toMask.origin;
    // Each side of the mask in turn shaves off a piece that lies outside it.
    for (const auto& [normal, distance] : {std::pair{across, min.x}, {-across, -max.x}, {up, min.y}, {-up, -max.y}}) {
        if (!inside) {
            // What lies beyond this side is emitted and then cut off, so the next side works on
            // the remainder. The pieces do not overlap, and translucent colour is not laid down
            // twice.
            ConvexPolygon shaving = polygon;
            shaving.Keep(&Vertex::position, -normal, -distance);
            Emit(finish, shaving);
        }
        polygon.Keep(&Vertex::position, normal, distance);
    }
    if (inside) Emit(finish, polygon);
}

void Painter::Emit(const Finish& finish, ConvexPolygon& polygon) {
    if (polygon.Empty()) return;
    const std::optional<Rect> uv =
        finish.sprite ? m_list.Sprites().UvOf(*finish.sprite, Halvings(polygon.Corners(), *finish.sprite)) : finish.uv;
    if (!uv) return;
    std::array<ScreenVertex, ConvexPolygon::CAPACITY> vertices;
    std::size_t count = 0;
    for (const Vertex& corner : polygon.Corners()) {
        vertices[count++] = {corner.position, 0, uv->min + uv->Size() * corner.uv, Pack(corner.color, finish.shading),
                             finish.effect};
    }
    m_list.Add(finish.shading, {vertices.data(), count});
}

std::array<std::uint8_t, 4> Painter::Pack(Color color, Shading shading) const {
    color = color * m_state.tint;
    // Sprites with Grey shading keep their vertex colour here; solid colour and glyphs become a
    // weighted sum, pure red turning into 0.3.
    if (m_state.greyscale && shading != Shading::Grey) {
        color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    }
    const float alpha = Clamp01(color.a);
    // Colour is stored already multiplied by alpha. Additive drawing sends alpha as 0 but keeps
    // the colour, so it adds light without hiding what is beneath: full red at alpha 0.5 packs as
    // 128 with alpha 128, or with 0 when additive.
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(m_state.additive ? 0 : alpha)};
}

}  // namespace grove
