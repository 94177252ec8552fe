/*
 * Runs the command-line tool in one of three modes: a full pack of a content folder, a contact
 * sheet of one SVG, or pictures of a rig that is already packed. Main reads the options and picks
 * the mode, which also decides what the two plain arguments mean. The exit code is 0 on success, 1
 * when problems were reported or an exception arrived, and 2 for a wrong command line.
 */
#include <fmt/format.h>
#include <getopt.h>

#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "pack/rig_pictures.h"
#include "pack/sheet.h"
#include "pack/step.h"

namespace grove::pack {
namespace {

constexpr const char* USAGE = R"(usage: pack CONTENT_DIR OUT_DIR [--overlay DIR] [--cache DIR]
       pack CONTENT_DIR OUT.png --sheet NAME
       pack PACKED_DIR OUT.png --rig NAME [--clips A,B] [--skin NAME|all]

Turns the game's content into the resources it runs from, and refuses content that it could not use.
  --overlay DIR  also pack these files, which replace those of the same name
  --cache DIR    where slow results are kept (default: pack-cache beside OUT_DIR)
  --sheet NAME   only draw the sprites of art/**/NAME.svg, side by side
  --rig NAME     only draw a filmstrip of a packed rig's clips, or with "--skin all" a sheet of its skins
)";

void WriteContactSheet(Options options, const std::string& name) {
    // In this mode the output is a picture, not a folder. It is emptied before the Job is made,
    // which would otherwise treat it as an output folder and try to write a manifest there.
    const std::filesystem::path picture = std::exchange(options.output, {});
    const Job job(options);
    const auto sources = job.Sources("art", "/" + name + ".svg");
    if (sources.empty()) throw Refusal(name, "there is no such sheet");
    WriteFile(picture, ContactSheet(DrawSheet(job, ReadSheet(sources.front()))));
}

std::string RigPicture(const std::string& name, std::string_view clipNames, const std::string& skinName) {
    const RigData* rig = RigData::Find(name);
    if (!rig) throw Refusal(name, "there is no such packed rig");
    // Comes before the skin lookup, so "all" always means the sheet, for which the clip names are
    // not used.
    if (skinName == "all") return RigPictures(*rig).SkinSheet();
    const RigData::Skin* skin = skinName.empty() ? &rig->skins.front() : rig->FindSkin(skinName);
    if (!skin) throw Refusal(name, "there is no such skin");
    std::vector<const RigData::Clip*> clips;
    if (clipNames.empty()) {
        for (const RigData::Clip& clip : rig->clips) clips.push_back(&clip);
    }
    while (!clipNames.empty()) {
        if (!clips.emplace_back(rig->FindClip(TakeUntil(clipNames, ',')))) throw Refusal(name, "there is no such clip");
    }
    return RigPictures(*rig).Filmstrip(clips, *skin);
}

int Main(int count, char** arguments) {
    const option known[] = {{"overlay", required_argument, nullptr, 'o'},
                            {"cache", required_argument, nullptr, 'c'},
                            {"sheet", required_argument, nullptr, 's'},
                            {"rig", required_argument, nullptr, 'r'},
                            {"clips", required_argument, nullptr, 'l'},
                            {"skin", required_argument, nullptr, 'k'},
                            {}};
    std::map<int, std::string> given;
    for (int letter = 0; (letter = getopt_long(count, arguments, "", known, nullptr)) != -1;) {
        given[letter] = optarg ? optarg : "";
    }
    // getopt_long returns '?' for an unknown option or a missing value.
    if (given.contains('?') || count - optind != 2) {
        fmt::print(stderr, "{}", USAGE);
        return 2;
    }
    // Indexing the map gives an empty text for an option that was not given, but also adds its
    // key, so 's' and 'r' must not be indexed before their contains checks.
    Options options{arguments[optind], arguments[optind + 1], given['o'], given['c']};
    if (given.contains('s')) {
        WriteContactSheet(options, given['s']);
        return 0;
    }
    if (given.contains('r')) {
        Assets::Open(options.content);
        WriteFile(options.output, RigPicture(given['r'], given['l'], given['k']));
        return 0;
    }
    // Worked out from the text alone: build/assets gives build/pack-cache. The picture modes
    // return before this, so a contact sheet uses a cache only if one is given.
    if (options.cache.empty()) options.cache = (options.output / ".." / "pack-cache").lexically_normal();
    const std::vector<std::string> problems = Run(options);
    for (const std::string& problem : problems) fmt::print(stderr, "error: {}\n", problem);
    return problems.empty() ? 0 : 1;
}

}  // namespace
}  // namespace grove::pack

int main(int count, char** arguments) {
    try {
        return grove::pack::Main(count, arguments);
    } catch (const std::exception& error) {
        // Gets what no Attempt caught, such as a Refusal from the Job's constructor.
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
