#pragma once

#include "engine/base/enum.h"

namespace grove {

// clang-format off
/// After `Linear` the curves come in threes: in, out, and in-out.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
GROVE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack,
           InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

/// Maps 0..1 onto the curve. The ends are exact.
float Eased(Ease ease, float t);

}  // namespace grove
