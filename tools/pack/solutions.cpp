#include "pack/step.h"

namespace grove::pack {
namespace {

/// Solutions travel with the levels they solve. Only playtest reads them.
void PackSolutions(Job& job) {
    for (const Source& source : job.Sources("levels", ".play")) {
        job.Write("solutions/" + source.Stem() + ".play", source.Read());
    }
}

const Step STEP("solutions", Stage::Media, PackSolutions);

}  // namespace
}  // namespace grove::pack
