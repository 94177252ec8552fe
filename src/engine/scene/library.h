#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data.h"
#include "engine/scene/node.h"

namespace grove {

struct Blueprint;
struct FieldContext;
struct LibraryEntry;

/// A tree of nodes as content describes it: a prefab, a scene or a level. As a field it is given by name.
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(LibraryEntry& entry) : m_entry(&entry) {}

    explicit operator bool() const { return m_entry != nullptr; }
    const std::string& Name() const;
    const std::string& File() const;
    /// With nested prefabs and overrides worked in. Throws `ContentError`.
    const Blueprint& Plan() const;
    /// Whether "set" on an instance takes this key.
    bool Accepts(std::string_view key) const;

private:
    LibraryEntry& Entry() const;

    LibraryEntry* m_entry = nullptr;
};

void ReadField(Prefab& value, Data data, const FieldContext&);

/// Every tree that the game knows, by name.
namespace Library {

/// `load` is called when the tree is first needed; `file` is for messages. A name that is taken keeps its tree.
void Add(std::string name, std::string file, std::function<Document()> load);
/// The same from JSON text.
Prefab Add(const std::string& name, std::string json);
/// Empty when there is none.
Prefab Find(std::string_view name);
/// Throws `ContentError` when there is none.
Prefab Get(std::string_view name);
std::vector<Prefab> All();

/// Builds the tree without waking it, runs every `Verify`, shows it to `inspect` and removes it. A fragment is
/// only read. Throws `ContentError` with file, node and reason.
void Verify(Prefab prefab, const std::function<void(const Node&)>& inspect = {});
void Reset();

}  // namespace Library

/// Builds a prefab as the last child of `parent`, or at the top of the scene. `prepare` sees the new tree with its
/// fields set, before `OnBuild` and the creation steps. Throws `ContentError`.
Node& Instantiate(Prefab prefab, Node* parent = nullptr, const std::function<void(Node&)>& prepare = {});
/// The same at a place in the world.
Node& Instantiate(Prefab prefab, Vec2 position, Node* parent = nullptr);
/// Copies a subtree with its local pose and the present values of its declared fields. References inside it point
/// into the copy; the others are kept.
Node& Instantiate(const Node& original, Node* parent = nullptr, const std::function<void(Node&)>& prepare = {});
Node& Instantiate(const Node& original, Vec2 position, Node* parent = nullptr);

}  // namespace grove
