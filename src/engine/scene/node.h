#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace grove {

class Component;
struct ComponentType;

/// Visits a list of owned items by index, so it may grow or shrink on the way.
template <class T>
class Walk {
public:
    explicit Walk(const std::vector<std::unique_ptr<T>>& items) : m_items(&items) {}

    struct End {};
    Walk begin() const { return *this; }
    End end() const { return {}; }
    bool operator!=(End) const { return m_index < m_items->size(); }
    void operator++() { ++m_index; }
    T& operator*() const { return *(*m_items)[m_index]; }

private:
    const std::vector<std::unique_ptr<T>>* m_items;
    size_t m_index = 0;
};

/// A named place in the scene's tree, which holds components. Raw pointers to nodes and components stay good
/// until the end of the frame.
class Node final : public Object {
public:
    /// An empty, active node. Without a parent it stands at the top of the current scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    std::string name;
    std::string tag;

    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    /// "scene/hud/coins", for messages.
    std::string Path() const;

    /// Its own switch.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// Its own switch and those of all its ancestors.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);

    /// Removes it, and all under it, at the end of the frame in which `delay` scaled seconds have passed.
    void Destroy(float delay = 0);
    /// True from an undelayed `Destroy` on.
    bool IsDoomed() const { return m_doomed; }
    /// Moves it to the top of the tree, where scene changes leave it alone.
    void KeepAcrossScenes();

    Node* Parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }
    /// It becomes the last child. `keepWorld` keeps its place, angle and scale in the world.
    void SetParent(Node* parent, bool keepWorld = true);
    /// True for the node itself too.
    bool IsUnder(const Node& ancestor) const;
    Walk<Node> Children() const { return Walk<Node>(m_children); }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& Child(int index) const { return *m_children.at(static_cast<size_t>(index)); }
    /// By name, or by a path such as "panel/title".
    Node* FindChild(std::string_view path) const;
    void DestroyChildren();
    int SiblingIndex() const;
    /// Clamped to the number of siblings.
    void SetSiblingIndex(int index);

    Vec2 LocalPosition() const { return m_position; }
    void SetLocalPosition(Vec2 position);
    /// Degrees counter-clockwise, not wrapped.
    float LocalAngle() const { return m_angle; }
    void SetLocalAngle(float degrees);
    Vec2 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    /// Depth. Among things of one sorting order the smaller z is nearer.
    float LocalZ() const { return m_z; }
    void SetLocalZ(float z) { m_z = z; }
    /// Degrees about the vertical axis, as when a card flips: it narrows the node, and past 90 mirrors it.
    float TurnY() const { return m_turnY; }
    void SetTurnY(float degrees);

    /// From its own space to the world.
    const Transform& World() const {
        if (m_dirty) Refresh();
        return m_world;
    }
    Vec2 Position() const { return World().origin; }
    void SetPosition(Vec2 position);
    float Angle() const;
    void SetAngle(float degrees);
    /// The product of the scales down to here; negative when mirrored.
    Vec2 Scale() const;
    float Z() const { return m_z + (m_parent ? m_parent->Z() : 0); }
    Vec2 Right() const { return Vec2{1, 0}.Rotated(Angle()); }
    Vec2 Up() const { return Right().Perpendicular(); }
    Vec2 ToWorld(Vec2 local) const { return World().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return World().Inverse().Point(world); }

    /// Shifts and turns the picture of it and of all under it, in world terms, without moving anything.
    void SetDrawOffset(Vec2 offset, float degrees = 0);
    /// `World()` with the draw offsets of it and its ancestors.
    Transform DrawTransform() const;

    Walk<Component> Components() const { return Walk<Component>(m_components); }
    /// On an active node the component's creation step runs at once.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// On it or its nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }
    /// On it or under it, depth first, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < m_children.size(); ++i) found = m_children[i]->GetInChildren<T>();
        return found;
    }
    /// Calls `visit` for each `T` on it or under it, parents first, active or not.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        for (size_t i = 0; i < m_components.size(); ++i) {
            if (T* found = dynamic_cast<T*>(m_components[i].get())) visit(*found);
        }
        for (Node& child : Children()) child.ForEach<T>(visit);
    }

private:
    friend class SceneTree;
    friend class TreeBuilder;

    Node() = default;
    /// A node that stays asleep until `UpdateActive`, so that a whole subtree can be put together first.
    static Node& CreateAsleep(std::string name, Node* parent);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void UpdateActive();
    void SpreadActive(std::vector<Component*>& touched);
    void MarkMoved();
    void Refresh() const;

    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    float m_angle = 0;
    float m_z = 0;
    float m_turnY = 0;
    Vec2 m_drawOffset;
    float m_drawTurn = 0;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_asleep = false;
    bool m_doomed = false;
    bool m_kept = false;

    mutable bool m_dirty = true;
    mutable Transform m_world;
    mutable Vec2 m_worldScale{1, 1};
    mutable float m_worldAngle = 0;
};

}  // namespace grove
