#include "level/landscape/level_theme.h"
#include "level/landscape/terrain_dresser.h"

namespace grove {
namespace {

constexpr float CORNER_RADIUS = 0.14f;
/// The height of a row of bricks, on which ornaments sit.
constexpr float COURSE = 0.5f;
constexpr float COPING_OVERHANG = 0.08f;
/// A thinner wall has coping only on top.
constexpr float THINNEST_WITH_FOOTING = 1.1f;

float CornerRadius(Vec2 before, Vec2 corner, Vec2 after) {
    return Cross(corner - before, after - corner) > 0 ? CORNER_RADIUS : 0;
}

/// With x and y exchanged, so that its columns are the area's rows.
TerrainColumns RowsOf(std::vector<Outline> outlines, float tallest) {
    for (Outline& outline : outlines) {
        for (Vec2& corner : outline) std::swap(corner.x, corner.y);
    }
    return {outlines, tallest};
}

class StoneDresser : TerrainDresser {
public:
    StoneDresser(std::vector<Outline> outlines, const LevelTheme& theme)
        : TerrainDresser(std::move(outlines), UNCUT, theme) {}

    /// `sharp` is the area before its corners were rounded.
    TerrainPicture Wall(const std::vector<Outline>& sharp, bool ornaments) && {
        ForEachColumn([&](const Column& column) { FillWithBricks(column); });
        if (ornaments) {
            Furnish({"banner", "window", "loophole", "crest", "window"}, {3, 3}, 0.3f);
            Scatter({"odd-stone", "moss", "gap"}, {2.2f, 2.2f}, 0.1f);
        }
        DrawRims();
        for (const Outline& outline : sharp) {
            for (int i = 0; ornaments && i < std::ssize(outline); ++i) GrowIvy(outline[i], Corner(outline, i + 1));
        }
        for (const Outline& outline : sharp) {
            for (int i = 0; i < std::ssize(outline); ++i) LayCoping(outline[i], Corner(outline, i + 1));
        }
        return std::move(m_picture);
    }

    /// Plain colour with a few bricks picked out, which also spares drawing the backdrop behind it.
    TerrainPicture Hall() && {
        ForEachColumn(
            [&](const Column& column) { AddBand(column, column.bottom, column.top, m_theme.hall, m_theme.hall); });
        Furnish({"hall-window", "hall-torch"}, {3.2f, 4}, 1.2f);
        Scatter({"hall-bricks", "hall-brick"}, {1.9f, 1.5f}, 0.05f);
        LineSides(Art("jamb"));
        return std::move(m_picture);
    }

private:
    void FillWithBricks(const Column& column) {
        const SpriteRef bricks = Art("bricks");
        const Vec2 size = bricks->WorldBounds().Size();
        const auto corner = [&](float x, float y) { return Vertex{{x, y}, {x / size.x, y / size.y}}; };
        Add(bricks, {corner(column.x[0], column.bottom[0]), corner(column.x[1], column.bottom[1]),
                     corner(column.x[1], column.top[1]), corner(column.x[0], column.top[0])})
            .repeats = true;
    }

    /// Storey by storey from the bottom up, one to each `bay`, in turn. `margin` is kept from the area's edge.
    void Furnish(std::initializer_list<const char*> ids, Vec2 bay, float margin) {
        std::vector<SpriteRef> sprites;
        for (const char* id : ids) sprites.push_back(Art(id));
        const TerrainColumns rows = RowsOf(m_outlines, UNCUT);
        for (float y = std::ceil(m_bounds.min.y / COURSE) * COURSE; y < m_bounds.max.y; y += COURSE) {
            for (const Column& row : rows.SliceAt(y)) {
                const float left = row.bottom[0], right = row.top[0];
                const int bays = std::max(1, static_cast<int>(std::lround((right - left) / bay.x)));
                const int first = static_cast<int>(std::floor(y / bay.y) + std::floor(left));
                for (int i = 0; i < bays; ++i) {
                    const SpriteRef sprite = sprites[std::abs(first + i) % sprites.size()];
                    const Vec2 at{Lerp(left, right, (static_cast<float>(i) + 0.5f) / bays), y};
                    const Rect room = Transform::From(at).Bounds(sprite->WorldBounds());
                    if (!Holds(Rect::Around(at, {room.Size().x, bay.y / 2}).Grown(margin))) continue;
                    if (Claim(Rect::Around(at, {room.Size().x, bay.y - COURSE / 2}))) Stamp(sprite, at, 1);
                }
            }
        }
    }

    /// Round the corner of an upright edge, and into the wall.
    void GrowIvy(Vec2 from, Vec2 to) {
        if (from.x != to.x) return;
        const SpriteRef ivy = Art("ivy");
        const float inward = to.y < from.y ? 1 : -1;
        const auto [bottom, top] = std::minmax(from.y, to.y);
        for (float y = bottom + m_random.Range(0.1f, 3.5f); y + ivy->WorldBounds().max.y < top;
             y += m_random.Range(5.f, 9.f)) {
            Stamp(ivy, {from.x, y}, inward * m_random.Range(0.8f, 1.f));
        }
    }

    /// A row of dressed stones just inside a level edge.
    void LayCoping(Vec2 from, Vec2 to) {
        if (from.y != to.y) return;
        const bool isTop = IsFloor(from, to);
        const SpriteRef stone = Art(isTop ? "coping" : "footing");
        const Rect art = stone->WorldBounds();
        const float left = std::min(from.x, to.x) - COPING_OVERHANG, right = std::max(from.x, to.x) + COPING_OVERHANG;
        if (!isTop && !m_columns.At({(left + right) / 2, from.y + THINNEST_WITH_FOOTING})) return;
        // A stone's pivot is at its left joint. Its outline reaches beyond both joints, by the same amount.
        const float overlap = -art.min.x;
        const float count = std::max(1.f, std::round((right - left) / (art.max.x - overlap)));
        for (float i = 0; i < count; ++i) {
            Stretch(stone, {{Lerp(left, right, i / count) - overlap, from.y + art.min.y},
                            {Lerp(left, right, (i + 1) / count) + overlap, from.y + art.max.y}});
        }
    }
};

}  // namespace

TerrainPicture DressWall(const std::vector<Outline>& outlines, const LevelTheme& theme, bool ornaments) {
    return StoneDresser(RoundCorners(outlines, CornerRadius), theme).Wall(outlines, ornaments);
}

TerrainPicture DressHall(const std::vector<Outline>& outlines, const LevelTheme& theme) {
    return StoneDresser(outlines, theme).Hall();
}

}  // namespace grove
