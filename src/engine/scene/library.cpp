/*
 * Registers trees by name and turns each into a blueprint on first use. Adding one stores only a
 * loader; `Plan` later runs it, reads the document and keeps both results in the entry. A `Prefab`
 * is just a pointer to that entry, so its copies share the same plan.
 */
#include "engine/scene/library.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <utility>

#include "engine/scene/blueprint.h"

namespace grove {

struct LibraryEntry {
    std::string name;
    std::string file;
    std::function<Document()> load;
    Document document;
    std::optional<Blueprint> plan;
    bool reading = false;
};

namespace {

// Map entries keep their address as others are added, which the pointers in `Prefab` rely on.
std::map<std::string, LibraryEntry, std::less<>> g_entries;

}  // namespace

LibraryEntry& Prefab::Entry() const {
    if (!m_entry) throw ContentError("use of an empty prefab");
    return *m_entry;
}

const std::string& Prefab::Name() const {
    return Entry().name;
}

const std::string& Prefab::File() const {
    return Entry().file;
}

const Blueprint& Prefab::Plan() const {
    LibraryEntry& entry = Entry();
    if (entry.plan) return *entry.plan;
    // The flag is still set if reading this plan leads back here, which would otherwise recurse
    // without end.
    if (std::exchange(entry.reading, true)) throw ContentError(fmt::format("\"{}\" contains itself", entry.name));
    try {
        if (!entry.document) entry.document = entry.load();
        entry.plan = Blueprint::Read(*entry.document);
    } catch (const ContentError& error) {
        // Cleared so that the next call tries again instead of reporting a false cycle.
        entry.reading = false;
        throw ContentError(fmt::format("{}: {}", entry.file, error.what()));
    }
    // An unnamed root takes the last part of the entry's name: "ui/panel" gives "panel". Without a
    // slash, `rfind` gives npos, which plus 1 wraps to 0 and keeps it whole.
    if (!Data(*entry.document)["name"])
        entry.plan->name = std::string_view(entry.name).substr(entry.name.rfind('/') + 1);
    return *entry.plan;
}

bool Prefab::Accepts(std::string_view key) const {
    return Plan().Accepts(key);
}

void ReadField(Prefab& value, Data data, const FieldContext&) {
    value = data ? Library::Get(data.AsText()) : Prefab();
}

void Library::Add(std::string name, std::string file, std::function<Document()> load) {
    LibraryEntry entry{name, std::move(file), std::move(load)};
    g_entries.try_emplace(std::move(name), std::move(entry));
}

Prefab Library::Add(const std::string& name, std::string json) {
    // Parsing waits for the first `Plan`, so bad JSON is not reported here.
    Add(name, name, [json = std::move(json)] { return ParseJson(json); });
    return Find(name);
}

Prefab Library::Find(std::string_view name) {
    const auto found = g_entries.find(name);
    return found == g_entries.end() ? Prefab() : Prefab(found->second);
}

Prefab Library::Get(std::string_view name) {
    const Prefab found = Find(name);
    if (!found) throw ContentError(fmt::format("unknown prefab \"{}\"", name));
    return found;
}

std::vector<Prefab> Library::All() {
    std::vector<Prefab> all;
    all.reserve(g_entries.size());
    for (auto& entry : g_entries) all.emplace_back(entry.second);
    return all;
}

void Library::Reset() {
    // Prefabs handed out earlier point into the map and must not be used after this.
    g_entries.clear();
}

}  // namespace grove
