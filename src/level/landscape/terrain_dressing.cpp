/*
 * Turns terrain outlines into a list of coloured and textured quads, where the order of adding
 * decides what covers what. DressTerrain builds one Dresser, which rounds the outlines for the
 * picture, finds the walkable floors in the sharp ones and cuts the rounded ones into columns. One
 * of Ground, Wall or Cover then runs its passes and moves the quads out, so a Dresser serves for a
 * single picture. The passes share one random stream, so their order also decides where pebbles,
 * vines and plants end up.
 */
#include "level/landscape/terrain_dressing.h"

#include "engine/base/random.h"
#include "level/landscape/level_theme.h"

namespace grove {
namespace {

using Column = TerrainColumns::Column;
using Heights = std::array<float, 2>;

/// Turf grows on slopes of up to about 53 degrees: this is the cosine.
constexpr float FLATTEST_CLIFF = 0.6f;
// How far turf sticks out past an end where the ground drops away.
constexpr float TURF_OVERHANG = 0.08f;
/// How far turf reaches into a cliff that rises from it.
constexpr float TURF_TUCK = 0.2f;
// How far below the floor an end of turf looks for earth to take its shadow.
constexpr float TURF_SHADOW_DEPTH = 0.65f;
/// Thinner ground gets thinner turf.
constexpr float FULL_TURF_DEPTH = 0.9f;

// Corner radii. The collider keeps its sharp corners.
constexpr float UNDERSIDE_RADIUS = 0.5f;
// For a jutting corner between a floor and a steeper edge.
constexpr float UNDER_TURF_RADIUS = 0.28f;
// For an inward corner with no floor on either side.
constexpr float HOLLOW_RADIUS = 0.25f;
constexpr float WALL_RADIUS = 0.14f;
constexpr int CORNER_STEPS = 5;

// Measured down from the column's surface. Ground thinner than this also counts as a ledge when
// pebbles are scattered.
constexpr float SUBSOIL_DEPTH = 1.5f;
constexpr float BEDROCK_DEPTH = 2.35f;
// The least bedrock above the underside, before the wave is added. It is larger than WAVE_HEIGHT,
// so the wave alone can't use it up: at least 0.18 is left where the column is thick enough.
constexpr float UNDERSIDE_SHADE = 0.27f;
constexpr float WAVE_LENGTH = 2.13f;
constexpr float WAVE_HEIGHT = 0.09f;
// Ten straight pieces to each wave, so columns of earth are at most 0.213 wide and the layer lines
// look curved.
constexpr float WAVE_STEP = WAVE_LENGTH / 10;
/// Two layers of earth blend over this height, which smooths the line between them.
constexpr float BLEND = 0.025f;
// Wider than any terrain: as a column width it asks for no extra cuts, and its negative is a start
// to the left of everything.
constexpr float UNCUT = 1e6f;

constexpr Color RIM_COLOR = Color::Hex(0x4A2618);

// The x of the unit direction is the cosine of the slope, negative because the solid side is on
// the left of an outline and tops are therefore passed right to left. Swapping the arguments tests
// for a ceiling instead.
bool IsFloor(Vec2 from, Vec2 to) {
    return (to - from).Normalized().x < -FLATTEST_CLIFF;
}

/// The corner at `index`, which may lie before the first or after the last.
Vec2 Corner(const Outline& outline, int index) {
    const int count = static_cast<int>(outline.size());
    return outline[(index % count + count) % count];
}

// Corners that touch a floor stay sharp unless the floor ends there and the ground juts out. Turf
// is laid along the unrounded floors, so rounding a bend between two floors, or the foot of a
// cliff, would pull the earth away from it.
float CornerRadius(Vec2 before, Vec2 corner, Vec2 after, TerrainMaterial material) {
    // A left turn juts out, as the earth is on the left: (0, 0) to (2, 0) to (2, 2) gives a cross
    // product of 4.
    const bool sticksOut = Cross(corner - before, after - corner) > 0;
    if (material == TerrainMaterial::Cover) return 0;
    if (material == TerrainMaterial::Wall) return sticksOut ? WALL_RADIUS : 0;
    const int floors = IsFloor(before, corner) + IsFloor(corner, after);
    if (floors == 0) return sticksOut ? UNDERSIDE_RADIUS : HOLLOW_RADIUS;
    return floors == 1 && sticksOut ? UNDER_TURF_RADIUS : 0;
}

std::vector<Outline> Rounded(const std::vector<Outline>& outlines, TerrainMaterial material) {
    std::vector<Outline> all;
    for (const Outline& outline : outlines) {
        Outline& rounded = all.emplace_back();
        for (int i = 0; i < std::ssize(outline); ++i) {
            const Vec2 before = Corner(outline, i - 1), corner = outline[i], after = Corner(outline, i + 1);
            // A little under half of each edge, so that two roundings never meet.
            const float room = 0.48f * std::min(Distance(before, corner), Distance(corner, after));
            // The wanted radius gives way on short edges: with a shortest edge of 0.8 the room is
            // 0.384, so an underside gets that instead of 0.5.
            const float radius = std::min(CornerRadius(before, corner, after, material), room);
            const Vec2 start = MoveTowards(corner, before, radius);
            const Vec2 end = MoveTowards(corner, after, radius);
            for (int step = 0; step <= (radius > 0 ? CORNER_STEPS : 0); ++step) {
                const float part = static_cast<float>(step) / CORNER_STEPS;
                // At 0 this is start and at 1 it is end, with the corner pulling the curve between
                // them. A radius of zero puts all three in one place, so one point is enough.
                rounded.push_back(Lerp(Lerp(start, corner, part), Lerp(corner, end, part), part));
            }
        }
    }
    return all;
}

/// An unbroken stretch of ground to walk on, from left to right.
struct Floor {
    // At least two, with x strictly rising; the binary searches in HeightAt and LayScallop rely on
    // it.
    std::vector<Vec2> points;
    // Here the ground climbs on from the floor's end instead of falling away, so turf is tucked in
    // rather than hung over.
    bool cliffAtLeft;
    bool cliffAtRight;

