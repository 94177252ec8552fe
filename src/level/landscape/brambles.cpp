/*
 * Turns outlines into textured quads once, at the first Draw, and afterwards draws those near the
 * view. Grow fills the inside with columns of tangle and then has GrowAlong set shoots along each
 * edge, so the shoots lie over the tangle. The order of m_quads is both the drawing order and what
 * picks the shoot pictures.
 */
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "level/landscape/terrain_columns.h"

namespace grove {

/// Draws an area as a thicket: a tangle inside, and thorny shoots all along its edge.
class Brambles final : public Drawable {
public:
    void Describe(Fields& fields) override {
        Drawable::Describe(fields);
        fields.Require("outlines", m_outlines);
        fields.Require("tangle", m_tangle);
        fields.Require("shoots", m_shoots);
    }
    Rect LocalBounds() const override { return m_bounds; }

private:
    // The size of one repeat of the tangle, the widest column and the margin around the view in
    // Draw.
    static constexpr float TANGLE_SIZE = 2;
    static constexpr float SHOOT_SPACING = 0.62f;
    static constexpr Rect SHOOT{{-0.55f, -0.55f}, {0.55f, 0.35f}};

    struct Quad {
        SpriteRef sprite;
        std::array<Vertex, 4> corners;
    };

    void OnBuild() override {
        RefuseIf(m_outlines.empty() || m_outlines[0].empty() || m_shoots.empty(), "needs outlines and shoots");
        // Grown by 1.1, which is more than the 0.78 or so that the far corner of a shoot lies from
        // its edge.
        m_bounds = BoundsOf(m_outlines).Grown(SHOOT.Size().x);
    }

    void Draw(Painter& painter) override {
        if (m_quads.empty()) Grow();
        painter.Tint(m_color);
        const Rect view = painter.VisibleArea().Grown(TANGLE_SIZE);
        for (const Quad& quad : m_quads) {
            const float x = quad.corners[0].position.x;
            // Tests one corner instead of the whole quad. That works because no quad is wider than
            // the margin of 2: a column is at most that wide, and the diagonal of a shoot is about
            // 1.42.
            if (x > view.min.x && x < view.max.x) painter.DrawRepeating(quad.sprite, quad.corners);
        }
    }

    void Grow() {
        // Texture coordinates come from the position itself, so the tangle runs on across
        // neighbouring columns without a seam.
        const auto tangled = [](float x, float y) { return Vertex{{x, y}, Vec2{x, y} / TANGLE_SIZE, {}}; };
        const TerrainColumns columns(m_outlines, TANGLE_SIZE);
        for (const auto& slice : columns.Slices()) {
            for (const auto& [x, bottom, top, surface] : slice) {
                m_quads.push_back({m_tangle,
                                   {tangled(x[0], bottom[0]), tangled(x[1], bottom[1]), tangled(x[1], top[1]),
                                    tangled(x[0], top[0])}});
            }
        }
        for (const Outline& outline : m_outlines) {
            for (size_t i = 0; i < outline.size(); ++i) GrowAlong(outline[i], outline[(i + 1) % outline.size()]);
        }
    }

    // Spaces shoots evenly, no farther apart than SHOOT_SPACING. An edge of length 2 gives 3.23,
    // rounded up to 4 shoots at 1/8, 3/8, 5/8 and 7/8 of the way, 0.5 apart. An edge of no length
    // gets none.
    void GrowAlong(Vec2 from, Vec2 to) {
        const float length = Distance(from, to);
        const Vec2 right = (from - to) / length;
        const Vec2 out = right.Perpendicular();
        const float count = std::ceil(length / SHOOT_SPACING);
        for (float i = 0.5f; i < count; ++i) {
            const auto corner = [&](Vec2 uv) {
                const Vec2 reach{Lerp(SHOOT.min.x, SHOOT.max.x, uv.x), Lerp(SHOOT.min.y, SHOOT.max.y, uv.y)};
                return Vertex{Lerp(from, to, i / count) + right * reach.x + out * reach.y, uv, {}};
            };
            // Counts the tangle's quads too, so the first shoot picture depends on how many
            // columns there are.
            m_quads.push_back({m_shoots[m_quads.size() % m_shoots.size()],
                               {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}});
        }
    }

    std::vector<Outline> m_outlines;
    SpriteRef m_tangle;
    std::vector<SpriteRef> m_shoots;  ///< In turn. Each is cut to the shape of `SHOOT`.

    Rect m_bounds;
    std::vector<Quad> m_quads;  ///< Made when first drawn.
};

GROVE_COMPONENT(Brambles);

}  // namespace grove
