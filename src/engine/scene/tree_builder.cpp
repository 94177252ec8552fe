/*
 * Builds node trees from blueprints or by copying live ones, and wakes them when complete. Build
 * creates all nodes and components first, then fills fields, runs the caller's prepare and calls
 * OnBuild; Copy likewise makes the whole shape before it transfers fields. The Instantiate
 * functions add Wake, whereas Library::Verify builds a tree, checks it and destroys it still
 * asleep.
 */
#include <fmt/format.h>

#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_tree.h"

namespace grove {

/// Puts a subtree together while it sleeps, and wakes it only when all its fields and references are in place.
class TreeBuilder {
public:
    using Prepare = std::function<void(Node&)>;

    static Node& Build(Prefab prefab, Node* parent, const Prepare& prepare, bool verify) {
        const Blueprint& plan = prefab.Plan();
        Node& root = Node::CreateAsleep(std::string(plan.name), parent);
        TreeBuilder builder;
        try {
            builder.Shape(root, plan);
            // Runs only after Shape has finished, so a field may refer to any node or component of
            // the tree, including one later in the plan.
            builder.ForEachPart(
                [&](Component& component, const Blueprint::Part& part) { Fill(component, part, root); });
            // After the fields, so the caller can override the blueprint's values, and before
            // OnBuild, which sees the result.
            if (prepare) prepare(root);
            builder.ForEachPart([](Component& component, const Blueprint::Part&) { component.OnBuild(); });
            if (verify) builder.ForEachPart([](Component& component, const Blueprint::Part&) { component.Verify(); });
        } catch (const ContentError& error) {
            // The root may already hang under its parent, so a half-built tree must be removed
            // before the error travels on.
            SceneTree::DestroyNow(root);
            throw ContentError(fmt::format("{}: {}", prefab.File(), error.what()));
        }
        return root;
    }

    static Node& Copy(const Node& original, Node* parent, const Prepare& prepare) {
        // Maps each original node and component to its twin. It is complete before the first
        // CopyFrom, so the order of the pairs does not matter for references within the tree.
        CopyMap map;
        std::vector<std::pair<Component*, Component*>> pairs;
        // Made at the top first: the parent may be the original itself.
        Node& root = CopyShape(original, nullptr, map, pairs);
        for (const auto& [source, copy] : pairs) {
            Fields from;
            Fields to;
            source->Describe(from);
            copy->Describe(to);
            to.CopyFrom(from, map);
        }
        root.SetParent(parent, false);
        if (prepare) prepare(root);
        return root;
    }

    static Node& Wake(Node& root) {
        // Only the root carries the flag, so clearing this one wakes the whole tree.
        root.m_asleep = false;
        root.UpdateActive();
        return root;
    }

private:
    void Shape(Node& node, const Blueprint& plan) {
        node.tag = plan.tag;
        node.m_layer = plan.layer.empty() ? 0 : Layers::Index(plan.layer);
        node.m_activeSelf = plan.active;
        node.m_position = plan.position;
        node.m_scale = plan.scale;
        node.m_angle = plan.angle;
        node.m_z = plan.z;
        // Going through children before the node's own parts is what gives m_parts its order, so a
        // child's OnBuild runs before its parent's.
        for (const Blueprint& childPlan : plan.children) {
            Node& child = Node::CreateAsleep(std::string(childPlan.name), &node);
            // The sleeping root already holds the subtree back. A flag left here would outlast
            // Wake, which clears only the root's.
            child.m_asleep = false;
            Shape(child, childPlan);
        }
        for (const Blueprint::Part& part : plan.parts) {
            // Keeps a pointer into the plan, which must therefore outlive the builder.
            m_parts.emplace_back(&Attach(node, *part.type, part.enabled), &part);
        }
    }

    static Component& Attach(Node& node, const ComponentType& type, bool enabled) {
        if (!type.make) throw ContentError(fmt::format("{} is not registered, so it cannot be copied", type.name));
        std::unique_ptr<Component> component = type.make();
        // Set before the node takes the component over. CopyShape later reads the type to make a
        // twin.
        component->m_type = &type;
        component->m_enabled = enabled;
        return node.Attach(std::move(component));
    }

    template <class Visit>
    void ForEachPart(const Visit& visit) const {
        for (const auto& [component, part] : m_parts) {
            try {
                visit(*component, *part);
            } catch (const ContentError& error) {
                // Adds the node's path and the component's type; Build then puts the file in
                // front, giving "file: path: type: message".
                throw ContentError(
                    fmt::format("{}: {}: {}", component->GetNode().Path(), component->TypeName(), error.what()));
            }
        }
    }

    static void Fill(Component& component, const Blueprint::Part& part, Node& root) {
        Fields fields;
        component.Describe(fields);
        for (const auto& [name, value] : part.fields) fields.Set(name, value, {component.GetNode(), root});
        // Must follow the loop, since only then is it known which fields the plan has set.
        fields.CheckRequired();
    }

    static Node& CopyShape(const Node& original, Node* parent, CopyMap& map,
                           std::vector<std::pair<Component*, Component*>>& pairs) {
        Node& copy = Node::CreateAsleep(original.name, parent);
        // Only the root of the copy has no parent here, so it alone sleeps.
        copy.m_asleep = !parent;
        copy.tag = original.tag;
        copy.m_layer = original.m_layer;
        copy.m_activeSelf = original.m_activeSelf;
        copy.m_position = original.m_position;
        copy.m_scale = original.m_scale;
        copy.m_angle = original.m_angle;
        copy.m_z = original.m_z;
        copy.m_turnY = original.m_turnY;
        map[&original] = &copy;
        for (Component& component : original.Components()) {
            Component& twin = Attach(copy, *component.m_type, component.m_enabled);
            map[&component] = &twin;
            pairs.emplace_back(&component, &twin);
        }
        for (const Node& child : original.Children()) CopyShape(child, &copy, map, pairs);
        return copy;
    }

    /// Children before parents.
    std::vector<std::pair<Component*, const Blueprint::Part*>> m_parts;
};

void Library::Verify(Prefab prefab, const std::function<void(const Node&)>& inspect) {
    // A fragment is not built on its own, so it passes unchecked here.
    if (prefab.Plan().fragment) return;
    Node& root = TreeBuilder::Build(prefab, nullptr, {}, true);
    // Removes the tree on leaving the scope, also when inspect throws. Immediate destruction is
    // allowed because the tree never woke.
    const std::unique_ptr<Node, void (*)(Node*)> remover(&root, [](Node* node) { SceneTree::DestroyNow(*node); });
    if (inspect) inspect(root);
}

Node& Instantiate(Prefab prefab, Node* parent, const std::function<void(Node&)>& prepare) {
    return TreeBuilder::Wake(TreeBuilder::Build(prefab, parent, prepare, false));
}

Node& Instantiate(Prefab prefab, Vec2 position, Node* parent) {
    // Set through prepare, so the node has its parent and its position before any component wakes.
    return Instantiate(prefab, parent, [position](Node& node) { node.SetPosition(position); });
}

Node& Instantiate(const Node& original, Node* parent, const std::function<void(Node&)>& prepare) {
    return TreeBuilder::Wake(TreeBuilder::Copy(original, parent, prepare));
}

Node& Instantiate(const Node& original, Vec2 position, Node* parent) {
    return Instantiate(original, parent, [position](Node& node) { node.SetPosition(position); });
}

}  // namespace grove
