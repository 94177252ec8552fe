/*
 * Makes sound clips from tunes and recipes, and an index of them. FindClips pairs the files that
 * share a stem, MakeClip renders a pair into one string, and PackAudio caches that string and
 * splits it into the index line and the Ogg data.
 */
#include <fmt/format.h>

#include <optional>

#include "engine/assets/sound_clip.h"
#include "pack/sound_studio.h"
#include "pack/step.h"

namespace grove::pack {
namespace {

constexpr const char* VERSION = "sound 1";

/// A clip is a tune, a recipe, or both mixed.
struct ClipSources {
    std::string name;
    std::optional<Source> tune;
    std::optional<Source> recipe;
};

// The clips come out sorted by name. Each has at least one source, which MakeClip relies on.
std::vector<ClipSources> FindClips(Job& job) {
    std::map<std::string, ClipSources> byName;
    for (const Source& source : job.Sources("audio")) {
        job.Attempt([&] {
            const std::string name = source.Stem();
            const bool isTune = source.name.ends_with(".abc");
            if (!isTune && !source.name.ends_with(".sox")) throw Refusal(source.name, "is neither .abc nor .sox");
            // Spaces separate the fields of an index line, so one in a name would shift the rest.
            if (name.find_first_of(" \t\n") != std::string::npos) throw Refusal(source.name, "has a space in its name");
            ClipSources& clip = byName[name];
            // A tune and a recipe of the same stem fill the two slots of one clip; a second file
            // for a filled slot is refused.
            std::optional<Source>& slot = isTune ? clip.tune : clip.recipe;
            if (slot) throw Refusal(source.name, "has the same name as " + slot->name);
            clip.name = name;
            slot = source;
        });
    }
    std::vector<ClipSources> clips;
    clips.reserve(byName.size());
    for (auto& [name, clip] : byName) clips.push_back(std::move(clip));
    return clips;
}

/// The clip's line of the index, followed by its Ogg file.
std::string MakeClip(const ClipSources& clip) {
    // Once there is a recipe to read, later errors are put down to it, those from mixing and
    // encoding included.
    const Source* blamed = clip.tune ? &*clip.tune : &*clip.recipe;
    try {
        SoundStudio studio;
        if (clip.tune) studio.AddTune(clip.tune->Read());
        if (clip.recipe) {
            blamed = &*clip.recipe;
            studio.AddRecipe(clip.recipe->Read());
        }
        const Wave wave = studio.Mix();
        return fmt::format("{} {:.4f} {:d}\n", clip.name, wave.Seconds(), studio.Settings().music) +
               studio.Encode(wave);
    } catch (const std::runtime_error& error) {
        throw Refusal(blamed->name, error.what());
    }
}

void PackAudio(Job& job) {
    const std::vector<ClipSources> clips = FindClips(job);
    std::vector<std::string> lines(clips.size());
    job.ForEach(clips.size(), [&](size_t index) {
        const ClipSources& clip = clips[index];
        // The name counts too, because it is part of the cached text.
        const std::string key =
            Digest({VERSION, clip.name, clip.tune ? clip.tune->Read() : "", clip.recipe ? clip.recipe->Read() : ""});
        const std::string made = job.Cached(key, [&] { return MakeClip(clip); });
        // Only the first line break matters, whatever bytes the Ogg data holds. With "bark 1.2500
        // 1" and its break, the line has 14 characters and the sound starts at offset 14.
        lines[index] = made.substr(0, made.find('\n') + 1);
        job.Produce(SoundClips::Resource(clip.name), key, [&] { return made.substr(lines[index].size()); });
    });
    job.Write(SoundClips::INDEX, fmt::format("{}", fmt::join(lines, "")));
}

const Step STEP("audio", Stage::Media, PackAudio);

}  // namespace
}  // namespace grove::pack
