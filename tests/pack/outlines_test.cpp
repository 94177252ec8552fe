/*
 * Tests the merging of overlapping, touching and cutting shapes into outlines. One test counts the
 * corners of hand-made cases, which shows up leftover seams and needless points. The other builds
 * random shapes and compares winding numbers at sample points with a direct evaluation of the same
 * shapes.
 */
#include "pack/outlines.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"

namespace grove::pack {
namespace {

// Counter-clockwise when left < right and bottom < top. The random test also passes swapped sides,
// which gives clockwise or flat boxes.
Shape Box(float left, float bottom, float right, float top, bool cuts = false) {
    return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}, cuts};
}

/// How many times the outline goes counter-clockwise round the point.
int Winding(const Outline& outline, Vec2 point) {
    // Adds up the signed turns seen from the point as it follows the outline, with the modulo
    // closing the loop. A counter-clockwise box gives 360 degrees from inside and 0 from outside,
    // and a clockwise one gives -360.
    float degrees = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        degrees += DeltaAngle((outline[i] - point).Angle(), (outline[(i + 1) % outline.size()] - point).Angle());
    }
    return static_cast<int>(std::lround(degrees / 360));
}

TEST(MergeShapes, LeavesNoSeamsAndNoCornersInAStraightLine) {
    const struct {
        const char* what;
        std::vector<Shape> shapes;
        // One number for each outline, in the order returned. A cave adds a second outline, so a
        // box with one is 4 and 4.
        std::vector<size_t> corners;
    } cases[] = {
        {"side by side", {Box(0, 0, 2, 1), Box(2, 0, 5, 1)}, {4}},
        {"side by side after rounding", {Box(0, 0, 100.1f + 0.2f, 1), Box(100.3f, 0, 105, 1)}, {4}},
        {"twice the same", {Box(0, 0, 2, 1), Box(0, 0, 2, 1)}, {4}},
        {"a step", {Box(0, 0, 4, 1), Box(2, 0, 4, 2)}, {6}},
        {"a clockwise ramp", {Box(0, 0, 4, 1), {{{1, 1}, {4, 3}, {4, 1}}}}, {5}},
        {"a spare corner on a shared edge", {Box(0, 0, 4, 1), {{{0, 1}, {2, 1}, {4, 1}, {4, 0.5f}, {0, 0.5f}}}}, {4}},
        {"touching at a corner", {Box(0, 0, 1, 1), Box(1, 1, 2, 2)}, {4, 4}},
        {"a cave", {Box(0, 0, 4, 4), Box(1, 1, 2, 2, true)}, {4, 4}},
        {"a pit", {Box(0, 0, 4, 4), Box(1, 1, 2, 4, true)}, {8}},
        {"a cave filled again", {Box(0, 0, 4, 4), Box(1, 1, 2, 2, true), Box(1, 1, 3, 3)}, {4}},
    };
    for (const auto& [what, shapes, expected] : cases) {
        std::vector<size_t> corners;
        for (const Outline& outline : MergeShapes(shapes)) corners.push_back(outline.size());
        EXPECT_EQ(corners, expected) << what;
    }
}

// A coarse grid makes shared corners and edges common, and those are the hard cases.
TEST(MergeShapes, EnclosesExactlyWhatTheShapesCover) {
    // A fixed seed, so that a failing round can be repeated.
    RandomStream random(1);
    for (int round = 0; round < 500; ++round) {
        // Corners fall on a grid with steps of 0.7 and 0.3, and the samples below span six steps
        // each way, 4.2 by 1.8. Starting at x 200 leaves floats less precision than they have near
        // 0.
        const auto corner = [&] { return Vec2{200 + random.Range(0, 7) * 0.7f, random.Range(0, 7) * 0.3f}; };
        std::vector<Shape> shapes;
        for (int i = 0; i < 6; ++i) {
            const Vec2 a = corner(), b = corner();
            shapes.push_back(i % 2 ? Shape{{a, b, corner()}} : Box(a.x, a.y, b.x, b.y));
            shapes.back().cuts = random.Value() < 0.25f;
        }
        const std::vector<Outline> outlines = MergeShapes(shapes);
        for (int sample = 0; sample < 40; ++sample) {
            const Vec2 point{random.Range(200.f, 204.2f), random.Range(0.f, 1.8f)};
            int expected = 0;
            for (const Shape& shape : shapes) {
                // The last shape that covers the point decides, and a non-zero winding counts as
                // covered in either direction.
                if (Winding(shape.corners, point) != 0) expected = !shape.cuts;
            }
            int winding = 0;
            for (const Outline& outline : outlines) winding += Winding(outline, point);
            // The sum must be exactly 1 inside and 0 outside, so holes have to run clockwise to
            // cancel the outline round them, and no two outlines may cover the same area twice.
            ASSERT_EQ(winding, expected) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace grove::pack
