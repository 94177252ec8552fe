/*
 * Computes easing curves. Only the "in" form of each family has a formula in EaseIn, and Eased
 * derives the other two by mirroring it.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

namespace grove {
namespace {

float Bounce(float t) {
    const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
    // Four parabolas that meet at 1. The second starts there, falls to 0.75 at 1.5 / 2.75 and
    // climbs back.
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Ease family, float t) {
    constexpr float OVERSHOOT = 1.70158f;
    switch (family) {
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InExpo:
            return std::exp2(10 * (t - 1));
        case Ease::InBack:
            // Negative until t is about 0.63, which gives the pull backwards.
            return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
        case Ease::InElastic:
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f);
        default:
            return 1 - Bounce(1 - t);
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // Some formulas miss the ends, such as InExpo with 2^-10 at 0, so the ends are answered here.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // Relies on the enum's order: InOutQuad is 6, so the variant is 5 % 3 = 2 and the family 6 - 2
    // = 4, InQuad.
    const int variant = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return EaseIn(family, t);
    if (variant == 1) return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace grove
