/*
 * Keeps a tree in which parents own their children, and carries activity and world poses down it.
 * Activity is pushed: a switch first updates the flags of the whole subtree, then lets the
 * affected components catch up. Poses are pulled: a move marks the subtree dirty and notifies its
 * components, and the next read computes the matrix from the parent's. Changing parent goes
 * through both paths.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_tree.h"

namespace grove {
namespace {

bool IsMirrored(Vec2 scale) {
    // Two negative scales make a half turn, not a mirror: {-1, 1} is mirrored, {-1, -1} is not.
    return (scale.x < 0) != (scale.y < 0);
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
    Node& node = CreateAsleep(std::move(name), parent);
    node.m_asleep = false;
    node.UpdateActive();
    return node;
}

Node& Node::CreateAsleep(std::string name, Node* parent) {
    if (!parent) parent = &SceneTree::Top();
    Node& node = *parent->m_children.emplace_back(new Node);
    node.name = std::move(name);
    node.m_parent = parent;
    node.m_asleep = true;
    return node;
}

// Defined here because the header only declares `Component`, and deleting the owned components
// needs the full type.
Node::~Node() = default;

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

void Node::SetLayer(int layer) {
    m_layer = layer;
    for (Component& component : Components()) component.OnMoved();
}

void Node::SetActive(bool active) {
    m_activeSelf = active;
    UpdateActive();
}

void Node::UpdateActive() {
    std::vector<Component*> touched;
    SpreadActive(touched);
    // Bodies, colliders and rigs are in place before the first line of game code runs.
    for (Component* component : touched) {
        // On waking, the early components go first; on going inactive, the others do, so the early
        // ones are still in place while those shut down.
        if (component->WakesEarly() == m_active) component->CatchUp();
    }
    for (Component* component : touched) component->CatchUp();
}

void Node::SpreadActive(std::vector<Component*>& touched) {
    const bool active = m_activeSelf && !m_asleep && m_parent->m_active;
    // An unchanged node ends the walk, since nothing below it can change through it. A child
    // switched off itself stays inactive when its parent wakes.
    if (active == m_active) return;
    m_active = active;
    for (Component& component : Components()) {
        if (!active) component.StopAllRoutines();
        touched.push_back(&component);
    }
    for (Node& child : Children()) child.SpreadActive(touched);
}

void Node::Destroy(float delay) {
    if (m_doomed) return;
    // A delayed call leaves the node undoomed, so a later immediate one still gets through.
    m_doomed = delay <= 0;
    SceneTree::Condemn(*this, delay);
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr);
    m_kept = true;
}

void Node::SetParent(Node* parent, bool keepWorld) {
    if (!parent) parent = &SceneTree::Top();
    if (parent == m_parent) return;
    if (parent->IsUnder(*this)) throw std::logic_error(Path() + " cannot go under itself");

    const Vec2 position = Position();
    const float angle = Angle();
    // Leaves out the node's own `m_turnY`, which `Refresh` applies again; with `Scale()` a turned
    // node would be narrowed twice.
    const Vec2 scale = m_scale * m_parent->Scale();
    // `Detach` finds the node through the old `m_parent`, so that changes only afterwards.
    parent->m_children.push_back(Detach());
    m_parent = parent;
    MarkMoved();
    if (keepWorld) {
        const Vec2 outer = parent->Scale();
        // A local scale of 2 under 3 is 6 in the world, and under a new parent of 2 becomes 3. A
        // parent with a zero scale cannot be divided out, so the local scale stays.
        if (outer.x != 0 && outer.y != 0) m_scale = {scale.x / outer.x, scale.y / outer.y};
        SetAngle(angle);
        SetPosition(position);
    }
    UpdateActive();
    ForEach<Component>([](Component& component) { component.OnReparent(); });
}

// Leaves `m_parent` as it was. The caller must put the result back into a list, or the node is
// deleted with all under it.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

Node* Node::FindChild(std::string_view path) const {
    const std::string_view first = TakeUntil(path, '/');
    for (Node& child : Children()) {
        // Only the first child of that name is searched; a later sibling of the same name is not
        // tried.
        if (child.name == first) return path.empty() ? &child : child.FindChild(path);
    }
    return nullptr;
}

void Node::DestroyChildren() {
    for (Node& child : Children()) child.Destroy();
}

int Node::SiblingIndex() const {
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = m_parent->m_children;
    // The node is already out of the list, so with four siblings in all, index 9 is clamped to 3,
    // the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), std::move(self));
}

void Node::SetLocalPosition(Vec2 position) {
    if (std::exchange(m_position, position) != position) MarkMoved();
}

void Node::SetLocalAngle(float degrees) {
    if (std::exchange(m_angle, degrees) != degrees) MarkMoved();
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(m_scale, scale) != scale) MarkMoved();
}

void Node::SetTurnY(float degrees) {
    if (std::exchange(m_turnY, degrees) != degrees) MarkMoved();
}

void Node::SetPosition(Vec2 position) {
    // A parent flattened to zero scale has no inverse, so the call then does nothing.
    if (m_parent->World().Determinant() != 0) SetLocalPosition(m_parent->ToLocal(position));
}

float Node::Angle() const {
    World();
    return m_worldAngle;
}

void Node::SetAngle(float degrees) {
    const float turn = degrees - m_parent->Angle();
    // Mirroring reverses local turns. Under a mirrored parent at 30, asking for 50 stores -20, and
    // `Refresh` gets 30 + 20 = 50.
    SetLocalAngle(IsMirrored(m_parent->Scale()) ? -turn : turn);
}

Vec2 Node::Scale() const {
    World();
    return m_worldScale;
}

void Node::MarkMoved() {
    // Below a dirty node everything is dirty already.
    if (std::exchange(m_dirty, true)) return;
    for (Component& component : Components()) component.OnMoved();
    for (Node& child : Children()) child.MarkMoved();
}

void Node::Refresh() const {
    m_dirty = false;
    if (!m_parent) return;
    const Vec2 scale{m_turnY == 0 ? m_scale.x : m_scale.x * std::cos(Radians(m_turnY)), m_scale.y};
    // `World()` refreshes the parent first, so its cached scale and angle can be read directly
    // below. A `m_turnY` of 60 halves the width.
    m_world = m_parent->World() * Transform::From(m_position, m_angle, scale);
    m_worldScale = m_parent->m_worldScale * scale;
    m_worldAngle = m_parent->m_worldAngle + (IsMirrored(m_parent->m_worldScale) ? -m_angle : m_angle);
}

void Node::SetDrawOffset(Vec2 offset, float degrees) {
    m_drawOffset = offset;
    m_drawTurn = degrees;
}

Transform Node::DrawTransform() const {
    Transform drawn = World();
    for (const Node* node = this; node; node = node->m_parent) {
        if (node->m_drawTurn != 0) {
            // Turns the picture about this node's real position, then shifts it. A node at (1, 0)
            // under a parent at the origin with a draw turn of 90 is drawn at (0, 1).
            drawn.origin -= node->Position();
            drawn = Transform::From(node->Position(), node->m_drawTurn) * drawn;
        }
        drawn.origin += node->m_drawOffset;
    }
    return drawn;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *m_components.emplace_back(std::move(component));
    added.m_node = this;
    if (!added.m_type) added.m_type = &ComponentType::Of(typeid(added));
    // Node and type must be set by now, as this can run the creation step. The component is on the
    // heap, so `added` holds even if that step attaches more.
    added.CatchUp();
    return added;
}

}  // namespace grove
