/*
 * Draws triangles from vertices and indices that code supplies. SetShape checks the indices and
 * replaces both lists together, so Draw can look vertices up without checking.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

#include "engine/render/painter.h"

namespace grove {

GROVE_COMPONENT(Mesh);

void Mesh::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("sprite", m_sprite);
    fields.Add("scroll", m_scroll);
}

Rect Mesh::LocalBounds() const {
    if (m_vertices.empty()) return {};
    Rect bounds{m_vertices[0].position, m_vertices[0].position};
    for (const Vertex& vertex : m_vertices) bounds = bounds.Including(vertex.position);
    return bounds;
}

void Mesh::SetShape(std::vector<Vertex> vertices, std::vector<int> triangles) {
    // Checked before anything is stored, so a refused shape leaves the old one in place.
    if (std::ranges::any_of(triangles, [&](int index) { return index < 0 || index >= std::ssize(vertices); })) {
        throw std::invalid_argument("a mesh's triangle names a vertex that it lacks");
    }
    m_vertices = std::move(vertices);
    m_triangles = std::move(triangles);
}

void Mesh::Draw(Painter& painter) {
    painter.Tint(m_color);
    // Leftover indices are skipped: seven draw two triangles.
    for (std::size_t first = 0; first + 3 <= m_triangles.size(); first += 3) {
        std::array<Vertex, 3> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // A copy, so that the scroll does not pile up in the stored vertices from frame to
            // frame.
            corners[i] = m_vertices[m_triangles[first + i]];
            corners[i].uv += m_scroll;
        }
        painter.DrawRepeating(m_sprite, corners);
    }
}

}  // namespace grove
