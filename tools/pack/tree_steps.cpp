/*
 * Packs catalogues, prefabs, scenes and levels, and runs the content checks, as three steps that
 * register themselves. Catalogues are copied as compact JSON. Everything else becomes a Tree,
 * which is added both to a local map and to the Library, verified, given a bundle and written.
 * Prefabs must be in the Library before scenes and maps are dealt with, as those refer to them by
 * name.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/bundle.h"
#include "engine/assets/content_check.h"
#include "engine/scene/library.h"
#include "pack/encipher.h"
#include "pack/level_map.h"
#include "pack/step.h"

namespace grove::pack {
namespace {

constexpr const char* LEVELS_BUNDLE = "bundles/levels";
// A scene that is not listed here goes into the shared bundle.
const std::map<std::string, std::string> BUNDLE_OF_SCENE = {{"Home", "bundles/scene-main"},
                                                            {"Level", "bundles/scene-level"}};

struct Tree {
    std::string file;
    Document document;
    std::string bundle;  ///< For a prefab, empty until it is known who uses it.
    bool isScene = false;
    bool isPrefab = false;
};
using Trees = std::map<std::string, Tree, std::less<>>;

/// Runs `task`, and puts the file before any complaint.
template <class Task>
auto InFile(const std::string& file, const Task& task) {
    // Errors in content and in JSON access know nothing of the file, so both are turned into a
    // Refusal that names it.
    try {
        return task();
    } catch (const ContentError& error) {
        throw Refusal(file, error.what());
    } catch (const Json::exception& error) {
        throw Refusal(file, error.what());
    }
}

Document Parse(const Source& source) {
    return InFile(source.name, [&] { return ParseJson(source.Read()); });
}

void CopyCatalogues(Job& job) {
    for (const Source& source : job.Sources("catalogues", ".json")) {
        job.Attempt([&] { job.Write(source.name, Parse(source)->dump()); });
    }
}

void AddTree(Trees& trees, const std::string& name, const Tree& tree) {
    // Prefabs, scenes and levels share one set of names. The first holder of a name keeps it, and
    // a second is refused before it reaches the Library.
    const auto [first, isNew] = trees.emplace(name, tree);
    if (!isNew) throw Refusal(tree.file, "has the same name as " + first->second.file);
    Library::Add(name, tree.file, [document = tree.document] { return document; });
}

/// Gives `bundle` every prefab that `value` names, at any remove. A prefab wanted by two bundles becomes shared.
void ClaimPrefabs(const Json& value, const std::string& bundle, Trees& trees) {
    if (value.is_structured()) {
        // Iterating over a record yields its values, so a prefab named only as a key is not found.
        // Any string value equal to a prefab's name counts as a use.
        for (const Json& item : value) ClaimPrefabs(item, bundle, trees);
    }
    const auto found = value.is_string() ? trees.find(value.get_ref<const std::string&>()) : trees.end();
    if (found == trees.end()) return;
    Tree& used = found->second;
    // A prefab's bundle goes only from empty to one bundle to shared, or straight to shared. Each
    // is therefore walked at most twice, and prefabs that name each other cannot recurse for ever.
    if (!used.isPrefab || used.bundle == bundle || used.bundle == Bundle::SHARED) return;
    // A prefab named by Home gets "bundles/scene-main". If a level names it too, it becomes
    // shared, and the call below takes along the prefabs inside it, so that shared content does
    // not depend on one scene's bundle.
    used.bundle = used.bundle.empty() ? bundle : Bundle::SHARED;
    ClaimPrefabs(*used.document, used.bundle, trees);
}

void WriteBundles(Job& job, Trees& trees) {
    for (const auto& [name, tree] : trees) {
        // Scenes and levels have a bundle from the start and act as the roots. This pass must be
        // finished before the next, which takes an empty bundle to mean that nobody claimed the
        // prefab.
        if (!tree.isPrefab) ClaimPrefabs(*tree.document, tree.bundle, trees);
    }
    // What no tree names is asked for by code, from wherever.
    for (const auto& [name, tree] : trees) {
        if (tree.bundle.empty()) ClaimPrefabs(name, Bundle::SHARED, trees);
    }

    // Entries are made up front so that a bundle without trees is still written.
    std::map<std::string, std::vector<Bundle::Tree>> bundles{{Bundle::SHARED, {}}, {LEVELS_BUNDLE, {}}};
    for (const auto& [scene, bundle] : BUNDLE_OF_SCENE) bundles[bundle];
    for (const auto& [name, tree] : trees) {
        const Bundle::Tree stored{name, tree.file, tree.document->dump(), tree.isScene};
        bundles[tree.bundle].push_back(stored);
        // Under an overlay each tree is stored twice, once in its own bundle and once in this one.
        if (!job.Settings().overlay.empty()) bundles[Bundle::EVERYTHING].push_back(stored);
    }
    for (const auto& [name, stored] : bundles) {
        const std::string bytes = Bundle::Encode(stored);
        job.Write(name, name.starts_with("bundles/") ? Encipher(bytes) : bytes);
    }
}

/// Under an overlay only its own trees are verified: the run without it has seen to the others.
void Verify(Job& job, const Trees& trees, std::string_view folder) {
    for (const auto& [name, tree] : trees) {
        if (!tree.file.starts_with(folder)) continue;
        if (!job.Settings().overlay.empty() && !job.Require(tree.file).overlaid) continue;
        job.Attempt([&, &name = name] { Library::Verify(Library::Get(name)); });
    }
}

void PackTrees(Job& job) {
    constexpr std::string_view PREFABS = "prefabs/";
    constexpr std::string_view JSON = ".json";
    Trees trees;
    for (const Source& source : job.Sources(PREFABS, JSON)) {
        // Cuts off the folder and the extension: "prefabs/coin.json" has 17 characters, and 17 - 8
        // - 5 leaves the 4 of "coin".
        const std::string name = source.name.substr(PREFABS.size(), source.name.size() - PREFABS.size() - JSON.size());
        job.Attempt([&] { AddTree(trees, name, {source.name, Parse(source), "", false, true}); });
    }
    for (const Source& source : job.Sources("scenes", JSON)) {
        const auto own = BUNDLE_OF_SCENE.find(source.Stem());
        const std::string bundle = own == BUNDLE_OF_SCENE.end() ? Bundle::SHARED : own->second;
        job.Attempt([&] { AddTree(trees, source.Stem(), {source.name, Parse(source), bundle, true}); });
    }
    // A bad prefab is reported once, not again for each scene and level that uses it.
    if (job.Problems().empty()) Verify(job, trees, PREFABS);
    // Converting maps against broken prefabs would only add further complaints. No bundle has been
    // written at this point.
    if (!job.Problems().empty()) return;

    const MapReader reader;
    for (const Source& source : job.Sources("levels", ".tmj")) {
        job.Attempt([&] {
            const std::string name = source.Stem();
            if (!name.starts_with("level-") && !name.starts_with("adventure-")) {
                throw Refusal(source.name, "a map's name must begin with \"level-\" or \"adventure-\"");
            }
            const Document map = Parse(source);
            // The map is converted before AddTree runs, so one that fails to convert never enters
            // the Library.
            AddTree(trees, name,
                    {source.name, InFile(source.name, [&] { return reader.Convert(*map); }), LEVELS_BUNDLE});
        });
    }
    Verify(job, trees, "scenes/");
    Verify(job, trees, "levels/");
    WriteBundles(job, trees);
}

void ApplyContentChecks(Job& job) {
    for (const auto& [name, rule] : ContentCheck::All()) {
        // A check has no file, so its own name stands before the complaint.
        job.Attempt([&, &name = name, rule = rule] { InFile(name, rule); });
    }
}

// Constructing these is what registers them. The trees wait for the Levels stage, when the output
// of the earlier stages has been opened as assets.
const Step CATALOGUES("catalogues", Stage::Media, CopyCatalogues);
const Step TREES("trees", Stage::Levels, PackTrees);
const Step CHECKS("content checks", Stage::Check, ApplyContentChecks);

}  // namespace
}  // namespace grove::pack
