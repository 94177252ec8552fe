/*
 * Numbers layers by their place in one shared list, which is also their bit in a mask. The list
 * starts open, so looking up a new name extends it. `Define` replaces and closes it, and `Reset`
 * opens it again with "Default" alone.
 */
#include "engine/scene/layers.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/data.h"

namespace grove {
namespace {

struct State {
    std::vector<std::string> names{"Default"};
    bool fixed = false;
} g_layers;

}  // namespace

void Layers::Define(std::vector<std::string> names) {
    if (names.empty() || names.size() > COUNT) throw ContentError(fmt::format("expected 1 to {} layers", COUNT));
    g_layers = {std::move(names), true};
}

int Layers::Index(std::string_view name) {
    auto& names = g_layers.names;
    const auto index = static_cast<size_t>(std::ranges::find(names, name) - names.begin());
    if (index == names.size()) {
        // A mask has 32 bits, so even an open list refuses a 33rd name.
        if (g_layers.fixed || index == COUNT) throw ContentError(fmt::format("unknown layer \"{}\"", name));
        names.emplace_back(name);
    }
    return static_cast<int>(index);
}

void Layers::Reset() {
    g_layers = {};
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // With "ui" at 1, {"Default", "ui"} gives 1 | 2 = 3.
    for (const std::string_view name : names) mask.bits |= 1u << Layers::Index(name);
    return mask;
}

}  // namespace grove
