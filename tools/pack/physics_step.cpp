#include "engine/physics/physics.h"
#include "pack/step.h"

namespace grove::pack {
namespace {

/// Also fixes the list of layers, against which later steps check the trees.
void PackPhysics(Job& job) {
    for (const Source& source : job.Sources("", Physics::SETTINGS_RESOURCE)) {
        if (source.name != Physics::SETTINGS_RESOURCE) continue;
        const std::string text = source.Read();
        try {
            Physics::Configure(*ParseJson(text));
        } catch (const ContentError& error) {
            throw Refusal(source.name, error.what());
        }
        job.Write(source.name, text);
    }
}

const Step STEP("physics", Stage::Media, PackPhysics);

}  // namespace
}  // namespace grove::pack
