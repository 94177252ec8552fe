/*
 * Turns overlapping polygons, some of which cut away from earlier ones, into loops around the area
 * that is left. Each polygon edge is split where neighbouring edges meet it, and a point on either
 * side of the middle of each piece is tested against the neighbours. A piece with area on one side
 * only goes into a shared store, pointing so that the area is on its left. Once all pieces are in,
 * the store chains them end to end into loops and empties itself.
 */
#include "pack/outlines.h"

#include <fmt/format.h>

#include <complex>
#include <map>
#include <set>

#include "engine/base/data.h"

namespace grove::pack {
namespace {

// Floats are too coarse to tell the two sides of an edge apart at the far end of a long level.
using Point = std::complex<double>;

/// Corners are snapped to this many steps a unit, so that shapes meant to touch do.
constexpr double STEPS = 1000;
/// Nearer points are one.
constexpr double SAME = 1e-7;
/// How far beside an edge the area is sampled.
constexpr double BESIDE = 1e-6;

double Cross(Point a, Point b) {
    return a.real() * b.imag() - a.imag() * b.real();
}

struct Polygon {
    std::vector<Point> corners;
    Rect bounds;
    bool cuts;

    // Throws std::out_of_range for a shape without corners. The bounds come from the corners
    // before snapping; growing them by 0.01 more than covers the 0.0005 that snapping can move a
    // coordinate, so touching shapes still overlap.
    explicit Polygon(const Shape& shape) : bounds{shape.corners.at(0), shape.corners.at(0)}, cuts(shape.cuts) {
        for (const Vec2 corner : shape.corners) {
            corners.emplace_back(std::round(corner.x * STEPS) / STEPS, std::round(corner.y * STEPS) / STEPS);
            bounds = bounds.Including(corner);
        }
        bounds = bounds.Grown(0.01f);
    }

    // Counts the edges that a ray to the right crosses: an odd number means inside, whatever the
    // winding. Using > for both ends keeps two edges that meet level with the point from both
    // counting their shared corner.
    bool Contains(Point point) const {
        bool inside = false;
        Point from = corners.back();
        for (const Point to : corners) {
            const bool spans = (from.imag() > point.imag()) != (to.imag() > point.imag());
            if (spans && (Cross(to - from, point - from) > 0) == (to.imag() > from.imag())) inside = !inside;
            from = to;
        }
        return inside;
    }
};

using Neighbours = std::vector<const Polygon*>;

// The last polygon that holds the point decides, so the list must keep the order of the shapes:
// where a later shape lies over a cut, the area is covered again.
bool IsCovered(const Neighbours& polygons, Point point) {
    const auto top = std::find_if(polygons.rbegin(), polygons.rend(), [&](auto* one) { return one->Contains(point); });
    return top != polygons.rend() && !(*top)->cuts;
}

/// How far along the edge, from 0 to 1 and in order, other edges meet it.
std::vector<double> Meetings(Point from, Point to, const Neighbours& polygons) {
    std::vector<double> meetings{0, 1};
    const Point along = to - from;
    for (const Polygon* polygon : polygons) {
        Point start = polygon->corners.back();
        for (const Point end : polygon->corners) {
            const auto meetAt = [&](double part) {
                if (part > 0 && part < 1) meetings.push_back(part);
            };
            if (const double slant = Cross(along, end - start); std::abs(slant) > SAME) {
                // From 0,0 to 4,0 against an edge from 1,-1 to 1,1: slant is 8, the other edge is
                // met at 4 / 8 = 0.5 of its length and this one at 2 / 8 = 0.25.
                const double there = Cross(start - from, along) / slant;
                if (there > -SAME && there < 1 + SAME) meetAt(Cross(start - from, end - start) / slant);
            } else if (std::abs(Cross(along, start - from)) <= SAME) {
                // On the same line the start corner is enough, as the end is the start of the next
                // edge.
                meetAt(((start - from) / along).real());
            }
            start = end;
        }
    }
    std::ranges::sort(meetings);
    return meetings;
}

/// The pieces of edges that have the area on their left only.
class Borders {
public:
    void Add(Point from, Point to) { m_pieces.emplace(Number(from), Number(to)); }

