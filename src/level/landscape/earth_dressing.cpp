/*
 * Builds the picture of a stretch of land from its outlines: bands of soil with buried things,
 * vines, roots, plants and turf, or else the rock of a cave. The three functions at the end each
 * make an EarthDresser for one job and take its picture. The dresser fills columns cut from the
 * outlines with colour, and places sprites by asking the columns where there is earth and, for
 * some, claiming room. FindFloors supplies the stretches that carry turf, plants, roots and banks.
 */
#include "level/landscape/level_theme.h"
#include "level/landscape/terrain_dresser.h"

namespace grove {
namespace {

// How far turf sticks out beyond the end of a floor where no cliff rises.
constexpr float TURF_OVERHANG = 0.08f;
/// How far turf reaches into a cliff that rises from it.
constexpr float TURF_TUCK = 0.2f;
// LayTurf looks this far below an end of the turf for earth that could take its shadow.
constexpr float TURF_SHADOW_DEPTH = 0.65f;
/// Thinner ground gets thinner turf.
constexpr float FULL_TURF_DEPTH = 0.9f;

constexpr float UNDERSIDE_RADIUS = 0.5f;
constexpr float UNDER_TURF_RADIUS = 0.28f;
constexpr float HOLLOW_RADIUS = 0.25f;

// Measured down from the surface of a column. Ground thinner than this also counts as a ledge when
// pebbles are laid.
constexpr float SUBSOIL_DEPTH = 1.5f;
constexpr float BEDROCK_DEPTH = 2.35f;
// Bedrock keeps about this height above the underside even where the ground is too thin to reach
// BEDROCK_DEPTH.
constexpr float UNDERSIDE_SHADE = 0.27f;
constexpr float WAVE_LENGTH = 2.13f;
constexpr float WAVE_HEIGHT = 0.09f;
// The widest column for open ground. Band edges are straight within a column, so eight of them to
// a wave make it look curved.
constexpr float WAVE_STEP = WAVE_LENGTH / 8;
/// Two layers of earth blend over this height, which smooths the line between them.
constexpr float BLEND = 0.025f;
/// Buried things keep this far from the air, which is clear of the turf.
constexpr float BURIAL_DEPTH = 0.7f;
/// Nothing takes root under a lower one, so no root shows below the cover of a hidden hollow.
constexpr float LOW_ROOF = 4;

constexpr float CAVE_STEP = 0.5f;
constexpr float CAVE_LAYER = 1.3f;
constexpr Color CAVE_SHADE{0.91f, 0.91f, 0.93f, 1};

// The outline has its earth on the left, so a left turn sticks out. Between two edges that are not
// floors the corner is rounded either way. A floor that ends at a drop gets the smaller TURF
// radius, while bends within a floor and the foot of a cliff stay sharp.
float CornerRadius(Vec2 before, Vec2 corner, Vec2 after) {
    const bool sticksOut = Cross(corner - before, after - corner) > 0;
    const int floors = IsFloor(before, corner) + IsFloor(corner, after);
    if (floors == 0) return sticksOut ? UNDERSIDE_RADIUS : HOLLOW_RADIUS;
    return floors == 1 && sticksOut ? UNDER_TURF_RADIUS : 0;
}

/// An unbroken stretch of ground to walk on, from left to right.
struct Floor {
    // At least two points, with x rising, as the search in HeightAt requires.
    std::vector<Vec2> points;
    // True where the ground goes on upwards at that end instead of dropping away. LayTurf then
    // tucks the turf in rather than letting it hang over.
    bool cliffAtLeft;
    bool cliffAtRight;

    /// Level beyond the ends.
    float HeightAt(float x) const {
        // Handling the left end first ensures that there is a point before the one found below.
        // Between (0, 0) and (4, 2), x 1 gives 0.5.
        if (x <= points.front().x) return points.front().y;
        const auto after = std::ranges::upper_bound(points, x, {}, &Vec2::x);
        if (after == points.end()) return points.back().y;
        return Lerp(after[-1].y, after->y, (x - after[-1].x) / (after->x - after[-1].x));
    }
};

std::vector<Floor> FindFloors(const std::vector<Outline>& outlines) {
    std::vector<Floor> floors;
    for (const Outline& outline : outlines) {
        const auto at = [&](int index) { return Corner(outline, index); };
        const auto turnsInward = [&](int index) {
            return Cross(at(index) - at(index - 1), at(index + 1) - at(index)) < 0;
        };
        for (int first = 0; first < std::ssize(outline); ++first) {
            // A floor starts at an edge whose predecessor is not a floor, so a run that crosses
            // the end of the list is still found whole, and once. This needs Corner to accept -1
            // and indexes past the end.
            if (!IsFloor(at(first), at(first + 1)) || IsFloor(at(first - 1), at(first))) continue;
            int last = first;
            std::vector<Vec2> points{at(first)};
            while (IsFloor(at(last), at(last + 1))) points.push_back(at(++last));
            // Outlines run from right to left along their tops, so the points are reversed, and
            // the last corner of the run is the left end.
            floors.push_back({{points.rbegin(), points.rend()}, turnsInward(last), turnsInward(first)});
        }
    }
    return floors;
}

class EarthDresser : TerrainDresser {
public:
    EarthDresser(std::vector<Outline> outlines, float widest, const LevelTheme& theme)
        : TerrainDresser(std::move(outlines), widest, theme) {}

