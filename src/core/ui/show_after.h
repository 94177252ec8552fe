#pragma once

#include "engine/scene/component.h"

namespace grove {

/// For the plain button that turns up a while after the video button beside it.
inline Routine ShowAfter(Ref<Node> node, double seconds) {
    co_await Seconds(seconds);
    node->SetActive(true);
}

}  // namespace grove
