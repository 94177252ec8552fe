/*
 * Swaps scenes and looks up active nodes. Load merely records a name; LoadRequested later clears
 * away the old scene and instantiates the new one, while lookups walk down from the hidden top
 * node.
 */
#include "engine/scene/scenes.h"

#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace grove::Scenes {
namespace {

struct State {
    std::string current;
    std::string requested;
    int loadCount = 0;
} g_scenes;

template <class Visit>
void VisitActive(const Node& parent, const Visit& visit) {
    for (Node& child : parent.Children()) {
        // Skips the whole subtree, not just this node.
        if (!child.IsActive()) continue;
        visit(child);
        VisitActive(child, visit);
    }
}

}  // namespace

void Load(std::string name) {
    // A second request before LoadRequested replaces the first.
    g_scenes.requested = std::move(name);
}

const std::string& Current() {
    return g_scenes.current;
}

int LoadCount() {
    return g_scenes.loadCount;
}

Node* FindNode(std::string_view name) {
    Node* first = nullptr;
    VisitActive(SceneTree::Top(), [&](Node& node) {
        if (!first && node.name == name) first = &node;
    });
    return first;
}

std::vector<Node*> FindTagged(std::string_view tag) {
    std::vector<Node*> found;
    VisitActive(SceneTree::Top(), [&](Node& node) {
        if (node.tag == tag) found.push_back(&node);
    });
    return found;
}

void LoadRequested() {
    if (g_scenes.requested.empty()) return;
    // Emptied before building, so a Load called meanwhile survives for the next round.
    const std::string name = std::exchange(g_scenes.requested, {});
    Guarded(name, [&] {
        // Fetched before anything is condemned: if this throws, the present scene stays up.
        const Prefab scene = Library::Get(name);
        SceneTree::CondemnScene(false);
        SceneTree::DestroyCondemned();
        // Set before Instantiate, so components that wake in it already see the new name.
        g_scenes.current = name;
        ++g_scenes.loadCount;
        Log::Debug("Scene: {}", name);
        Instantiate(scene);
    });
}

void Reset() {
    SceneTree::CondemnScene(true);
    SceneTree::DestroyCondemned();
    g_scenes = {};
}

}  // namespace grove::Scenes
