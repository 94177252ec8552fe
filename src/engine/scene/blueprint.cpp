/*
 * Turns a JSON record into a `Blueprint` tree and applies changes to it. `Read` starts from a copy
 * of the prefab's plan when one is named, lays the record's own keys over it and applies "set"
 * last, through `Override`. That follows the path in front of a key, tries the names exposed by
 * the node it reaches, and leaves other keys to `SetOn`. Children go through `Read` in turn, so
 * each arrives with its own prefab and overrides worked in.
 */
#include "engine/scene/blueprint.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/scene/component.h"

namespace grove {
namespace {

// `SetNodeKey` needs a branch for each name added here. A name without one falls to its last
// branch and is read as a list of children.
constexpr std::string_view NODE_KEYS[] = {"name", "tag", "layer", "active", "at", "z", "angle", "scale", "children"};

bool IsComponentKey(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

bool IsNodeKey(std::string_view key) {
    return std::ranges::find(NODE_KEYS, key) != std::end(NODE_KEYS);
}

/// The shallowest node from `root` down that `matches`.
template <class Plan, class Matches>
Plan* FindShallowest(Plan& root, const Matches& matches) {
    // The queue grows while the index moves through it, so `root` is tried first and, at equal
    // depth, the earlier node wins. The pointers lead into `children` vectors, so `matches` must
    // not add or remove nodes.
    std::vector<Plan*> queue{&root};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (matches(*queue[i])) return queue[i];
        for (Plan& child : queue[i]->children) queue.push_back(&child);
    }
    return nullptr;
}

/// Follows the node names at the front of `key`, each found at any depth, and leaves the rest in `key`.
template <class Plan>
Plan* FollowPath(Plan& root, std::string_view& key) {
    Plan* node = &root;
    while (node && key.find('/') != std::string_view::npos) {
        // "body/arm/speed" finds "body", then "arm" somewhere below it, and leaves "speed" in
        // `key`. The node reached so far is ruled out, so "arm/arm/speed" needs a second "arm"
        // under the first.
        const std::string_view name = TakeUntil(key, '/');
        node = FindShallowest(*node, [&](const Blueprint& below) { return &below != node && below.name == name; });
    }
    return node;
}

template <class Plan>
auto* FindPartWithField(Plan& node, std::string_view field) {
    const auto found = std::ranges::find_if(node.parts, [&](const auto& part) { return part.type->HasField(field); });
    return found == node.parts.end() ? nullptr : &*found;
}

const Blueprint::Setting* FindExposed(const Blueprint& node, std::string_view key) {
    const auto found = std::ranges::find(node.exposed, key, &Blueprint::Setting::name);
    return found == node.exposed.end() ? nullptr : &*found;
}

void Put(std::vector<Blueprint::Setting>& settings, std::string_view name, Data value) {
    // A later value takes the earlier one's place, which lets a node override its prefab without
    // holding the same name twice.
    const auto old = std::ranges::find(settings, name, &Blueprint::Setting::name);
    if (old == settings.end()) {
        settings.push_back({name, value});
    } else {
        old->value = value;
    }
}

void SetField(Blueprint::Part& part, std::string_view field, Data value) {
    // The part's own switch, kept outside `fields`, so it is tested before the type is asked.
    if (field == "enabled") {
        part.enabled = value.AsBool();
    } else if (part.type->HasField(field)) {
        Put(part.fields, field, value);
    } else {
        throw ContentError(fmt::format("{} has no field \"{}\"", part.type->name, field));
    }
}

const ComponentType& TypeNamed(std::string_view name) {
    const ComponentType* type = ComponentType::Find(name);
    if (!type) throw ContentError(fmt::format("unknown component \"{}\"", name));
    return *type;
}

/// The `index`th part of that type, added when the node has no such part yet.
Blueprint::Part& PartOf(Blueprint& node, const ComponentType& type, size_t index) {
    // `index` drops only at parts of the right type, because that test comes first. With Sprite,
    // Body, Sprite and index 1, the first Sprite lowers it to 0 and the second is returned.
    for (Blueprint::Part& part : node.parts) {
        if (part.type == &type && index-- == 0) return part;
    }
    // Growing the vector can move the other parts, so do not hold a reference from an earlier call
    // across this one.
    return node.parts.emplace_back(Blueprint::Part{&type});
}

/// A record of fields, a list of records for several of one kind, or null to take the kind off the node.
void SetComponent(Blueprint& node, std::string_view name, Data value) {
    const ComponentType& type = TypeNamed(name);
    if (!value) {
        std::erase_if(node.parts, [&](const Blueprint::Part& part) { return part.type == &type; });
        return;
    }
    // Records meet existing parts by position: three records over a prefab with two such parts
    // change those two and add a third. Fields that a record does not mention keep their values.
    for (size_t index = 0; index < (value.IsList() ? value.Size() : 1); ++index) {
        const Data fields = value.IsList() ? value.At(index) : value;
        Blueprint::Part& part = PartOf(node, type, index);
        for (size_t i = 0; i < fields.Size(); ++i) SetField(part, fields.KeyAt(i), fields.At(i));
    }
}

void SetNodeKey(Blueprint& node, std::string_view key, Data value) {
    if (key == "name") {
        node.name = value.AsText();
    } else if (key == "tag") {
        node.tag = value.AsText();
    } else if (key == "layer") {
        node.layer = value.AsText();
    } else if (key == "active") {
        node.active = value.AsBool();
    } else if (key == "at") {
        node.position = value.AsVec2();
    } else if (key == "z") {
        node.z = value.AsFloat();
    } else if (key == "angle") {
        node.angle = value.AsFloat();
    } else if (key == "scale") {
        node.scale = value.AsVec2();
    } else {
        // Only "children" is left by now. New children are added after those that the prefab
        // brought.
        value.ExpectList();
        for (size_t i = 0; i < value.Size(); ++i) node.children.push_back(Blueprint::Read(value.At(i)));
    }
}

/// `Override`, once the path has been followed and the exposed names have been tried.
bool SetOn(Blueprint& node, std::string_view key, Data value) {
    // Node keys come first, so "scale" means the node's own scale even where a component has a
    // field of that name.
    if (IsNodeKey(key)) {
        SetNodeKey(node, key, value);
    } else if (!IsComponentKey(key)) {
        // A bare field name may land on a descendant, whereas a whole component, handled in the
        // next branch, goes on this very node.
        Blueprint* holder = FindShallowest(node, [&](const Blueprint& below) { return FindPartWithField(below, key); });
        if (!holder) return false;
        SetField(*FindPartWithField(*holder, key), key, value);
    } else if (key.find('.') == std::string_view::npos) {
        SetComponent(node, key, value);
    } else {
        // "Body.mass" gives the type "Body" and leaves "mass" in `key`. An unknown type throws,
        // while a known one that no node here carries answers false.
        const ComponentType& type = TypeNamed(TakeUntil(key, '.'));
        Blueprint* holder = FindShallowest(node, [&](const Blueprint& below) {
            return std::ranges::find(below.parts, &type, &Blueprint::Part::type) != below.parts.end();
        });
        if (!holder) return false;
        // The holder has at least one such part, so `PartOf` finds the first and adds nothing.
        SetField(PartOf(*holder, type, 0), key, value);
    }
    return true;
}

void ReadKeys(Blueprint& node, Data data) {
    for (size_t i = 0; i < data.Size(); ++i) {
        const std::string& key = data.KeyAt(i);
        const Data value = data.At(i);
        if (IsNodeKey(key)) {
            SetNodeKey(node, key, value);
        } else if (IsComponentKey(key)) {
            SetComponent(node, key, value);
        } else if (key == "expose") {
            for (size_t k = 0; k < value.Size(); ++k) Put(node.exposed, value.KeyAt(k), value.At(k));
        } else if (key == "mapAnchor") {
            node.mapAnchor = value.AsVec2();
        } else if (key != "prefab" && key != "set" && key != "fragment") {
            throw ContentError(fmt::format("unknown key \"{}\"", key));
        }
    }
    // Taken from this record alone, so using a prefab that is a fragment does not make the node
    // one.
    node.fragment = data["fragment"] && data["fragment"].AsBool();
    // Overrides wait until all other keys are in, so they can reach children and components from
    // this record wherever "set" stands in it.
    const Data overrides = data["set"];
    for (size_t i = 0; i < overrides.Size(); ++i) {
        const std::string& key = overrides.KeyAt(i);
        if (!node.Override(key, overrides.At(i))) throw ContentError(fmt::format("nothing takes \"{}\"", key));
    }
}

}  // namespace

Blueprint Blueprint::Read(Data data) {
    data.ExpectRecord();
    Blueprint node;
    try {
        // `node` is a copy, so what follows does not change the prefab's plan. This must precede
        // `ReadKeys`, or the prefab would overwrite the record's keys.
        if (const Data prefab = data["prefab"]) node = Library::Get(prefab.AsText()).Plan();
        ReadKeys(node, data);
    } catch (const ContentError& error) {
        // Each level adds its name, so an error deep in the tree shows the way down to it.
        throw ContentError(fmt::format("{}: {}", node.name.empty() ? "(unnamed)" : node.name, error.what()));
    }
    return node;
}

bool Blueprint::Override(std::string_view key, Data value) {
    Blueprint* node = FollowPath(*this, key);
    if (!node) return false;
    const Setting* alias = FindExposed(*node, key);
    if (!alias) return SetOn(*node, key, value);

    // An alias may have one target or several: "speed" exposed as ["Walker.speed", "legs/rate"]
    // sets the first through `SetOn` and the second through `Override`. The first target that is
    // not taken ends the loop.
    const Data targets = alias->value;
    for (size_t i = 0; i < (targets.IsList() ? targets.Size() : 1); ++i) {
        const std::string& target = (targets.IsList() ? targets.At(i) : targets).AsText();
        // An alias leads to another alias only further down the tree, so it cannot lead to itself.
        const bool goesDown = target.find('/') != std::string::npos;
        if (!(goesDown ? node->Override(target, value) : SetOn(*node, target, value))) return false;
    }
    return true;
}

// Asks by name alone and changes nothing. The search helpers are templates so that they also work
// on this const tree.
bool Blueprint::Accepts(std::string_view key) const {
    const Blueprint* node = FollowPath(*this, key);
    if (!node) return false;
    return FindExposed(*node, key) || IsNodeKey(key) || IsComponentKey(key) ||
           FindShallowest(*node, [&](const Blueprint& below) { return FindPartWithField(below, key); });
}

}  // namespace grove