    // The order matters. Vines go in before the earth that hides their tops, roots claim their
    // room before Bury fills the rest, and turf comes last to cover the feet of the plants. Vines,
    // roots, pebbles and plants draw from one m_random, so one draw more or less in an early step
    // moves what later steps place.
    TerrainPicture Ground(const std::vector<Floor>& floors, bool plants) && {
        if (plants) HangVines();
        ForEachColumn([&](const Column& column) { FillWithEarth(column); });
        if (plants) {
            for (const Floor& floor : floors) GrowRoots(floor);
        }
        Bury();
        DrawRims();
        for (const Floor& floor : floors) {
            if (plants) Plant(floor);
            LayTurf(floor);
        }
        return std::move(m_picture);
    }

    // One flat colour with buried things in it, and neither rims nor turf.
    TerrainPicture Cover() && {
        ForEachColumn([&](const Column& column) {
            AddBand(column, column.bottom, column.top, m_theme.topsoil, m_theme.topsoil);
        });
        Bury();
        return std::move(m_picture);
    }

    TerrainPicture Cave() && {
        ForEachColumn([&](const Column& column) { FillWithRock(column); });
        Scatter({"cave-stones", "cave-crystals", "cave-crack", "cave-stones", "cave-glimmer", "cave-shelves"},
                {2.6f, 2.2f}, 0.2f);
        LineSides(Art("crag"));
        for (const Floor& floor : FindFloors(m_outlines)) LayBank(floor);
        return std::move(m_picture);
    }

private:
    // With the surface and top at 10, the bottom at 0 and no wave, the lines are 0, 7.65, 7.675,
    // 8.5, 8.525 and 10. With the bottom at 9, bedrock starts from 9.27 and pushes subsoil up to
    // 9.295, so little but the two blends is left between bedrock and topsoil.
    void FillWithEarth(const Column& column) {
        // From the bottom up: bedrock, a blend, subsoil, a blend, topsoil.
        std::array<Heights, 6> lines{column.bottom, {}, {}, {}, {}, column.top};
        for (const int side : {0, 1}) {
            const float bottom = column.bottom[side];
            // Depends on x alone, so two columns that share a side agree on the wave there.
            const float wave = WAVE_HEIGHT * std::sin(column.x[side] * (2 * PI / WAVE_LENGTH));
            const float bedrock = std::max(column.surface[side] - BEDROCK_DEPTH, bottom + UNDERSIDE_SHADE) + wave;
            const float subsoil = std::max(column.surface[side] - SUBSOIL_DEPTH + wave, bedrock + BLEND);
            int line = 1;
            for (const float height : {bedrock, bedrock + BLEND, subsoil, subsoil + BLEND}) {
                // Keeps the lines inside the column. Where the ground is too thin for a band, its
                // lines meet and it has no height.
                lines[line++][side] = std::max(bottom, std::min(height, column.top[side]));
            }
        }
        const Color tones[] = {m_theme.bedrock, m_theme.subsoil, m_theme.topsoil};
        for (size_t line = 0; line + 1 < lines.size(); ++line) {
            // The halved indexes give even bands one tone and odd ones a blend: band 0 is bedrock
            // throughout, band 1 goes from bedrock to subsoil, band 2 is subsoil throughout.
            AddBand(column, lines[line], lines[line + 1], tones[line / 2], tones[(line + 1) / 2]);
        }
    }

