#pragma once

#include <string>

#include "engine/base/random.h"
#include "level/landscape/terrain_dressing.h"

namespace grove {

/// The corner at `index`, which may lie before the first or after the last.
Vec2 Corner(const Outline& outline, int index);
/// Whether this edge of an outline faces up and is flat enough for turf.
bool IsFloor(Vec2 from, Vec2 to);
/// Only the picture is rounded: the collider keeps its sharp corners.
std::vector<Outline> RoundCorners(const std::vector<Outline>& outlines,
                                  float (*radius)(Vec2 before, Vec2 corner, Vec2 after));

/// What dressing earth and dressing stone have in common.
class TerrainDresser {
protected:
    using Column = TerrainColumns::Column;
    using Heights = std::array<float, 2>;

    static constexpr float UNCUT = 1e6f;

    /// No column that it fills is wider than `widest`.
    TerrainDresser(std::vector<Outline> outlines, float widest, const LevelTheme& theme);

    SpriteRef Art(const std::string& id) const;

    template <class Task>
    void ForEachColumn(const Task& task) const {
        for (const auto& slice : m_columns.Slices()) {
            for (const Column& column : slice) task(column);
        }
    }

    TerrainQuad& Add(SpriteRef sprite, const std::array<Vertex, 4>& corners);
    void AddBand(const Column& column, Heights low, Heights high, Color lowColor, Color highColor);
    void Stretch(SpriteRef sprite, const Rect& rect);
    /// A negative `scale` mirrors it.
    void Stamp(SpriteRef sprite, Vec2 position, float scale);
    void StampEitherWay(SpriteRef sprite, Vec2 position, float scale);
    void DrawRims();
    /// Repeats `sprite` up every upright edge.
    void LineSides(SpriteRef sprite);

    /// Whether all of `rect` lies in the area.
    bool Holds(const Rect& rect) const;
    /// Reserves `rect` for one ornament; false if another has a part of it.
    bool Claim(const Rect& rect);
    /// About one to each `cell`, wherever it is unclaimed and `margin` from the edge. None comes twice in a row.
    void Scatter(std::initializer_list<const char*> ids, Vec2 cell, float margin);

    const LevelTheme& m_theme;
    const std::vector<Outline> m_outlines;
    const TerrainColumns m_columns;
    const Rect m_bounds;
    RandomStream m_random;
    TerrainPicture m_picture;

private:
    std::vector<std::vector<Rect>> m_claims;  ///< For each unit of the width, those that reach into it.
};

}  // namespace grove
