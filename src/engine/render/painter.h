#pragma once

#include <optional>
#include <span>

#include "engine/assets/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/render/polygon.h"

namespace grove {

struct Glyph;
struct Patch;

/// What drawables draw with. Shapes are given in the space of the current transform, y up; later ones cover earlier.
class Painter {
    struct Mask {
        Transform screenToMask;
        Rect rect;
        bool inside;
    };
    struct State {
        Transform worldToScreen;
        Transform toWorld;
        Transform toScreen;
        Color tint;
        Color fill{1, 1, 1, 0};
        bool greyscale = false;
        bool additive = false;
        Rect clip;  ///< Pixels.
        std::optional<Mask> mask;
    };

public:
    /// Undoes every setting made while it lives.
    class Scope {
    public:
        explicit Scope(Painter& painter) : m_painter(painter), m_saved(painter.m_state) {}
        ~Scope() { m_painter.m_state = m_saved; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Painter& m_painter;
        State m_saved;
    };

    struct Oval {
        Vec2 radii;
        Color color;
    };

    /// `view` is the part of the world that fills the list's screen.
    Painter(DrawList& list, const Rect& view);

    void SetTransform(const Transform& localToWorld);
    const Transform& GetTransform() const { return m_state.toWorld; }
    /// Passes all that is drawn from now on through a further map, whatever transforms are set for it.
    void Warp(const Transform& worldToWorld);
    /// Multiplies into the tint already set, which multiplies every colour drawn.
    void Tint(Color color) { m_state.tint = m_state.tint * color; }
    /// Blends art toward a flat colour, keeping its outline; `amount` from 0 to 1.
    void SetFill(Color color, float amount) { m_state.fill = color.WithAlpha(amount); }
    void SetGreyscale(bool on) { m_state.greyscale = on; }
    /// Adds light instead of covering. Breaks no batch.
    void SetAdditive(bool on) { m_state.additive = on; }
    /// Narrows drawing to the upright box around `rect`, within the clip already set.
    void Clip(const Rect& rect);
    /// Keeps only what lies inside, or outside, a rectangle that may be turned. Replaces the mask already set.
    void SetMask(const Transform& maskToWorld, const Rect& rect, bool inside);

    /// False when nothing within `rect` could show.
    bool Sees(const Rect& rect) const;
    /// Screen pixels to one unit of the current space.
    float PixelsPerUnit() const { return std::sqrt(std::abs(m_state.toScreen.Determinant())); }
    /// The box around all that can show, in the current space.
    Rect VisibleArea() const;

    void DrawRect(const Rect& rect, Color color);
    /// Stretches `part` of the sprite, (0, 0) to (1, 1) being all of it, over `rect`.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = {}, const Rect& part = {{0, 0}, {1, 1}});
    /// The sprite's slice borders keep their size, at `unitsPerPixel`, unless `rect` is too small for them.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color = {}, float unitsPerPixel = 1);
    /// As DrawSliced, but what lies between the borders repeats from the lower left. `scroll` is in repeats; a growing
    /// one moves the art left or down.
    void DrawTiled(const Sprite& sprite, const Rect& rect, Color color = {}, float unitsPerPixel = 1, Vec2 scroll = {});
    /// A convex shape of up to four corners in either winding. With no sprite it is plain colour.
    void DrawPolygon(SpriteRef sprite, std::span<const Vertex> corners);
    /// As DrawPolygon, with the sprite repeating where the uv leaves 0 to 1.
    void DrawRepeating(SpriteRef sprite, std::span<const Vertex> corners);
    /// Plain colour that runs from one oval to another around the same centre.
    void DrawRing(Vec2 centre, const Oval& inner, const Oval& outer, int segments);
    /// `size` is the em; `weight` fattens the letter by that many ems. TextLayout is the usual caller.
    void DrawGlyph(const Glyph& glyph, Vec2 pen, float size, float weight, Color color);

private:
    struct Finish {
        Shading shading = Shading::Solid;
        const Sprite* sprite = nullptr;
        std::array<float, 4> effect{};
        Rect uv;  ///< A glyph's, with `min` at its lower left. A sprite's depends on how large it is drawn.
    };

    Finish FinishFor(const Sprite* sprite) const;
    void AddPatches(const Finish& finish, std::span<const Patch> patches, const Rect& rect, const Rect& part,
                    Color color);
    void AddQuad(const Finish& finish, const Rect& rect, const Rect& part, Color color);
    void Add(const Finish& finish, ConvexPolygon polygon);
    void AddMasked(const Finish& finish, ConvexPolygon& polygon);
    void Emit(const Finish& finish, ConvexPolygon& polygon);
    std::array<std::uint8_t, 4> Pack(Color color, Shading shading) const;

    DrawList& m_list;
    State m_state;
};

}  // namespace grove
