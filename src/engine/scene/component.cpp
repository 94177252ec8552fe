/*
 * Brings components in line with their switches and keeps the registry of component types.
 * `CatchUp` compares what the switches call for with what has already run, and calls the hooks
 * that are due. Types enter through `Register` and are found by name or by `type_info`. Their
 * fields and handlers are learnt from a sample object at the first question.
 */
#include "engine/scene/component.h"

#include <map>
#include <typeindex>

#include "engine/base/faults.h"
#include "engine/scene/scene_tree.h"

namespace grove {
namespace {

struct Registry {
    std::map<std::type_index, ComponentType> byType;
    std::map<std::string_view, const ComponentType*> byName;
};

Registry& Types() {
    // Built on first use, because `GROVE_COMPONENT` registers from static initialisers, whose
    // order across source files is not fixed.
    static Registry registry;
    return registry;
}

}  // namespace

std::string_view Component::TypeName() const {
    return m_type->name;
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    CatchUp();
}

void Component::Remove() {
    SceneTree::Condemn(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return m_node->IsActive() ? Routines::Start(*this, std::move(routine)) : RoutineHandle();
}

void Component::RefuseIf(bool bad, std::string_view reason) {
    if (bad) throw ContentError(std::string(reason));
}

void Component::OnPhysicsStep() {
    m_idleSteps |= SceneTree::Bit(Step::Physics);
}

void Component::OnUpdate() {
    m_idleSteps |= SceneTree::Bit(Step::Update);
}

void Component::OnAnimate() {
    m_idleSteps |= SceneTree::Bit(Step::Animate);
}

void Component::OnAfterUpdate() {
    m_idleSteps |= SceneTree::Bit(Step::AfterUpdate);
}

void Component::CatchUp() {
    if (m_node->IsActive() && !std::exchange(m_created, true)) Guarded(TypeName(), [this] { OnCreate(); });
    // Worked out after `OnCreate`, so a component that disables itself there is not enabled. Both
    // flags change before their hooks run, so a nested call does not repeat a hook.
    const bool live = m_enabled && m_node->IsActive();
    if (std::exchange(m_live, live) == live) return;
    if (live) SceneTree::Enlist(*this);
    Guarded(TypeName(), [&] { live ? OnEnable() : OnDisable(); });
}

bool ComponentType::Register(const char* name, const std::type_info& type, Make make) {
    // Map entries do not move, so `byName` can keep pointers to them and views of their names.
    ComponentType& entry = Types().byType[type];
    entry.name = name;
    entry.make = make;
    return Types().byName.emplace(entry.name, &entry).second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

const ComponentType& ComponentType::Of(const std::type_info& type) {
    ComponentType& entry = Types().byType[type];
    if (entry.name.empty()) entry.name = type.name();
    return entry;
}

std::vector<std::string_view> ComponentType::Names() {
    std::vector<std::string_view> names;
    for (const auto& entry : Types().byName) names.push_back(entry.first);
    return names;
}

const Fields& ComponentType::Described() const {
    if (!described) {
        described = std::make_unique<Fields>();
        if (make) make()->Describe(*described);
    }
    return *described;
}

bool ComponentType::HasField(std::string_view field) const {
    return Described().Has(field);
}

const Fields::NamedHandler* ComponentType::FindHandler(std::string_view handler) const {
    return Described().FindHandler(handler);
}

}  // namespace grove
