/*
 * Starts the game by loading the physics settings and the shared bundle, then asks for the loading
 * scene if both succeeded. A failure is kept as text, which the program around the game reads
 * through FatalError.
 */
#include "core/launch.h"

#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"

#include <fmt/format.h>

namespace grove {
namespace {

std::optional<std::string> g_fatalError;

}  // namespace

void Launch() {
    // The && stops at the first failure, so the bundle is not tried without physics settings.
    const bool loaded = TryEssential(Physics::SETTINGS_RESOURCE, Physics::LoadSettings) &&
                        TryEssential(Bundle::SHARED, [] { Bundle::FromResource(Bundle::SHARED); });
    if (loaded) Scenes::Load(LOADING_SCENE);
}

const std::optional<std::string>& FatalError() {
    // Damage reported by the assets comes before a failure recorded here.
    return Assets::Damage() ? Assets::Damage() : g_fatalError;
}

bool TryEssential(std::string_view resource, const std::function<void()>& load) {
    try {
        load();
        return true;
    } catch (const std::exception& error) {
        // Only the first failure is kept, since later ones may merely follow from it.
        if (!g_fatalError) g_fatalError = fmt::format("{}: {}", Assets::Path(resource), error.what());
        return false;
    }
}

}  // namespace grove
