/*
 * Holds the drawing steps shared by the dressings of earth and stone, and gathers their quads in
 * m_picture in the order they are added. The outlines are cut into columns once, in the
 * constructor, and later steps ask those columns what is solid. Scatter draws a spot from the
 * seeded random stream, tests it with Holds, books it with Claim and stamps the sprite. Since the
 * stream is shared, one more draw in an early step changes what later steps get.
 */
#include "level/landscape/terrain_dresser.h"

#include "level/landscape/level_theme.h"

namespace grove {
namespace {

/// Turf grows on slopes of up to about 53 degrees: this is the cosine.
constexpr float FLATTEST_CLIFF = 0.6f;
constexpr Color RIM_COLOR = Color::Hex(0x4A2618);
constexpr int CORNER_STEPS = 5;
/// Narrower than any gap in the terrain.
constexpr float PROBE_STEP = 0.25f;

}  // namespace

// The second remainder is needed because the first keeps its sign in C++: with 4 corners, index -1
// gives 3 and index 4 gives 0. The outline must not be empty.
Vec2 Corner(const Outline& outline, int index) {
    const int count = static_cast<int>(outline.size());
    return outline[(index % count + count) % count];
}

// Outlines run with the solid side on their left, so a top is passed from right to left and has a
// negative x. From (3, 0) to (0, 3) that x is about -0.71, a floor; from (3, 0) to (0, 6) it is
// about -0.45, a cliff.
bool IsFloor(Vec2 from, Vec2 to) {
    return (to - from).Normalized().x < -FLATTEST_CLIFF;
}

std::vector<Outline> RoundCorners(const std::vector<Outline>& outlines,
                                  float (*radius)(Vec2 before, Vec2 corner, Vec2 after)) {
    std::vector<Outline> all;
    for (const Outline& outline : outlines) {
        Outline& rounded = all.emplace_back();
        for (int i = 0; i < std::ssize(outline); ++i) {
            const Vec2 before = Corner(outline, i - 1), corner = outline[i], after = Corner(outline, i + 1);
            // A little under half of each edge, so that two roundings never meet.
            const float room = 0.48f * std::min(Distance(before, corner), Distance(corner, after));
            const float reach = std::min(radius(before, corner, after), room);
            const Vec2 start = MoveTowards(corner, before, reach);
            const Vec2 end = MoveTowards(corner, after, reach);
            for (int step = 0; step <= (reach > 0 ? CORNER_STEPS : 0); ++step) {
                const float part = static_cast<float>(step) / CORNER_STEPS;
                // A quadratic curve from start to end, pulled towards the corner: six points if
                // there is any reach, otherwise the bare corner once.
                rounded.push_back(Lerp(Lerp(start, corner, part), Lerp(corner, end, part), part));
            }
        }
    }
    return all;
}

// Members are set up in order of declaration, so columns, bounds and seed can all be built from
// m_outlines. At least one outline is required, and the theme is held by reference, so it must
// outlive the dresser.
TerrainDresser::TerrainDresser(std::vector<Outline> outlines, float widest, const LevelTheme& theme)
    : m_theme(theme),
      m_outlines(std::move(outlines)),
      m_columns(m_outlines, widest),
      m_bounds(BoundsOf(m_outlines)),
      m_random(m_outlines.front().size() + static_cast<size_t>(m_bounds.Size().x)),
      m_claims(static_cast<size_t>(m_bounds.Size().x) + 1) {}

SpriteRef TerrainDresser::Art(const std::string& id) const {
    return SpriteRef::Find(m_theme.sheet + "/" + id);
}

// The reference lasts only until the next Add, which may move the whole vector.
TerrainQuad& TerrainDresser::Add(SpriteRef sprite, const std::array<Vertex, 4>& corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) bounds = bounds.Including(corner.position);
    return m_picture.emplace_back(TerrainQuad{bounds, corners, sprite});
}

void TerrainDresser::AddBand(const Column& column, Heights low, Heights high, Color lowColor, Color highColor) {
    if (low == high) return;
    Add({}, {Vertex{{column.x[0], low[0]}, {}, lowColor}, Vertex{{column.x[1], low[1]}, {}, lowColor},
             Vertex{{column.x[1], high[1]}, {}, highColor}, Vertex{{column.x[0], high[0]}, {}, highColor}});
}

