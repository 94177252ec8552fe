#pragma once

#include <string_view>
#include <vector>

#include "engine/base/data.h"

namespace grove {

struct ComponentType;

/// A node as content describes it, with prefabs and overrides worked in. It points into the library's documents.
struct Blueprint {
    struct Setting {
        std::string_view name;
        Data value;
    };
    struct Part {
        const ComponentType* type;
        std::vector<Setting> fields;
        bool enabled = true;
    };

    /// Throws `ContentError`.
    static Blueprint Read(Data data);
    /// Applies one entry of "set". Answers false when nothing takes that key.
    bool Override(std::string_view key, Data value);

    std::string_view name;
    std::string_view tag;
    std::string_view layer;
    Vec2 position;
    Vec2 scale{1, 1};
    float angle = 0;
    float z = 0;
    bool active = true;
    bool fragment = false;
    Vec2 mapAnchor{0.5f, 0.5f};  ///< Where the node stands in a map's rectangle, from 0,0 at its lower left to 1,1.
    std::vector<Setting> exposed;
    std::vector<Part> parts;
    std::vector<Blueprint> children;

    /// Whether `Override` would take `key`.
    bool Accepts(std::string_view key) const;
};

}  // namespace grove
