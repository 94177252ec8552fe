#pragma once

#include <map>
#include <string>

#include "engine/scene/library.h"

namespace grove::pack {

/// Turns Tiled maps into node trees, with the prefabs that are in the `Library` when it is made.
class MapReader {
public:
    MapReader();

    /// Throws `ContentError` with the object and the reason.
    Document Convert(const Json& map) const;
    /// The prefab that an object's type stands for. Throws `ContentError`.
    Prefab PrefabFor(const std::string& type) const;

private:
    std::multimap<std::string, Prefab> m_byShortName;
};

}  // namespace grove::pack
