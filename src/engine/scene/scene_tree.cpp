/*
 * Drives component callbacks and carries out deferred destruction. A component that goes live
 * waits in a start queue; StartNewComponents moves it into the per-step lists and calls its
 * OnStart, and Run then walks the list of one step. Condemn only queues, and DestroyCondemned
 * later does the work, first for components and then for nodes. The queues and lists are global
 * and hold Refs, so an entry may outlast what it names.
 */
#include "engine/scene/scene_tree.h"

#include <array>

#include "engine/base/faults.h"
#include "engine/scene/component.h"

namespace grove {
namespace {

constexpr std::array STEPS{Step::Physics, Step::Update, Step::Animate, Step::AfterUpdate};

struct CondemnedNode {
    Ref<Node> node;
    // On scaled time, so a delayed destruction also waits while the time scale is 0.
    double due;
};

std::vector<Ref<Component>> g_starting;
std::array<std::vector<Ref<Component>>, STEPS.size()> g_stepping;
std::vector<CondemnedNode> g_condemnedNodes;
std::vector<Ref<Component>> g_condemnedComponents;

/// A snapshot, for callbacks that may rearrange the tree.
std::vector<Component*> ComponentsUnder(const Node& node) {
    std::vector<Component*> all;
    node.ForEach<Component>([&](Component& component) { all.push_back(&component); });
    return all;
}

}  // namespace

Node& SceneTree::Top() {
    // Never destroyed: at exit the registries that components would leave are already gone.
    static union Storage {
        // A union does not destroy its members by itself, so the empty destructor below is what
        // keeps the node alive.
        Storage() : top() { top.m_active = true; }
        ~Storage() {}
        Node top;
    } storage;
    return storage.top;
}

void SceneTree::Enlist(Component& component) {
    if (component.m_started) {
        List(component);
    } else {
        g_starting.emplace_back(component);
    }
}

void SceneTree::List(Component& component) {
    for (const Step step : STEPS) {
        // The listed bit prevents a double entry when a component is switched off and on again
        // between two runs of a step.
        if ((component.m_idleSteps | component.m_listedSteps) & Bit(step)) continue;
        component.m_listedSteps |= Bit(step);
        g_stepping[static_cast<size_t>(step)].emplace_back(component);
    }
}

void SceneTree::StartNewComponents() {
    // OnStart may bring more components to life. They land in the emptied queue and form the next
    // batch, after the whole present one, whatever their StartOrder.
    while (!g_starting.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(g_starting, {});
        // Has to precede the sort, which dereferences every entry.
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& component) { return component->StartOrder(); });
        for (Component* component : batch) {
            // A component that is no longer live keeps m_started false, so it can be enlisted
            // again later. The exchange makes one that was queued twice start once.
            if (!component->m_live || std::exchange(component->m_started, true)) continue;
            List(*component);
            Guarded(component->TypeName(), [&] { component->OnStart(); });
        }
    }
}

void SceneTree::Run(Step step) {
    // Indexed by the value of the enum, so the order must match Step.
    constexpr std::array METHODS{&Component::OnPhysicsStep, &Component::OnUpdate, &Component::OnAnimate,
                                 &Component::OnAfterUpdate};
    const auto method = METHODS[static_cast<size_t>(step)];
    auto& list = g_stepping[static_cast<size_t>(step)];
    // Components listed by a callback land behind this count and get their first call in the next
    // run. Access is by index because such an addition may reallocate the list.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component) continue;
        if (component->m_live) Guarded(component->TypeName(), [&] { (component->*method)(); });
        // Tested again because the callback may have changed it. Survivors close up in order: if B
        // of A, B, C drops out, C moves to index 1, kept ends at 2, and the erase removes index 2
        // but not what was appended behind it.
        if (component->m_live && !(component->m_idleSteps & Bit(step))) {
            list[kept++] = list[i];
        } else {
            // Without this, List would take the component for listed and never add it again.
            component->m_listedSteps &= static_cast<unsigned char>(~Bit(step));
        }
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

void SceneTree::TellPause(bool paused) {
    for (Component* component : ComponentsUnder(Top())) {
        if (component->GetNode().IsActive()) Guarded(component->TypeName(), [&] { component->OnAppPause(paused); });
    }
}

void SceneTree::TellQuit() {
    for (Component* component : ComponentsUnder(Top())) {
        if (component->GetNode().IsActive()) Guarded(component->TypeName(), [&] { component->OnAppQuit(); });
    }
}

void SceneTree::Condemn(Node& node, float delay) {
    g_condemnedNodes.push_back({node, Time::Now() + delay});
}

void SceneTree::Condemn(Component& component) {
    g_condemnedComponents.emplace_back(component);
}

void SceneTree::CondemnScene(bool keptNodesToo) {
    // Only direct children of the top are looked at, so m_kept has no effect here on a deeper
    // node.
    for (Node& node : Top().Children()) {
        if (keptNodesToo || !node.m_kept) node.Destroy();
    }
}

void SceneTree::Retire(Component& component) {
    component.SetEnabled(false);
    // The exchange limits OnDestroy to one call, and to components that were created.
    if (std::exchange(component.m_created, false)) Guarded(component.TypeName(), [&] { component.OnDestroy(); });
}

void SceneTree::DestroyCondemned() {
    // Each destruction may condemn more, so both lists are walked by index.
    for (size_t i = 0; i < g_condemnedComponents.size(); ++i) {
        Component* component = g_condemnedComponents[i];
        if (!component) continue;
        Retire(*component);
        // The node owns its components, so this frees the object; it must come after Retire.
        std::erase_if(component->m_node->m_components, [&](const auto& owned) { return owned.get() == component; });
    }
    g_condemnedComponents.clear();
    for (size_t i = 0; i < g_condemnedNodes.size(); ++i) {
        // A copy, because OnDestroy may condemn another node and reallocate the list.
        const CondemnedNode entry = g_condemnedNodes[i];
        if (entry.node && entry.due <= Time::Now()) DestroyNow(*entry.node);
    }
    std::erase_if(g_condemnedNodes, [](const CondemnedNode& entry) { return !entry.node; });
}

void SceneTree::DestroyNow(Node& node) {
    node.m_doomed = true;
    node.m_asleep = true;
    node.UpdateActive();
    for (Component* component : ComponentsUnder(node)) {
        // An earlier destruction step may have moved a rider to safety.
        if (component->m_node->IsUnder(node)) Retire(*component);
    }
    // Comes last, so that OnDestroy still finds the node in its place in the tree.
    node.Detach();
}

}  // namespace grove
