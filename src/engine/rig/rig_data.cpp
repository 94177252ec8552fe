/*
 * Loads rigs by name, keeps them, and looks up their parts, skins and clips. Pointers from Find
 * stay valid as the cache grows, because a map does not move its elements and none is removed.
 */
#include "engine/rig/rig_data.h"

#include <map>

#include "engine/assets/assets.h"

namespace grove {
namespace {

template <class T>
const T* Named(const std::vector<T>& all, std::string_view name) {
    const auto found = std::ranges::find(all, name, &T::name);
    return found == all.end() ? nullptr : &*found;
}

}  // namespace

const RigData* RigData::Find(std::string_view name) {
    // Rigs point at sprites, so each folder of assets has its own.
    static std::map<std::string, std::map<std::string, RigData, std::less<>>> byFolder;
    auto& loaded = byFolder[Assets::Folder()];
    if (const auto found = loaded.find(name); found != loaded.end()) return &found->second;
    const auto json = name.empty() ? std::nullopt : Assets::Read(std::string(FOLDER).append(name));
    // A miss is not remembered, so the next call tries to read it again.
    if (!json) return nullptr;
    return &loaded.emplace(name, Parse(std::string(name), *json)).first->second;
}

int RigData::FindPart(std::string_view partName) const {
    const Part* part = Named(parts, partName);
    // The distance from the first element is the part's index.
    return part ? static_cast<int>(part - parts.data()) : NONE;
}

const RigData::Skin* RigData::FindSkin(std::string_view skinName) const {
    return Named(skins, skinName);
}

const RigData::Clip* RigData::FindClip(std::string_view clipName) const {
    return Named(clips, clipName);
}

}  // namespace grove
