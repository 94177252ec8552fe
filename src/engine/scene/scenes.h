#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_tree.h"

/// One scene is up at a time. A scene is a tree in the `Library`, like any prefab.
namespace grove::Scenes {

/// At the end of the frame, destroys every node that is not kept across scenes and builds the tree of that name.
void Load(std::string name);
/// Empty before the first scene.
const std::string& Current();
/// Counts the scenes built so far, reloads too.
int LoadCount();

/// The first `T` on an active node.
template <class T>
T* Find() {
    T* first = nullptr;
    SceneTree::Top().ForEach<T>([&](T& component) {
        if (!first && component.GetNode().IsActive()) first = &component;
    });
    return first;
}
/// The first active node of that name, parents first.
Node* FindNode(std::string_view name);
/// Every active node with that tag.
std::vector<Node*> FindTagged(std::string_view tag);

// For the engine.
void LoadRequested();
void Reset();

}  // namespace grove::Scenes