    /// Wavy layers in two tones. Plain colour also spares drawing the backdrop behind it.
    void FillWithRock(const Column& column) {
        // Starts one layer lower, because a wave can lift that layer's top by up to 0.28. With a
        // bottom at 2.7 it starts at layer 1, whose top lies at 2.6 plus the wave and may still
        // show. Layers are counted from world height 0, so neighbouring columns give the same
        // layer the same tone.
        const int first = static_cast<int>(std::floor(std::ranges::min(column.bottom) / CAVE_LAYER)) - 1;
        Heights low = column.bottom;
        for (int layer = first; low != column.top; ++layer) {
            Heights high;
            for (const int side : {0, 1}) {
                const float x = column.x[side];
                const auto phase = static_cast<float>(layer);
                const float wave = 0.2f * std::sin(0.7f * x + 2.1f * phase) + 0.08f * std::sin(1.9f * x + phase);
                // Never below the previous line nor above the column, so the layers cannot cross,
                // and the loop ends when both sides have reached the top.
                high[side] = std::min(std::max((phase + 1) * CAVE_LAYER + wave, low[side]), column.top[side]);
            }
            const Color tone = layer % 2 ? m_theme.cave : m_theme.cave * CAVE_SHADE;
            AddBand(column, low, high, tone, tone);
            low = high;
        }
    }

    /// The overgrown far edge of a pit. It has no outline, so that nobody takes it for a floor.
    void LayBank(const Floor& floor) {
        const SpriteRef bank = Art("bank");
        const Rect art = bank->WorldBounds();
        // Shifts the art straight up from the floor, so it shears along a slope. The texture
        // follows world x, which lets it run on across the bends of the floor.
        const auto corner = [&](Vec2 at, float v) {
            return Vertex{at + Vec2{0, Lerp(art.min.y, art.max.y, v)}, {at.x / art.Size().x, v}};
        };
        for (size_t i = 1; i < floor.points.size(); ++i) {
            const Vec2 from = floor.points[i - 1], to = floor.points[i];
            Add(bank, {corner(from, 0), corner(to, 0), corner(to, 1), corner(from, 1)}).repeats = true;
        }
    }

    void GrowRoots(const Floor& floor) {
        const SpriteRef roots[] = {Art("roots"),   Art("rootlet"), Art("carrots"),
                                   Art("rootlet"), Art("roots"),   Art("rootlet")};
        for (float x = floor.points.front().x + m_random.Range(0.8f, 3.f); x < floor.points.back().x;
             x += m_random.Range(2.5f, 6.f)) {
            const SpriteRef root = roots[m_random.Range(0, std::ssize(roots))];
            const Vec2 top{x, floor.HeightAt(x) - 0.3f};
            const Rect room = Transform::From(top).Bounds(root->WorldBounds());
            // Looks for other ground overhead. For a root at y 2, an underside at y 5 turns it
            // away, but one at y 7 is high enough. The root's own ground has its underside below
            // and does not count.
            const bool isRoofed = std::ranges::any_of(m_columns.SliceAt(x), [&](const Column& column) {
                return column.bottom[0] > top.y && column.bottom[0] < top.y + LOW_ROOF;
            });
            // Claim comes last, so a root that fails the other tests does not ask for room.
            if (!isRoofed && Holds(room.Grown(0.2f)) && Claim(room))
                StampEitherWay(root, top, m_random.Range(0.8f, 1.f));
        }
    }

    void Bury() {
        Scatter({"bone", "shell", "worm", "pot", "fishbone", "boot", "burrow", "horseshoe"}, {6.5f, 3.6f},
                BURIAL_DEPTH);
        Scatter({"stones", "slab"}, {5.5f, 3.6f}, BURIAL_DEPTH);
        // Pebbles come after the larger things and make do with the room that is left.
        ScatterPebbles();
    }

