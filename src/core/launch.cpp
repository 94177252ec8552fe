#include "core/launch.h"

#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"

namespace grove {
namespace {

std::optional<std::string> g_fatalError;

}  // namespace

void Launch() {
    Physics::LoadSettings();
    Scenes::Load(LOADING_SCENE);
}

const std::optional<std::string>& FatalError() {
    return g_fatalError;
}

void ReportFatalError(std::string_view file, std::string_view reason) {
    if (!g_fatalError) g_fatalError = fmt::format("{}: {}", file, reason);
}

}  // namespace grove