    /// Level beyond the ends.
    float HeightAt(float x) const {
        if (x <= points.front().x) return points.front().y;
        // The first point beyond x. The test above ensures that another lies before it, so
        // after[-1] is valid. Between (0, 1) and (4, 3), x = 1 gives a height of 1.5.
        const auto after = std::ranges::upper_bound(points, x, {}, &Vec2::x);
        if (after == points.end()) return points.back().y;
        return Lerp(after[-1].y, after->y, (x - after[-1].x) / (after->x - after[-1].x));
    }
};

// Collects each run of neighbouring floor edges as one Floor. A closed outline can't run leftwards
// all the way round, so each run has a beginning and the inner loop comes to an end.
std::vector<Floor> FindFloors(const std::vector<Outline>& outlines) {
    std::vector<Floor> floors;
    for (const Outline& outline : outlines) {
        const auto at = [&](int index) { return Corner(outline, index); };
        const auto turnsInward = [&](int index) {
            return Cross(at(index) - at(index - 1), at(index + 1) - at(index)) < 0;
        };
        for (int first = 0; first < std::ssize(outline); ++first) {
            // Only the first edge of a run gets past this, so no run is found twice. A run may
            // cross the end of the list: with 6 corners and floors at edges 5 and 0, it starts at
            // 5 and ends at index 7, which is corner 1.
            if (!IsFloor(at(first), at(first + 1)) || IsFloor(at(first - 1), at(first))) continue;
            int last = first;
            std::vector<Vec2> points{at(first)};
            while (IsFloor(at(last), at(last + 1))) points.push_back(at(++last));
            // The outline passes a floor from right to left, so the points are reversed, and the
            // last corner becomes the left end.
            floors.push_back({{points.rbegin(), points.rend()}, turnsInward(last), turnsInward(first)});
        }
    }
    return floors;
}

class Dresser {
public:
    // Floors come from the sharp outlines but columns from the rounded ones, so turf reaches the
    // true ends while earth fills only the rounded shape. Only layered earth needs narrow columns.
    // The seed reads the first outline, so there must be one.
    Dresser(const std::vector<Outline>& outlines, TerrainMaterial material, const LevelTheme& theme)
        : m_theme(theme),
          m_outlines(Rounded(outlines, material)),
          m_floors(FindFloors(outlines)),
          m_columns(m_outlines, material == TerrainMaterial::Ground ? WAVE_STEP : UNCUT),
          m_random(outlines.size() + outlines.front().size()) {}

    // Vines come first so that the earth hides their roots. Pebbles lie on the earth, rims cover
    // the cut edge, and plants go in before the turf of their floor so that it covers their feet.
    std::vector<TerrainQuad> Ground(bool plants) && {
        if (plants) HangVines();
        ForEachColumn(&Dresser::FillWithEarth);
        ScatterPebbles();
        DrawRims();
        for (const Floor& floor : m_floors) {
            if (plants) Plant(floor);
            LayTurf(floor);
        }
        return std::move(m_quads);
    }

