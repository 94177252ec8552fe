#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace grove {

/// The named layers that nodes are on. Layer 0 is the default.
namespace Layers {

constexpr int COUNT = 32;

/// Fixes the list. Until then any name is taken and given the next free index.
void Define(std::vector<std::string> names);
/// Throws `ContentError` for a name that is not on the list.
int Index(std::string_view name);
void Reset();

}  // namespace Layers

/// A set of layers. In content: a list of names, or "*" for all.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
};

}  // namespace grove
