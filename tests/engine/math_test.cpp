/*
 * Checks that the inverse undoes a turned, mirrored and stretched transform, and that a zero scale
 * gives the origin instead of a division by zero.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace grove {

TEST(Transform, InverseUndoesAMirroredTurnAndSurvivesZeroScale) {
    const Transform map = Transform::From({3, -2}, 40, {-2, 0.5f});
    EXPECT_LT(Distance(map.Inverse().Point(map.Point({1, 7})), {1, 7}), 1e-4f);
    EXPECT_EQ(Transform::From({3, -2}, 40, {0, 1}).Inverse().Point({5, 5}), Vec2{});
}

}  // namespace grove
