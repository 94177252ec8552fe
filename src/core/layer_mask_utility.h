#pragma once

#include "engine/scene/layers.h"

#include <bit>
#include <vector>

namespace grove::LayerMaskUtility {

constexpr bool IsInLayer(int layer, LayerMask mask) {
    return mask.Has(layer & (Layers::COUNT - 1));
}

/// The highest layer in the mask. An empty mask gives the last layer.
constexpr int GetLayerNumber(LayerMask mask) {
    return mask.bits == 0 ? Layers::COUNT - 1 : static_cast<int>(std::bit_width(mask.bits)) - 1;
}

/// The layers in the mask, ascending.
inline std::vector<int> GetAllLayerMaskInspectorIndex(LayerMask mask) {
    std::vector<int> layers;
    for (int layer = 0; layer < Layers::COUNT; ++layer) {
        if (mask.Has(layer)) layers.push_back(layer);
    }
    return layers;
}

}  // namespace grove::LayerMaskUtility
