/*
 * Reads the clip index into a store that only grows, and finds clips by name through a map that
 * each load rebuilds.
 */
#include "engine/assets/sound_clip.h"

#include <deque>
#include <map>
#include <sstream>

#include "engine/assets/assets.h"

namespace grove {
namespace {

// A deque, because adding at its end moves no element: each ClipRef points into it, and so do the
// map's keys, which are views of the names.
std::deque<SoundClip> g_clips;
std::map<std::string_view, const SoundClip*> g_byName;

}  // namespace

ClipRef ClipRef::Find(std::string_view name) {
    const auto found = g_byName.find(name);
    return ClipRef(found == g_byName.end() ? nullptr : found->second);
}

std::string SoundClips::Resource(std::string_view clipName) {
    return "audio/" + std::string(clipName) + ".ogg";
}

void SoundClips::LoadIndex(const std::string& index) {
    g_byName.clear();
    std::istringstream lines(index);
    for (SoundClip clip; lines >> clip.name >> clip.seconds >> clip.music;) {
        clip.file = Assets::Path(Resource(clip.name));
        const SoundClip& kept = g_clips.emplace_back(clip);
        g_byName[kept.name] = &kept;
    }
}

}  // namespace grove
