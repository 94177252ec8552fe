/*
 * Draws a portrait of every skin of the hero rigs and writes it enciphered. Stamp digests what a
 * rig's pictures depend on, and PackAvatars adds the skin's name to get the key under which the
 * portrait is cached.
 */
#include <fmt/format.h>

#include <set>

#include "engine/assets/assets.h"
#include "pack/encipher.h"
#include "pack/rig_pictures.h"
#include "pack/step.h"

namespace grove::pack {
namespace {

constexpr const char* VERSION = "avatar 2";
// Not part of any key, so a new size needs a new VERSION as well, or cached portraits keep the old
// one.
constexpr int SIDE = 256;

struct Hero {
    const char* rig;
    const char* prefix;
};
constexpr Hero HERO_RIGS[] = {{"cow", "Cow_"}, {"pig", "Pig_"}, {"chick", "Chick_"}};

/// A digest of the rig and of the pages that its sprites lie on.
std::string Stamp(const RigData& rig) {
    std::set<int> pages;
    std::string stamp = Digest({VERSION, Assets::Read(std::string(RigData::FOLDER) + rig.name).value()});
    for (const RigData::Attachment& attachment : rig.attachments) {
        const Sprite& sprite = *attachment.base;
        stamp = Digest({stamp, fmt::format("{} {}", sprite.pivot.x, sprite.pivot.y)});
        // Attachments often share a page, which is read and digested the first time only.
        if (pages.insert(sprite.page).second) {
            stamp = Digest({stamp, Assets::Read(Atlas::GetPage(sprite.page).resource).value()});
        }
    }
    return stamp;
}

void PackAvatars(Job& job) {
    for (const Hero& hero : HERO_RIGS) {
        const RigData* rig = RigData::Find(hero.rig);
        // A rig that is not found is passed over, but one without a portrait is an error.
        if (!rig) continue;
        if (!rig->portrait) throw Refusal(fmt::format("rigs/{}.json", hero.rig), "a hero needs a \"portrait\"");
        const std::string stamp = Stamp(*rig);
        // Most runs find every avatar in the cache, and need not load the atlas.
        std::optional<RigPictures> pictures;
        // Whichever task first misses the cache loads the pictures, and others that need them wait
        // for it.
        std::once_flag loaded;
        job.ForEach(rig->skins.size(), [&](size_t index) {
            const RigData::Skin& skin = rig->skins[index];
            const std::string png = job.Cached(Digest({stamp, skin.name}), [&] {
                std::call_once(loaded, [&] { pictures.emplace(*rig); });
                return pictures->Portrait(skin, SIDE);
            });
            // The cache holds the plain picture; enciphering happens on every run.
            job.Write(fmt::format("avatars/{}{}.png", hero.prefix, skin.name), Encipher(png));
        });
    }
}

const Step STEP("avatars", Stage::Levels, PackAvatars);

}  // namespace
}  // namespace grove::pack