void TerrainDresser::Stretch(SpriteRef sprite, const Rect& rect) {
    const auto corner = [&](Vec2 uv) { return Vertex{rect.At(uv), uv}; };
    Add(sprite, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void TerrainDresser::Stamp(SpriteRef sprite, Vec2 position, float scale) {
    const Rect art = sprite->WorldBounds();
    // Only x takes the sign. Art from -1 to 1 at scale -0.5 gets its left edge at 0.5 and its
    // right edge at -0.5, so it is mirrored but stays upright.
    const Vec2 size{scale, std::abs(scale)};
    Stretch(sprite, {position + art.min * size, position + art.max * size});
}

void TerrainDresser::StampEitherWay(SpriteRef sprite, Vec2 position, float scale) {
    Stamp(sprite, position, m_random.Value() < 0.5f ? -scale : scale);
}

void TerrainDresser::DrawRims() {
    const SpriteRef rim = Art("rim");
    const float halfWidth = rim->WorldBounds().max.y;
    for (const Outline& outline : m_outlines) {
        const auto mitre = [&](int index) {
            const Vec2 in = (Corner(outline, index) - Corner(outline, index - 1)).Normalized();
            const Vec2 out = (Corner(outline, index + 1) - Corner(outline, index)).Normalized();
            // The sum of both directions over 1 + dot gives a true mitre: one half width on a
            // straight line, about 1.41 at a right angle. The lower limit of 0.3 stops the spike
            // that a near reversal would make.
            return (in + out).Perpendicular() * (halfWidth / std::max(1 + Dot(in, out), 0.3f));
        };
        for (int i = 0; i < std::ssize(outline); ++i) {
            const auto corner = [&](int index, float side) {
                return Vertex{Corner(outline, index) + mitre(index) * side, {0.5f, (side + 1) / 2}, RIM_COLOR};
            };
            Add(rim, {corner(i, -1), corner(i + 1, -1), corner(i + 1, 1), corner(i, 1)});
        }
    }
}

void TerrainDresser::LineSides(SpriteRef sprite) {
    const Rect art = sprite->WorldBounds();
    const auto corner = [&](Vec2 at, float u) {
        // The height itself sets v, so the pattern runs on unbroken from one edge to the next
        // above it.
        return Vertex{at + Vec2{Lerp(art.min.x, art.max.x, u), 0}, {u, at.y / art.Size().y}};
    };
    for (const Outline& outline : m_outlines) {
        Vec2 from = outline.back();
        for (const Vec2 to : outline) {
            if (from.x == to.x)
                Add(sprite, {corner(from, 0), corner(to, 0), corner(to, 1), corner(from, 1)}).repeats = true;
            from = to;
        }
    }
}

bool TerrainDresser::Holds(const Rect& rect) const {
    const float steps = std::ceil(rect.Size().x / PROBE_STEP);
    for (float step = 0; step <= steps; ++step) {
        const float x = Lerp(rect.min.x, rect.max.x, step / steps);
        const Column* column = m_columns.At({x, rect.min.y});
        // Both ends in the same column means solid ground all the way between them; two different
        // columns would have a gap in the middle.
        if (!column || column != m_columns.At({x, rect.max.y})) return false;
    }
    return true;
}

// Overlapping rects share at least one unit of width, so only the lists under this rect need a
// search. With the bounds starting at 0, a rect from 2.3 to 4.1 uses lists 2, 3 and 4. Nothing is
// stored until all have passed.
bool TerrainDresser::Claim(const Rect& rect) {
    const auto listAt = [&](float x) {
        return m_claims.begin() + static_cast<int>(std::clamp(x - m_bounds.min.x, 0.f, m_bounds.Size().x));
    };
    const std::span lists(listAt(rect.min.x), listAt(rect.max.x) + 1);
    for (const auto& list : lists) {
        if (std::ranges::any_of(list, [&](const Rect& other) { return other.Overlaps(rect); })) return false;
    }
    for (auto& list : lists) list.push_back(rect);
    return true;
}

void TerrainDresser::Scatter(std::initializer_list<const char*> ids, Vec2 cell, float margin) {
    constexpr int TRIES = 3;
    std::vector<SpriteRef> sprites;
    for (const char* id : ids) sprites.push_back(Art(id));
    const int count = static_cast<int>(sprites.size());
    int next = m_random.Range(0, count);
    for (float y = m_bounds.min.y; y < m_bounds.max.y; y += cell.y) {
        for (float x = m_bounds.min.x; x < m_bounds.max.x; x += cell.x) {
            for (int attempt = 0; attempt < TRIES; ++attempt) {
                const Vec2 at{x + m_random.Range(0.f, cell.x), y + m_random.Range(0.f, cell.y)};
                const float scale = m_random.Range(0.8f, 1.f);
                const Rect room = Transform::From(at, 0, {scale, scale}).Bounds(sprites[next]->WorldBounds());
                // Claim comes second because it books the spot, which a rect that fails Holds must
                // not do. After three failed tries the cell stays empty.
                if (!Holds(room.Grown(margin)) || !Claim(room)) continue;
                StampEitherWay(sprites[next], at, scale);
                // The step is at least 1 and at most half the count, so with two or more sprites
                // it can't come back to the same one.
                next = (next + m_random.Range(1, count / 2 + 1)) % count;
                break;
            }
        }
    }
}

}  // namespace grove
