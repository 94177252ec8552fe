#pragma once

namespace grove {

/// How far from a level object its sounds carry.
constexpr float HEARD_NEAR = 5;
constexpr float HEARD_FAR = 10;

}  // namespace grove
