#pragma once

#include <span>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"
#include "engine/render/polygon.h"

namespace grove {

/// Triangles built by code, in the node's space. The sprite repeats where the uv leaves 0 to 1; with no sprite
/// the vertices' colours show alone.
class Mesh final : public Drawable {
public:
    void Describe(Fields& fields) override;
    Rect LocalBounds() const override;

    /// Three indices to a triangle. Throws std::invalid_argument for an index past the vertices.
    void SetShape(std::vector<Vertex> vertices, std::vector<int> triangles);
    /// May be changed in place, every frame if need be.
    std::span<const int> Triangles() const { return m_triangles; }
    void SetSprite(SpriteRef sprite) { m_sprite = sprite; }
    /// Added to every uv.
    Vec2 Scroll() const { return m_scroll; }
    void SetScroll(Vec2 scroll) { m_scroll = scroll; }

private:
    void Draw(Painter& painter) override;

    std::vector<Vertex> m_vertices;
    std::vector<int> m_triangles;
    SpriteRef m_sprite;
    Vec2 m_scroll;
};

}  // namespace grove
