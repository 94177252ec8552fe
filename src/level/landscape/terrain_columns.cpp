/*
 * Cuts an area into upright slices and answers which column lies at a point. The constructor
 * gathers the cuts, finds the edges that cross each slice and pairs them into columns. It then
 * lowers the columns' surfaces by passing over the slices in both directions. Lookups search the
 * sorted cuts, whose neighbours bound one slice each.
 */
#include "level/landscape/terrain_columns.h"

namespace grove {
namespace {

constexpr int LEFT = 0;
constexpr int RIGHT = 1;
constexpr float STEEPEST_SURFACE = 0.55f;
/// Enough for the surface to find its way round a cave or an overhang and back.
constexpr int SPREADING_ROUNDS = 3;

}  // namespace

Rect BoundsOf(const std::vector<Outline>& outlines) {
    Rect bounds{outlines.at(0).at(0), outlines.at(0).at(0)};
    for (const Outline& outline : outlines) {
        for (const Vec2 corner : outline) bounds = bounds.Including(corner);
    }
    return bounds;
}

TerrainColumns::TerrainColumns(const std::vector<Outline>& outlines, float widest) {
    for (const Outline& outline : outlines) {
        for (const Vec2 corner : outline) m_cuts.push_back(corner.x);
    }
    const auto [left, right] = std::ranges::minmax(m_cuts);
    // Extra cuts fall on multiples of `widest`: from 1 to 5 with a width of 2, they are 2 and 4.
    for (float step = std::ceil(left / widest); step * widest < right; ++step) m_cuts.push_back(step * widest);
    std::ranges::sort(m_cuts);
    // A doubled cut would make a slice of no width, and heights are found by dividing by widths.
    m_cuts.erase(std::unique(m_cuts.begin(), m_cuts.end()), m_cuts.end());

    // Going up through a slice, the edges take turns at being a bottom and a top.
    std::vector<std::vector<std::array<float, 2>>> crossings(m_cuts.size() - 1);
    for (const Outline& outline : outlines) {
        Vec2 from = outline.back();
        for (const Vec2 to : outline) {
            const auto heightAt = [&](float x) { return Lerp(from.y, to.y, (x - from.x) / (to.x - from.x)); };
            // An upright edge has equal ends, so it is skipped here before `heightAt` could divide
            // by zero. Other edges stop at their right end, which is itself a cut.
            for (auto cut = std::ranges::lower_bound(m_cuts, std::min(from.x, to.x)); *cut < std::max(from.x, to.x);
                 ++cut) {
                crossings[cut - m_cuts.begin()].push_back({heightAt(cut[0]), heightAt(cut[1])});
            }
            from = to;
        }
    }
    m_slices.resize(crossings.size());
    for (size_t slice = 0; slice < crossings.size(); ++slice) {
        auto& edges = crossings[slice];
        // Edges may share a corner on one side of the slice, so the order goes by both sides
        // together. Mid-heights of 0, 2, 5 and 8 make two columns, 0 to 2 and 5 to 8, with a gap
        // between.
        std::ranges::sort(edges, {}, [](const auto& edge) { return edge[LEFT] + edge[RIGHT]; });
        for (size_t i = 0; i + 1 < edges.size(); i += 2) {
            m_slices[slice].push_back({{m_cuts[slice], m_cuts[slice + 1]}, edges[i], edges[i + 1], edges[i + 1]});
        }
    }
    for (int round = 0; round < SPREADING_ROUNDS; ++round) {
        SpreadSurface(RIGHT);
        SpreadSurface(LEFT);
    }
}

void TerrainColumns::SpreadSurface(int side) {
    const int back = 1 - side;
    // Works in place, so one pass can carry a low surface through the whole row of slices.
    for (size_t step = 1; step < m_slices.size(); ++step) {
        const size_t slice = side == RIGHT ? step : m_slices.size() - 1 - step;
        for (Column& column : m_slices[slice]) {
            for (const Column& before : m_slices[side == RIGHT ? slice - 1 : slice + 1]) {
                const bool touches = before.top[side] > column.bottom[back] && before.bottom[side] < column.top[back];
                if (touches) column.surface[back] = std::min(column.surface[back], before.surface[side]);
            }
            const float climb = (column.x[RIGHT] - column.x[LEFT]) * STEEPEST_SURFACE;
            // At a width of 2 the far side may be 1.1 above the near one: 3 allows at most 4.1.
            column.surface[side] = std::min(column.surface[side], column.surface[back] + climb);
        }
    }
}

std::span<const TerrainColumns::Column> TerrainColumns::SliceAt(float x) const {
    // An x on a cut belongs to the slice on its right, so the last cut itself finds nothing.
    const auto after = std::ranges::upper_bound(m_cuts, x);
    if (after == m_cuts.begin() || after == m_cuts.end()) return {};
    return m_slices[after - m_cuts.begin() - 1];
}

const TerrainColumns::Column* TerrainColumns::At(Vec2 point) const {
    for (const Column& column : SliceAt(point.x)) {
        const float across = (point.x - column.x[LEFT]) / (column.x[RIGHT] - column.x[LEFT]);
        if (point.y >= Lerp(column.bottom[LEFT], column.bottom[RIGHT], across) &&
            point.y <= Lerp(column.top[LEFT], column.top[RIGHT], across)) {
            return &column;
        }
    }
    return nullptr;
}

}  // namespace grove