    /// In loose rows below each top, sparser with depth.
    void ScatterPebbles() {
        const SpriteRef pebbles = Art("pebbles");
        const auto hasRoom = [&](Vec2 at) {
            // The pebbles fit if these four points are in earth. The upper pair reaches farther,
            // which keeps them well below the surface.
            const Vec2 around[] = {{-0.6f, -0.28f}, {0.6f, -0.28f}, {-0.6f, 0.7f}, {0.6f, 0.7f}};
            return std::ranges::all_of(around, [&](Vec2 offset) { return m_columns.At(at + offset); });
        };
        // Lies left of everything, so the first slice sets the real start. The value then carries
        // over from slice to slice, because slices are narrower than the gaps between the rows.
        float nextX = -UNCUT;
        for (const auto& slice : m_columns.Slices()) {
            if (slice.empty()) continue;
            nextX = std::max(nextX, slice.front().x[0]);
            for (; nextX < slice.front().x[1]; nextX += m_random.Range(0.9f, 1.5f)) {
                for (const Column& column : slice) {
                    const float thickness = column.top[0] - column.bottom[0];
                    const bool isLedge = thickness < SUBSOIL_DEPTH;
                    // A ledge starts at a fixed 0.8 and has room for one row at most: when it is 1
                    // thick, the next depth would be 2.8 or more. Ground thinner than 0.8 gets
                    // none.
                    for (float depth = isLedge ? 0.8f : m_random.Range(0.9f, 3.f); depth < thickness;
                         depth += m_random.Range(2.f, 5.f)) {
                        const Vec2 at{nextX, column.top[0] - depth};
                        if (hasRoom(at) && Claim(Rect::Around(at, {0.7f, 0.4f})))
                            StampEitherWay(pebbles, at, isLedge ? 0.6f : m_random.Range(0.6f, 1.f));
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
                // An edge that would be a floor if walked backwards faces down. The loop below
                // draws its first random number even for other edges, so the sequence depends on
                // the number of edges.
                const bool isCeiling = IsFloor(to, from);
                for (float along = m_random.Range(0.1f, 0.5f); isCeiling && along < Distance(from, to) - 0.1f;
                     along += m_random.Range(1.7f, 3.6f)) {
                    const Vec2 root = MoveTowards(from, to, along);
                    // Earth 2 units below means that the gap is too low for a vine to hang in. The
                    // root is raised slightly, into the earth above it.
                    if (!m_columns.At(root - Vec2{0, 2}))
                        StampEitherWay(vine, root + Vec2{0, 0.08f}, m_random.Range(0.7f, 1.f));
                }
                from = to;
            }
        }
    }

    void Plant(const Floor& floor) {
        // The tuft stands three times in six, so about half of the plants are tufts.
        const SpriteRef plants[] = {Art("tuft"),     Art("tuft"),     Art("tuft"),
                                    Art("flower-1"), Art("flower-2"), Art("flower-3")};
        for (float x = floor.points.front().x + m_random.Range(0.35f, 1.f); x < floor.points.back().x - 0.35f;
             x += m_random.Range(0.7f, 3.2f)) {
            // Takes the lower of two heights close by, so that on a slope neither side of the
            // plant floats. Heights of 0.88 and 1.12 put the foot at 0.88.
            const float foot = std::min(floor.HeightAt(x - 0.12f), floor.HeightAt(x + 0.12f));
            const SpriteRef plant = plants[m_random.Range(0, std::ssize(plants))];
            StampEitherWay(plant, {x, foot}, m_random.Range(0.75f, 1.f));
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
        // Scallops are stretched to fit a whole number. A span of 3.56 with scallops of 0.8 gives
        // 4.45, so 4 of 0.89 each. There are at least two, because each end needs its own piece.
        const int count = std::max(2, static_cast<int>(std::lround((right - left) / scallop)));
        const auto edge = [&](int index) { return Lerp(left, right, static_cast<float>(index) / count); };
        // The end art reaches left of its origin by this much, scaled like the scallops, so that
        // its origin falls on the end of the turf.
        const float margin = -end->WorldBounds().min.x * (edge(1) - left) / scallop;

        const Vec2 centre{(left + right) / 2, floor.HeightAt((left + right) / 2)};
        const Column* below = m_columns.At(centre - Vec2{0, 0.1f});
        // Measured at the middle of the floor and used for its whole length. Ground 0.45 thick
        // there halves the height of the turf.
        const float squash = below ? std::min(1.f, (centre.y - below->bottom[0]) / FULL_TURF_DEPTH) : 1;

        LayScallop(floor, endAt(left + 2 * TURF_OVERHANG), left - margin, edge(1), squash);
        for (int i = 1; i + 1 < count; ++i) LayScallop(floor, middle, edge(i), edge(i + 1), squash);
        // Start and end are swapped, which mirrors the same end art for the right side.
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
            // Cuts the scallop at the bends of the floor, so each quad lies along one straight
            // piece. The bend found is strictly right of x, so the loop moves on each time.
            const auto bend = std::ranges::upper_bound(floor.points, x, {}, &Vec2::x);
            const float next = bend == floor.points.end() ? right : std::min(bend->x, right);
            Add(sprite, {corner(x, 0), corner(next, 0), corner(next, 1), corner(x, 1)});
            x = next;
        }
    }
};

}  // namespace

TerrainPicture DressGround(const std::vector<Outline>& outlines, const LevelTheme& theme, bool plants) {
    // Soil is cut from the rounded outlines, but floors are found on the sharp ones, so turf and
    // plants follow the true ground line.
    return EarthDresser(RoundCorners(outlines, CornerRadius), WAVE_STEP, theme).Ground(FindFloors(outlines), plants);
}

TerrainPicture DressCover(const std::vector<Outline>& outlines, const LevelTheme& theme) {
    // Cover has no waves to follow, so wider columns will do, and its corners are left as they
    // are.
    return EarthDresser(outlines, WAVE_LENGTH, theme).Cover();
}

TerrainPicture DressCave(const std::vector<Outline>& outlines, const LevelTheme& theme) {
    return EarthDresser(outlines, CAVE_STEP, theme).Cave();
}

}  // namespace grove
