#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite_cache.h"

namespace grove {

/// One small shader each: on a software rasteriser every instruction is paid for by every pixel.
enum class Shading : std::uint8_t { Solid, Art, Filled, Grey, Glyph };
constexpr int SHADING_COUNT = 5;

struct ScreenVertex {
    Vec2 position;                      ///< Pixels from the lower left.
    float depth;                        ///< Set by the list. The smaller is nearer.
    Vec2 uv;                            ///< On the sprites' texture, or the font's.
    std::array<std::uint8_t, 4> color;  ///< Premultiplied; light to be added has alpha 0.
    std::array<float, 4> effect;        ///< Filled: colour and amount. Glyph: edge level and slope.
};

/// What one call draws.
struct Batch {
    Shading shading = Shading::Solid;
    std::vector<ScreenVertex> vertices;  ///< Three to a triangle.
};

/// A frame's triangles, grouped into few batches. A shape joins the earliest batch of its kind that it can
/// without slipping under something it overlaps, so a row of labelled buttons costs two batches, not two each.
///
/// Plain opaque shapes go to one batch of their own, to be drawn first into a depth buffer: what they hide is then
/// never shaded. A shape that they hide wholly is left out of the list, as it would still cost its rasterising.
class DrawList {
public:
    /// Empties the list and keeps its memory.
    void Begin(Vec2 screenSize, Color background);
    /// Adds a convex polygon over everything added before.
    void Add(Shading shading, std::span<const ScreenVertex> polygon);
    void End();

    /// Nearest first, once the list has ended.
    const Batch& Opaque() const { return m_opaque; }
    int DrawCalls() const;
    /// The rest, in the order to draw them.
    std::span<const Batch> Batches() const { return {m_batches.data(), m_used}; }
    /// Where the vertices expect the art. It lasts from frame to frame.
    SpriteCache& Sprites() { return m_sprites; }
    const SpriteCache& Sprites() const { return m_sprites; }
    Vec2 ScreenSize() const { return m_screenSize; }
    Color Background() const { return m_background; }

private:
    static constexpr int COLUMNS = 128;
    static constexpr int ROWS = 72;
    static constexpr std::uint16_t OPAQUE = UINT16_MAX;
    /// Pixels along each side of a square in which the list tracks what opaque shapes hide.
    static constexpr int HIDDEN_CELL = 16;

    /// Where one added polygon's triangles lie.
    struct Shape {
        std::uint16_t batch;  ///< OPAQUE for the opaque batch.
        bool hidden;
        std::uint32_t first, count;
        Rect bounds;
    };

    struct CellRange {
        int left, right, bottom, top;
    };

    std::uint16_t BatchFor(Shading shading, std::uint16_t earliest);
    /// The cells of HIDDEN_CELL pixels that `bounds` touches, within the screen.
    CellRange HiddenCellsOf(const Rect& bounds) const;
    /// Walks the shapes from the nearest and drops those that nearer opaque ones cover.
    void LeaveOutHidden();
    /// Marks the cells within `shape`'s bounds that its polygon covers to their edges.
    void Cover(const Shape& shape);
    Batch& BatchOf(const Shape& shape) { return shape.batch == OPAQUE ? m_opaque : m_batches[shape.batch]; }

    Vec2 m_screenSize{1, 1};
    Color m_background;
    SpriteCache m_sprites;
    Batch m_opaque;
    float m_depth = 1;  ///< Of what is added next.
    std::vector<Batch> m_batches;
    std::size_t m_used = 0;
    std::array<std::uint16_t, COLUMNS * ROWS> m_topBatch{};  ///< The last batch that touches each screen cell.
    std::vector<Shape> m_shapes;                             ///< In the order they were added.
    int m_hiddenColumns = 0, m_hiddenRows = 0;
    std::vector<std::uint8_t> m_covered;  ///< Cells of HIDDEN_CELL pixels that something already walked hides.
    std::vector<std::uint32_t> m_kept;    ///< Vertices kept so far in each batch, the opaque one last.
};

}  // namespace grove
