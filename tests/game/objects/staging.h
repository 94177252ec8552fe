#pragma once

/// For setting a scene in a level that is being played.

#include "game/game_fixture.h"
#include "level/hero/player.h"

namespace grove::staging {

inline Player& Hero(PlayerType type) {
    return *Player::Find(type);
}

/// Sets the hero down there, at rest.
inline Player& Put(PlayerType type, Vec2 place) {
    Player& hero = Hero(type);
    hero.GetNode().SetPosition(place);
    hero.controller().Rigidbody().SetVelocity({});
    return hero;
}

/// The first node of that name under `root`, active or not.
inline Node& Named(std::string_view name, Node& root = SceneTree::Top()) {
    const auto search = [name](const auto& self, Node& node) -> Node* {
        if (node.name == name) return &node;
        for (Node& child : node.Children()) {
            if (Node* found = self(self, child)) return found;
        }
        return nullptr;
    };
    Node* found = search(search, root);
    if (!found) throw playtest::Failure("no node is named {}", name);
    return *found;
}

/// Adds a tree, written as in a prefab, to the level.
inline Node& Build(const std::string& json) {
    return Instantiate(Library::Add(json, json), Hero(PlayerType::Chick).parent);
}

}  // namespace grove::staging
