/*
 * Forwards the engine's physics calls to the one World and fills its rules and gravity from the
 * packed JSON settings. The rule setters ask the world to apply new rules only when the rule
 * object answers true.
 */
#include "engine/physics/physics.h"

#include "engine/assets/assets.h"
#include "engine/physics/detail/piece.h"
#include "engine/physics/detail/world.h"

namespace grove::Physics {

using detail::World;

void IgnoreLayers(int a, int b, bool ignore) {
    if (World::Get().rules.IgnoreLayers(a, b, ignore)) World::Get().ApplyNewRules();
}

bool AreLayersIgnored(int a, int b) {
    return World::Get().rules.AreLayersIgnored(a, b);
}

void IgnorePair(const Collider& a, const Collider& b, bool ignore) {
    if (World::Get().rules.IgnorePair(a.Internals(), b.Internals(), ignore)) World::Get().ApplyNewRules();
}

Vec2 Gravity() {
    return detail::FromBox(World::Get().Native().GetGravity());
}

void Configure(Data settings) {
    World::Get().Native().SetGravity(detail::ToBox(settings["gravity"].AsVec2()));

    const Data layers = settings["layers"];
    std::vector<std::string> names;
    names.reserve(layers.Size());
    for (size_t i = 0; i < layers.Size(); ++i) names.push_back(layers.At(i).AsText());
    // Must come before the ignore table below, whose keys and entries are layer names that
    // Layers::Index looks up.
    Layers::Define(std::move(names));

    const Data ignored = settings["ignore"];
    for (size_t i = 0; i < ignored.Size(); ++i) {
        const Data others = ignored.At(i);
        // An entry "a": ["b", "c"] makes two calls, a with b and a with c. This only switches
        // ignoring on, so a pair left out of the settings keeps its present state.
        for (size_t j = 0; j < others.Size(); ++j) {
            IgnoreLayers(Layers::Index(ignored.KeyAt(i)), Layers::Index(others.At(j).AsText()));
        }
    }
}

void LoadSettings() {
    const auto text = Assets::Read(SETTINGS_RESOURCE);
    if (!text) throw ContentError("the physics settings are missing");
    Configure(*ParseJson(*text));
}

void Step() {
    World::Get().Step();
}

void SettleFrame() {
    World::Get().SettleFrame();
}

void Reset() {
    World::Reset();
}

}  // namespace grove::Physics
