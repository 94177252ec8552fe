#pragma once

#include "pack/job.h"

namespace grove::pack {

/// The order of a run. A stage runs only when those before it met no problem. After each stage the output is opened
/// as the game's assets, so a step can use all that earlier stages wrote.
enum class Stage {
    Prepare,  ///< Fills Job::madeSheets.
    Media,    ///< Pictures, sounds, fonts: whatever needs no other resource.
    Data,     ///< Rigs, prefabs, scenes, catalogues. Sprites and sounds can be looked up.
    Levels,   ///< Maps and bundles. Prefabs can be built.
    Check,    ///< Writes nothing.
};

/// Adds a step to the tool. Define one in the step's own file:
///
///     const Step STEP("audio", Stage::Media, PackAudio);
struct Step {
    Step(const char* name, Stage stage, void (*run)(Job& job));
};

/// Runs every step, by stage and then by name. Returns the problems met: none means that the output is complete.
std::vector<std::string> Run(const Options& options, Stage last = Stage::Check);

}  // namespace grove::pack
