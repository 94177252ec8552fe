#pragma once

#include "engine/base/event.h"
#include "engine/scene/fields.h"
#include "engine/scene/library.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace grove {

class Collider;
struct Collision;

/// A piece of behaviour on a node. Register each kind with `GROVE_COMPONENT(Name)` in its source file.
class Component : public Object {
public:
    Node& GetNode() const { return *m_node; }
    const std::string& Tag() const { return m_node->tag; }
    Vec2 Position() const { return m_node->Position(); }
    /// Another component of the same node.
    template <class T>
    T* Get() const {
        return m_node->Get<T>();
    }
    std::string_view TypeName() const;

    /// Its own switch.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active node.
    bool IsLive() const { return m_live; }
    /// Takes this one component off its node at the end of the frame.
    void Remove();

    /// Runs `routine` up to its first wait. It stops when the node is deactivated, and on an inactive node it never
    /// starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_routineEpoch; }

    /// Declares the fields that designers set and the handlers that buttons call. Does nothing else.
    virtual void Describe(Fields&) {}

    // Contacts, after the physics step. They reach the collider's node and its body's node.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    /// Once, when built from content and before anything is active: lay the object out from its fields, and
    /// `Refuse` values that cannot work. Children are built before parents. A copy is not built again.
    virtual void OnBuild() {}
    /// Only when content is packed, after `OnBuild`: checks that cost too much to repeat at every load.
    virtual void Verify() {}
    /// Throws `ContentError` when `bad` holds.
    static void RefuseIf(bool bad, std::string_view reason);

    /// When the node first becomes active, enabled or not. Parents first.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame or physics step.
    virtual void OnStart() {}
    // An override of these four must not call the default, which takes the component off that step's list.
    virtual void OnPhysicsStep();
    virtual void OnUpdate();
    /// After routines and tweens. For rigs and particles.
    virtual void OnAnimate();
    virtual void OnAfterUpdate();
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}
    /// The node or one of its ancestors has a new parent.
    virtual void OnReparent() {}
    /// The node's place in the world has changed since `World()` was last read, or its layer has. Called in the
    /// middle of the change: only make a note of it.
    virtual void OnMoved() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    /// Among components that start together the lower order starts, and from then on steps, first.
    virtual int StartOrder() const { return 0; }
    /// Engine parts that game code expects to find ready are created and enabled before the rest of their subtree.
    virtual bool WakesEarly() const { return false; }

private:
    friend class Node;
    friend class RunningRoutine;
    friend class SceneTree;
    friend class TreeBuilder;
    friend class Binding;

    /// Runs whichever of the creation, enable and disable steps the switches now call for.
    void CatchUp();

    Node* m_node = nullptr;
    const ComponentType* m_type = nullptr;
    unsigned m_routineEpoch = 0;
    unsigned char m_idleSteps = 0;    ///< One bit for each `Step` that it does not override.
    unsigned char m_listedSteps = 0;  ///< One bit for each `Step` whose list it is on.
    bool m_enabled = true;
    bool m_created = false;
    bool m_live = false;
    bool m_started = false;
};

/// A kind of component, as content names it.
struct ComponentType {
    using Make = std::unique_ptr<Component> (*)();

    static bool Register(const char* name, const std::type_info& type, Make make);
    static const ComponentType* Find(std::string_view name);
    /// A kind that was never registered gets an entry that cannot `make`.
    static const ComponentType& Of(const std::type_info& type);
    static std::vector<std::string_view> Names();

    bool HasField(std::string_view field) const;
    const Fields::NamedHandler* FindHandler(std::string_view handler) const;

    std::string name;
    Make make = nullptr;
    mutable std::unique_ptr<Fields> described;  ///< Of a sample long gone: only the names and handlers are good.

private:
    const Fields& Described() const;
};

}  // namespace grove

#define GROVE_COMPONENT(Type)                                                                   \
    [[maybe_unused]] static const bool IS_REGISTERED_##Type = ::grove::ComponentType::Register( \
        #Type, typeid(Type), []() -> std::unique_ptr<::grove::Component> { return std::make_unique<Type>(); })
