/*
 * Keeps a registry of packing steps and runs them stage by stage against one job. Steps enter the
 * registry from constructors of static objects, before Run is called, and a stage that leaves
 * problems ends the run before the next begins.
 */
#include "pack/step.h"

#include "engine/assets/assets.h"
#include "engine/engine.h"

namespace grove::pack {
namespace {

using Stages = std::map<Stage, std::map<std::string, void (*)(Job&)>>;

Stages& AllSteps() {
    // Built on first use, so a step in another file can register whatever the order of static
    // initialisation.
    static Stages stages;
    return stages;
}

}  // namespace

Step::Step(const char* name, Stage stage, void (*run)(Job&)) {
    AllSteps()[stage][name] = run;
}

std::vector<std::string> Run(const Options& options, Stage last) {
    Engine::Reset();
    Job job(options);
    for (const auto& [stage, steps] : AllSteps()) {
        if (stage > last) break;
        for (const auto& [name, run] : steps) job.Attempt([&, run = run] { run(job); });
        job.WriteManifest();
        if (!job.Problems().empty()) return job.Problems();
        Assets::Open(options.output.string());
    }
    job.RemoveStaleOutputs();
    return {};
}

}  // namespace grove::pack