    std::vector<TerrainQuad> Wall() && {
        ForEachColumn(&Dresser::FillWithBricks);
        DrawRims();
        return std::move(m_quads);
    }

    // Has no rims, and its corners stay sharp, so no line shows where it meets the ground around
    // it.
    std::vector<TerrainQuad> Cover() && {
        ForEachColumn(&Dresser::FillWithTopsoil);
        ScatterPebbles();
        return std::move(m_quads);
    }

private:
    SpriteRef Art(const std::string& id) const { return SpriteRef::Find(m_theme.sheet + "/" + id); }

    void ForEachColumn(void (Dresser::*fill)(const Column&)) {
        for (const auto& slice : m_columns.Slices()) {
            for (const Column& column : slice) (this->*fill)(column);
        }
    }

    // Use the returned reference at once: the next Add may move the quads elsewhere.
    TerrainQuad& Add(SpriteRef sprite, const std::array<Vertex, 4>& corners) {
        Rect bounds{corners[0].position, corners[0].position};
        for (const Vertex& corner : corners) bounds = bounds.Including(corner.position);
        return m_quads.emplace_back(TerrainQuad{bounds, corners, sprite});
    }

    /// At random the right way round or mirrored.
    void Stamp(SpriteRef sprite, Vec2 position, float scale) {
        // Only x is negated, so a mirrored sprite stays upright. Each stamp takes one random value
        // for this.
        const Transform place = Transform::From(position, 0, {m_random.Value() < 0.5f ? -scale : scale, scale});
        const Rect rect = sprite->WorldBounds();
        const auto corner = [&](Vec2 uv) { return Vertex{place.Point(rect.min + rect.Size() * uv), uv}; };
        Add(sprite, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }

    void AddBand(const Column& column, Heights low, Heights high, Color lowColor, Color highColor) {
        // Layers squeezed out of thin ground arrive here with no height. A band that is flat on
        // one side only is still drawn, as a triangle.
        if (low == high) return;
        Add({}, {Vertex{{column.x[0], low[0]}, {}, lowColor}, Vertex{{column.x[1], low[1]}, {}, lowColor},
                 Vertex{{column.x[1], high[1]}, {}, highColor}, Vertex{{column.x[0], high[0]}, {}, highColor}});
    }

    // Finds the height of each layer line at both sides of the column, then fills the five bands
    // between them. Blends are bands whose lower and upper colours differ.
    void FillWithEarth(const Column& column) {
        // From the bottom up: bedrock, a blend, subsoil, a blend, topsoil.
        std::array<Heights, 6> lines{column.bottom, {}, {}, {}, {}, column.top};
        for (const int side : {0, 1}) {
            const float bottom = column.bottom[side];
            // Depends on x alone, so neighbouring columns get the same wave at the side they share
            // and the line has no steps.
            const float wave = WAVE_HEIGHT * std::sin(column.x[side] * (2 * PI / WAVE_LENGTH));
            // With surface 5, bottom 0 and no wave, bedrock ends at 2.65 and subsoil at 3.5. With
            // the bottom at 4, the shade wins: bedrock ends at 4.27 and subsoil at 4.295, which
            // leaves little more than the blends below the topsoil.
            const float bedrock = std::max(column.surface[side] - BEDROCK_DEPTH, bottom + UNDERSIDE_SHADE) + wave;
            // Never lower than the top of the first blend, which keeps the lines in rising order.
            const float subsoil = std::max(column.surface[side] - SUBSOIL_DEPTH + wave, bedrock + BLEND);
            int line = 1;
            for (const float height : {bedrock, bedrock + BLEND, subsoil, subsoil + BLEND}) {
                // Lines outside the column are pushed to its top or bottom, where they coincide
                // and their bands vanish.
                lines[line++][side] = std::max(bottom, std::min(height, column.top[side]));
            }
        }
        const Color tones[] = {m_theme.bedrock, m_theme.subsoil, m_theme.topsoil};
        for (size_t line = 0; line + 1 < lines.size(); ++line) {
            // Halving the index gives the colour pairs 0-0, 0-1, 1-1, 1-2 and 2-2: plain bands
            // alternate with blends.
            AddBand(column, lines[line], lines[line + 1], tones[line / 2], tones[(line + 1) / 2]);
        }
    }

    void FillWithTopsoil(const Column& column) {
        AddBand(column, column.bottom, column.top, m_theme.topsoil, m_theme.topsoil);
    }

    void FillWithBricks(const Column& column) {
        const SpriteRef bricks = Art("bricks");
        const Vec2 size = bricks->WorldBounds().Size();
        // Texture coordinates come from the position in the level, so the courses line up across
        // columns. They go beyond 1, hence the repeat.
        const auto corner = [&](float x, float y) { return Vertex{{x, y}, {x / size.x, y / size.y}}; };
        Add(bricks, {corner(column.x[0], column.bottom[0]), corner(column.x[1], column.bottom[1]),
                     corner(column.x[1], column.top[1]), corner(column.x[0], column.top[0])})
            .repeats = true;
    }

    /// In loose rows below each top, sparser with depth.
    void ScatterPebbles() {
        const SpriteRef pebbles = Art("pebbles");
        // Four points around the spot must be in the earth, with more room asked for above than
        // below, which keeps pebbles off the edges.
        const auto hasRoom = [&](Vec2 at) {
            const Vec2 around[] = {{-0.6f, -0.28f}, {0.6f, -0.28f}, {-0.6f, 0.7f}, {0.6f, 0.7f}};
            return std::ranges::all_of(around, [&](Vec2 offset) { return m_columns.At(at + offset); });
        };
        float nextX = -UNCUT;
        for (const auto& slice : m_columns.Slices()) {
            if (slice.empty()) continue;
            // The position carries on from slice to slice, so most narrow slices get no pebbles;
            // after a stretch without ground it jumps to where the ground starts again.
            nextX = std::max(nextX, slice.front().x[0]);
            for (; nextX < slice.front().x[1]; nextX += m_random.Range(0.9f, 1.5f)) {
                for (const Column& column : slice) {
                    const float thickness = column.top[0] - column.bottom[0];
                    const bool isLedge = thickness < SUBSOIL_DEPTH;
                    // A ledge gets at most one pebble in each row, at 0.8 deep: the next step adds
                    // at least 2, more than its whole thickness. Ground of 0.8 or less gets none.
                    for (float depth = isLedge ? 0.8f : m_random.Range(0.9f, 3.f); depth < thickness;
                         depth += m_random.Range(2.f, 5.f)) {
                        const Vec2 at{nextX, column.top[0] - depth};
                        if (hasRoom(at)) Stamp(pebbles, at, isLedge ? 0.6f : m_random.Range(0.6f, 1.f));
                    }
                }
            }
        }
    }

    void HangVines() {
        const SpriteRef vine = Art("vine");
        for (const Outline& outline : m_outlines) {
            Vec2 from = outline.back();
            for (const Vec2 to : outline) {
                // The edge taken backwards is a floor, so the edge itself faces down and is just
                // as flat.
                const bool isCeiling = IsFloor(to, from);
                for (float along = m_random.Range(0.1f, 0.5f); isCeiling && along < Distance(from, to) - 0.1f;
                     along += m_random.Range(1.7f, 3.6f)) {
                    const Vec2 root = MoveTowards(from, to, along);
                    // A vine is left out if there is earth two units below its root. The root is
                    // set 0.08 up into the ceiling, and the earth drawn later covers it.
                    if (!m_columns.At(root - Vec2{0, 2})) Stamp(vine, root + Vec2{0, 0.08f}, m_random.Range(0.7f, 1.f));
                }
                from = to;
            }
        }
    }

    void Plant(const Floor& floor) {
        // Tufts fill three of the six places, so about half of all plants are tufts.
        const SpriteRef plants[] = {Art("tuft"),     Art("tuft"),     Art("tuft"),
                                    Art("flower-1"), Art("flower-2"), Art("flower-3")};
        for (float x = floor.points.front().x + m_random.Range(0.35f, 1.f); x < floor.points.back().x - 0.35f;
             x += m_random.Range(0.7f, 3.2f)) {
            // The lower of the two sides, so that no part of the foot hovers on a slope: where the
            // floor climbs 0.5 per unit, the plant sinks by 0.06.
            const float foot = std::min(floor.HeightAt(x - 0.12f), floor.HeightAt(x + 0.12f));
            const SpriteRef plant = plants[m_random.Range(0, std::ssize(plants))];
            Stamp(plant, {x, foot}, m_random.Range(0.75f, 1.f));
        }
    }

    void DrawRims() {
        const SpriteRef rim = Art("rim");
        const float halfWidth = rim->WorldBounds().max.y;
        for (const Outline& outline : m_outlines) {
            const auto mitre = [&](int index) {
                const Vec2 in = (Corner(outline, index) - Corner(outline, index - 1)).Normalized();
                const Vec2 out = (Corner(outline, index + 1) - Corner(outline, index)).Normalized();
                // Both quads at a corner use this same offset, so they meet without a gap. Below a
                // dot product of -0.7 the divisor stays at 0.3 and the offset shrinks instead of
                // shooting out.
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

    /// A whole number of scallops, of which the outer two are rounded off.
    void LayTurf(const Floor& floor) {
        const SpriteRef middle = Art("turf");
        const SpriteRef end = Art("turf-end");
        // An end with no earth beneath it must cast no shadow.
        const auto endAt = [&](float x) {
            return m_columns.At({x, floor.HeightAt(x) - TURF_SHADOW_DEPTH}) ? end : Art("turf-tip");
        };
        const float left = floor.points.front().x - (floor.cliffAtLeft ? TURF_TUCK : TURF_OVERHANG);
        const float right = floor.points.back().x + (floor.cliffAtRight ? TURF_TUCK : TURF_OVERHANG);
        const float scallop = middle->WorldBounds().Size().x;
        // The scallops are stretched to fit: a width of 5.16 with scallops of 1.2 makes 4 of 1.29
        // each. At least two are needed, one for each end.
        const int count = std::max(2, static_cast<int>(std::lround((right - left) / scallop)));
        const auto edge = [&](int index) { return Lerp(left, right, static_cast<float>(index) / count); };
        // The part of the end sprite that lies left of its origin, stretched like the scallops, so
        // that it sticks out beyond the turf's edge.
        const float margin = -end->WorldBounds().min.x * (edge(1) - left) / scallop;

        const Vec2 centre{(left + right) / 2, floor.HeightAt((left + right) / 2)};
        const Column* below = m_columns.At(centre - Vec2{0, 0.1f});
        // Ground 0.45 thick under the middle of the floor gives turf of half height. The probe
        // starts slightly below the surface to land inside the earth.
        const float squash = below ? std::min(1.f, (centre.y - below->bottom[0]) / FULL_TURF_DEPTH) : 1;

        LayScallop(floor, endAt(left + 2 * TURF_OVERHANG), left - margin, edge(1), squash);
        for (int i = 1; i + 1 < count; ++i) LayScallop(floor, middle, edge(i), edge(i + 1), squash);
        // Start lies to the right of end here, which mirrors the sprite so that its outer side
        // faces right.
        LayScallop(floor, endAt(right - 2 * TURF_OVERHANG), right + margin, edge(count - 1), squash);
    }

    /// The sprite runs from `start` to `end`, either way round, sheared to follow the floor.
    void LayScallop(const Floor& floor, SpriteRef sprite, float start, float end, float squash) {
        const Rect rect = sprite->WorldBounds();
        const auto corner = [&](float x, float v) {
            const float y = floor.HeightAt(x) + Lerp(rect.min.y, rect.max.y, v) * squash;
            return Vertex{{x, y}, {(x - start) / (end - start), v}};
        };
        const float right = std::max(start, end);
        for (float x = std::min(start, end); x < right;) {
            // Cuts the sprite at each bend of the floor. The bend found is strictly right of x, so
            // every round moves on and the loop ends.
            const auto bend = std::ranges::upper_bound(floor.points, x, {}, &Vec2::x);
            const float next = bend == floor.points.end() ? right : std::min(bend->x, right);
            Add(sprite, {corner(x, 0), corner(next, 0), corner(next, 1), corner(x, 1)});
            x = next;
        }
    }

    const LevelTheme& m_theme;
    // Must stay declared before m_columns, which is built from it.
    std::vector<Outline> m_outlines;  ///< With rounded corners.
    std::vector<Floor> m_floors;
    TerrainColumns m_columns;
    RandomStream m_random;
    std::vector<TerrainQuad> m_quads;
};

}  // namespace

// The plants flag matters only for the ground branch.
std::vector<TerrainQuad> DressTerrain(const std::vector<Outline>& outlines, TerrainMaterial material, bool plants,
                                      const LevelTheme& theme) {
    Dresser dresser(outlines, material, theme);
    if (material == TerrainMaterial::Wall) return std::move(dresser).Wall();
    if (material == TerrainMaterial::Cover) return std::move(dresser).Cover();
    return std::move(dresser).Ground(plants);
}

}  // namespace grove
