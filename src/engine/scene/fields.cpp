/*
 * Carries content values into component fields, and ties names in content to nodes, components and
 * handlers. `Fields` finds a field by name and calls its stored reader, while the `ReadField`
 * overloads turn data into plain values. `FieldContext` resolves node paths and looks no higher
 * than its root. `Binding` uses it to settle on a target and a handler when content is read, so
 * that `Invoke` needs no search later.
 */
#include "engine/scene/fields.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/scene/component.h"

namespace grove {
namespace {

/// The node nearest to `context.node` that `matches`: under it, then under each ancestor in turn, breadth first.
template <class Matches>
Node* FindNearest(const FieldContext& context, const Matches& matches) {
    // `context.root` must be `context.node` or one of its ancestors, since reaching it is what
    // ends the climb.
    std::vector<Node*> queue;
    const Node* searched = nullptr;
    for (Node* scope = &context.node;; scope = scope->Parent()) {
        queue.assign(1, scope);
        for (size_t i = 0; i < queue.size(); ++i) {
            for (Node& child : queue[i]->Children()) {
                // Tested before the check against `searched`, so the scope of the previous round
                // is itself a candidate now, though its subtree is not walked again.
                if (matches(child)) return &child;
                if (&child != searched) queue.push_back(&child);
            }
        }
        // The root is nobody's child in this search, so it gets its only test here, after
        // everything below it.
        if (scope == &context.root) return matches(*scope) ? scope : nullptr;
        searched = scope;
    }
}

}  // namespace

Node& FieldContext::FindNode(std::string_view path) const {
    std::string_view rest = path;
    Node* found = &node;
    if (path.starts_with('.')) {
        while (found && rest.starts_with('.')) {
            // "../door/knob" steps up once and leaves "door/knob" for `FindChild`, while "." alone
            // stays at the node. A step above the root gives null and ends in the error below.
            if (TakeUntil(rest, '/') == "..") found = found == &root ? nullptr : found->Parent();
        }
    } else {
        const std::string_view first = TakeUntil(rest, '/');
        // The rest of the path must fit as well: for "arm/hand", a nearer "arm" without a "hand"
        // is passed over for one that has it.
        found = FindNearest(*this, [&](const Node& candidate) {
            return candidate.name == first && (rest.empty() || candidate.FindChild(rest));
        });
    }
    if (found && !rest.empty()) found = found->FindChild(rest);
    if (!found) throw ContentError(fmt::format("no node \"{}\"", path));
    return *found;
}

Component& FieldContext::FindComponent(std::string_view path, bool (*matches)(Component&)) const {
    const Node& holder = FindNode(TakeUntil(path, '#'));
    // "door#1" asks for the second matching component on "door". Without a number, `skip` is 0 and
    // the first is taken, and components of other kinds do not count.
    int skip = ParseNumber<int>(path).value_or(0);
    for (Component& component : holder.Components()) {
        if (matches(component) && skip-- == 0) return component;
    }
    throw ContentError(fmt::format("{} has no component of the kind that this field needs", holder.Path()));
}

void ReadField(bool& value, Data data, const FieldContext&) {
    value = data.AsBool();
}

void ReadField(int& value, Data data, const FieldContext&) {
    value = data.AsInt();
}

void ReadField(float& value, Data data, const FieldContext&) {
    value = data.AsFloat();
}

void ReadField(double& value, Data data, const FieldContext&) {
    value = data.AsDouble();
}

void ReadField(std::string& value, Data data, const FieldContext&) {
    value = data.AsText();
}

void ReadField(Vec2& value, Data data, const FieldContext&) {
    value = data.AsVec2();
}

void ReadField(Color& value, Data data, const FieldContext&) {
    value = data.AsColor();
}

void ReadField(Rect& value, Data data, const FieldContext&) {
    if (!data.IsList() || data.Size() != 4) throw ContentError("expected [left, bottom, right, top]");
    // The first pair is the lower left corner and the second the upper right: [0, 1, 4, 3] gives
    // (0, 1) and (4, 3).
    value = {{data.At(0).AsFloat(), data.At(1).AsFloat()}, {data.At(2).AsFloat(), data.At(3).AsFloat()}};
}

void ReadField(LayerMask& value, Data data, const FieldContext&) {
    if (data.IsText()) {
        value = data.AsText() == "*" ? LayerMask::All() : LayerMask::Of({data.AsText()});
        return;
    }
    // Cleared first, so a list replaces the default mask and does not add to it.
    value = {};
    for (size_t i = 0; i < data.Size(); ++i) value.bits |= LayerMask::Of({data.At(i).AsText()}).bits;
}

float HandlerCall::Number() const {
    // An argument written in content outranks the value that the sender passes. "true" gives 1,
    // "0.5" gives 0.5, and text that is no number, "false" included, gives 0.
    if (argument.empty()) return value;
    return argument == "true" ? 1 : ParseNumber<float>(argument).value_or(0);
}

bool Fields::Has(std::string_view name) const {
    return std::ranges::find(m_fields, name, &Field::name) != m_fields.end();
}

const Fields::NamedHandler* Fields::FindHandler(std::string_view name) const {
    const auto found = std::ranges::find(m_handlers, name, &NamedHandler::name);
    return found == m_handlers.end() ? nullptr : &*found;
}

void Fields::Set(std::string_view name, Data data, const FieldContext& context) {
    const auto field = std::ranges::find(m_fields, name, &Field::name);
    if (field == m_fields.end()) throw ContentError(fmt::format("unknown field \"{}\"", name));
    try {
        field->read(field->value, data, context);
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", name, error.what()));
    }
    // Reached only when the read succeeded. An empty value leaves the field not given, so it does
    // not satisfy `CheckRequired`.
    field->given = static_cast<bool>(data);
}

void Fields::SetAll(Data record, const FieldContext& context) {
    record.ExpectRecord();
    for (size_t i = 0; i < record.Size(); ++i) Set(record.KeyAt(i), record.At(i), context);
    // Comes after the whole record, so the order of its members does not matter.
    CheckRequired();
}

void Fields::CheckRequired() const {
    for (const Field& field : m_fields) {
        if (field.required && !field.given) throw ContentError(fmt::format("{} is required", field.name));
    }
}

void Fields::CopyFrom(const Fields& original, const CopyMap& map) const {
    // Fields are paired by position, so both sides must have been described by the same type in
    // the same order. Otherwise a copier would meet a value of another type.
    for (size_t i = 0; i < m_fields.size(); ++i) m_fields[i].copy(m_fields[i].value, original.m_fields[i].value, map);
}

void Binding::Invoke(Component& sender, float value) const {
    // `m_target` decides whether the binding is set. `m_handler` means nothing without it.
    if (m_target) m_handler->call(*m_target, {sender, value, m_argument});
}

void Binding::Read(Data data, const FieldContext& context) {
    *this = {};
    if (!data) return;
    std::string_view text = data.AsText();
    // "Door:Open(3)" splits into the name "Door:Open" and the argument "3", and the colon then
    // parts the node from the handler. Without brackets the argument is empty.
    std::string_view name = TakeUntil(text, '(');
    m_argument = TakeUntil(text, ')');
    if (name.find(':') != std::string_view::npos) {
        const Node& named = context.FindNode(TakeUntil(name, ':'));
        BindTo(named, name);
    } else {
        // The nearest declaration wins on the way from this node up to the root. Only if none is
        // found there is the whole tree searched, and then the handler must be unique.
        const Node* above = &context.node;
        while (!BindTo(*above, name) && above != &context.root) above = above->Parent();
        if (!m_target) BindToOnly(context.root, name);
    }
    if (!m_target) throw ContentError(fmt::format("no component declares the handler \"{}\"", name));
}

bool Binding::BindTo(const Node& node, std::string_view name) {
    for (Component& component : node.Components()) {
        // A failed search leaves `m_handler` null and `m_target` as it was, which is why `Read`
        // clears the binding beforehand.
        m_handler = component.m_type->FindHandler(name);
        if (!m_handler) continue;
        m_target = component;
        return true;
    }
    return false;
}

void Binding::BindToOnly(const Node& root, std::string_view name) {
    root.ForEach<Component>([&](Component& component) {
        const Fields::NamedHandler* handler = component.m_type->FindHandler(name);
        if (!handler) return;
        // The search goes on after the first find, so that a second component with the same
        // handler is reported and the choice does not hang on tree order.
        if (m_target) {
            throw ContentError(fmt::format("both {} and {} declare the handler \"{}\": name the node",
                                           m_target->GetNode().Path(), component.GetNode().Path(), name));
        }
        m_target = component;
        m_handler = handler;
    });
}

void Binding::Copy(const Binding& original, const CopyMap& map) {
    *this = original;
    // Plain assignment leaves the target on the original's component, so it goes through the map.
    // The handler can stay, as it belongs to the type's description and not to one component.
    CopyField(m_target, original.m_target, map);
}

}  // namespace grove
