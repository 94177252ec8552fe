/*
 * Lays each JSON file under rigs over the files it includes, tries the result by parsing it as a
 * rig, and writes it as one resource without includes. An error in any of these steps becomes a
 * refusal that names the source.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/data.h"
#include "engine/rig/rig_data.h"
#include "pack/step.h"

namespace grove::pack {
namespace {

constexpr int DEEPEST_INCLUDE = 8;

/// The file laid over those it includes, key by key.
Json Merged(const Job& job, const Source& source, int depth) {
    if (depth > DEEPEST_INCLUDE) throw ContentError("the includes go round in a circle");
    Json own = *ParseJson(source.Read());
    Json merged = Json::object();
    for (const Json& name : own.value("include", Json::array())) {
        // A later include wins over an earlier one, and the file itself over all. Objects merge
        // key by key, an array replaces the old one whole, and null removes the key.
        merged.merge_patch(Merged(job, job.Require(fmt::format("rigs/{}.json", name.get<std::string>())), depth + 1));
    }
    own.erase("include");
    merged.merge_patch(own);
    return merged;
}

void PackRig(Job& job, const Source& source) {
    const std::filesystem::path name =
        std::filesystem::path(source.name).lexically_relative("rigs").replace_extension();
    try {
        const std::string json = Merged(job, source, 0).dump();
        // Shared files are not written as rigs; merging them first still brings errors to light
        // under their own names.
        if (name.parent_path().filename() == "shared") return;
        RigData::Parse(name.generic_string(), json);
        job.Write(std::string(RigData::FOLDER) + name.generic_string(), json);
    } catch (const std::exception& error) {
        throw Refusal(source.name, error.what());
    }
}

void PackRigs(Job& job) {
    for (const Source& source : job.Sources("rigs", ".json")) job.Attempt([&] { PackRig(job, source); });
}

const Step STEP("rigs", Stage::Data, PackRigs);

}  // namespace
}  // namespace grove::pack