    std::vector<Outline> TakeLoops() {
        std::vector<Outline> loops;
        while (!m_pieces.empty()) {
            const Piece first = *m_pieces.begin();
            Outline loop;
            Piece piece = first;
            do {
                // The first piece stays in the set until the walk comes back to it, which is what
                // ends the loop.
                const Piece next = Following(piece);
                if (std::abs(Turn(piece, next)) > SAME) {
                    const Point corner = m_points[piece.second];
                    loop.push_back({static_cast<float>(corner.real()), static_cast<float>(corner.imag())});
                }
                m_pieces.erase(piece = next);
            } while (piece != first);
            if (loop.size() >= 3) loops.push_back(std::move(loop));
        }
        return loops;
    }

private:
    using Piece = std::pair<size_t, size_t>;

    size_t Number(Point point) {
        const auto end = m_byX.upper_bound(point.real() + SAME);
        for (auto known = m_byX.lower_bound(point.real() - SAME); known != end; ++known) {
            if (std::abs(m_points[known->second].imag() - point.imag()) <= SAME) return known->second;
        }
        m_points.push_back(point);
        return m_byX.emplace(point.real(), m_points.size() - 1)->second;
    }

    /// Radians to the left.
    double Turn(Piece from, Piece to) const {
        return std::arg((m_points[to.second] - m_points[to.first]) / (m_points[from.second] - m_points[from.first]));
    }

    /// The leftmost turn, which keeps apart two areas that touch at a corner.
    Piece Following(Piece piece) const {
        // Pieces sort by their start, so those that leave this point lie side by side.
        const auto begin = m_pieces.lower_bound({piece.second, 0});
        const auto end = m_pieces.lower_bound({piece.second + 1, 0});
        if (begin == end) {
            const Point at = m_points[piece.second];
            throw ContentError(fmt::format("shapes leave a sliver near {:.2f}, {:.2f}", at.real(), at.imag()));
        }
        return *std::max_element(begin, end, [&](Piece a, Piece b) { return Turn(piece, a) < Turn(piece, b); });
    }

    std::vector<Point> m_points;
    std::multimap<double, size_t> m_byX;
    std::set<Piece> m_pieces;
};

void AddBordersAlong(Point from, Point to, const Neighbours& polygons, Borders& borders) {
    // Multiplying by i turns the direction a quarter to the left. The division needs two different
    // ends, which MergeShapes checks.
    const Point left = (to - from) / std::abs(to - from) * Point(0, BESIDE);
    Point start = from;
    for (const double meeting : Meetings(from, to, polygons)) {
        const Point end = from + (to - from) * meeting;
        // start stays where it is, so a piece too short to have two distinct ends joins the next
        // one.
        if (std::abs(end - start) <= 2 * SAME) continue;
        const Point middle = (start + end) / 2.0;
        const bool onLeft = IsCovered(polygons, middle + left);
        if (onLeft != IsCovered(polygons, middle - left)) borders.Add(onLeft ? start : end, onLeft ? end : start);
        start = end;
    }
}

}  // namespace

std::vector<Outline> MergeShapes(const std::vector<Shape>& shapes) {
    const std::vector<Polygon> polygons(shapes.begin(), shapes.end());
    Borders borders;
    for (const Polygon& polygon : polygons) {
        Neighbours neighbours;
        for (const Polygon& other : polygons) {
            if (other.bounds.Overlaps(polygon.bounds)) neighbours.push_back(&other);
        }
        Point from = polygon.corners.back();
        for (const Point to : polygon.corners) {
            // Snapping can make two corners one, and a last corner may repeat the first.
            if (from != to) AddBordersAlong(from, to, neighbours, borders);
            from = to;
        }
    }
    return borders.TakeLoops();
}

}  // namespace grove::pack
