#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/enum.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace grove {

class Fields;

/// Where a field is being read, for the references in it.
struct FieldContext {
    Node& node;  ///< The component's own node.
    Node& root;  ///< Of the tree being built; names are not looked for outside it.

    /// The node that `path` names. Throws `ContentError`.
    Node& FindNode(std::string_view path) const;
    /// The component that `matches` on the node that `path` names; "path#1" is the second. Throws `ContentError`.
    Component& FindComponent(std::string_view path, bool (*matches)(Component&)) const;
};

/// From each node and component of a subtree to its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

// A type can be a field when a `ReadField` overload for it is in its own namespace. Copying assigns it, unless it
// holds references and overloads `CopyField` too.

void ReadField(bool& value, Data data, const FieldContext&);
void ReadField(int& value, Data data, const FieldContext&);
void ReadField(float& value, Data data, const FieldContext&);
void ReadField(double& value, Data data, const FieldContext&);
void ReadField(std::string& value, Data data, const FieldContext&);
void ReadField(Vec2& value, Data data, const FieldContext&);
void ReadField(Color& value, Data data, const FieldContext&);
/// [left, bottom, right, top].
void ReadField(Rect& value, Data data, const FieldContext&);
void ReadField(LayerMask& value, Data data, const FieldContext&);

template <class Enum>
requires std::is_enum_v<Enum>
void ReadField(Enum& value, Data data, const FieldContext&) {
    value = static_cast<Enum>(EnumNames(value).Parse(data.AsText()));
}

template <class T>
void ReadField(Ref<T>& value, Data data, const FieldContext& context) {
    if (!data) {
        value = nullptr;
    } else if constexpr (std::is_same_v<T, Node>) {
        value = context.FindNode(data.AsText());
    } else {
        const auto matches = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
        value = static_cast<T&>(context.FindComponent(data.AsText(), matches));
    }
}

/// A plain struct with its own `Describe`.
template <class T>
concept FieldRecord = requires(T record, Fields& fields) {
    record.Describe(fields);
};

template <FieldRecord T>
void ReadField(T& value, Data data, const FieldContext& context);

template <class T>
void ReadField(std::vector<T>& list, Data data, const FieldContext& context) {
    data.ExpectList();
    list.assign(data.Size(), T{});
    for (size_t i = 0; i < list.size(); ++i) ReadField(list[i], data.At(i), context);
}

template <class T>
void CopyField(T& copy, const T& original, const CopyMap& map);

template <class T>
void CopyField(Ref<T>& copy, const Ref<T>& original, const CopyMap& map) {
    const auto inside = map.find(original.Get());
    copy = inside == map.end() ? original.Get() : static_cast<T*>(inside->second);
}

template <class T>
void CopyField(std::vector<T>& copy, const std::vector<T>& original, const CopyMap& map) {
    copy.resize(original.size());
    for (size_t i = 0; i < copy.size(); ++i) CopyField(copy[i], original[i], map);
}

/// What a button, toggle or slider hands to its handler.
struct HandlerCall {
    Component& sender;
    float value;                ///< A toggle's state or a slider's value.
    std::string_view argument;  ///< What stands in brackets in "SelectOnclick(2)".

    /// The argument if there is one, else the value.
    float Number() const;
};

/// What a component shows to content.
class Fields {
public:
    struct NamedHandler {
        std::string_view name;
        std::function<void(Component&, const HandlerCall&)> call;
    };

    /// The member's initial value is the field's default.
    template <class T>
    void Add(std::string_view name, T& value) {
        m_fields.push_back({name, static_cast<void*>(&value), &Read<T>, &Copy<T>, false});
    }
    /// A field that content must set.
    template <class T>
    void Require(std::string_view name, T& value) {
        Add(name, value);
        m_fields.back().required = true;
    }

    template <class T>
    void Handler(std::string_view name, void (T::*method)()) {
        m_handlers.push_back(
            {name, [method](Component& self, const HandlerCall&) { (static_cast<T&>(self).*method)(); }});
    }
    /// The parameter is a number, bool, enum or text from the binding or the sender's value, or a reference to the
    /// sender itself (`Toggle&`).
    template <class T, class Parameter>
    void Handler(std::string_view name, void (T::*method)(Parameter)) {
        m_handlers.push_back({name, [method](Component& self, const HandlerCall& call) {
                                  (static_cast<T&>(self).*method)(Argument<std::remove_cvref_t<Parameter>>(call));
                              }});
    }

    // For the engine.
    bool Has(std::string_view name) const;
    const NamedHandler* FindHandler(std::string_view name) const;
    void Set(std::string_view name, Data data, const FieldContext& context);
    void SetAll(Data record, const FieldContext& context);
    void CheckRequired() const;
    void CopyFrom(const Fields& original, const CopyMap& map) const;

private:
    struct Field {
        std::string_view name;
        void* value;
        void (*read)(void*, Data, const FieldContext&);
        void (*copy)(void*, const void*, const CopyMap&);
        bool required;
        bool given = false;
    };

    template <class T>
    static void Read(void* value, Data data, const FieldContext& context) {
        ReadField(*static_cast<T*>(value), data, context);
    }
    template <class T>
    static void Copy(void* copy, const void* original, const CopyMap& map) {
        CopyField(*static_cast<T*>(copy), *static_cast<const T*>(original), map);
    }
    template <class T>
    static decltype(auto) Argument(const HandlerCall& call) {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
            return T(call.argument);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(EnumNames(T{}).Parse(call.argument));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(call.Number());
        } else {
            return dynamic_cast<T&>(call.sender);
        }
    }

    std::vector<Field> m_fields;
    std::vector<NamedHandler> m_handlers;
};

template <FieldRecord T>
void ReadField(T& value, Data data, const FieldContext& context) {
    Fields fields;
    value.Describe(fields);
    fields.SetAll(data, context);
}

template <class T>
void CopyField(T& copy, const T& original, const CopyMap& map) {
    copy = original;
    if constexpr (FieldRecord<T>) {
        // The assignment has brought the references along, and each is now remapped in place.
        Fields fields;
        copy.Describe(fields);
        fields.CopyFrom(fields, map);
    }
}

/// A field that names a handler: "PlayOnclick", "SelectOnclick(2)" or "some/node:PlayOnclick". Without a node it
/// is the nearest component above that declares the handler, else the only one in the tree that does.
class Binding {
public:
    explicit operator bool() const { return static_cast<bool>(m_target); }
    /// Empty when unbound.
    std::string_view Name() const { return m_handler ? m_handler->name : std::string_view(); }
    void Invoke(Component& sender, float value = 0) const;

    friend void ReadField(Binding& value, Data data, const FieldContext& context) { value.Read(data, context); }
    friend void CopyField(Binding& copy, const Binding& original, const CopyMap& map) { copy.Copy(original, map); }

private:
    void Read(Data data, const FieldContext& context);
    void Copy(const Binding& original, const CopyMap& map);
    bool BindTo(const Node& node, std::string_view name);
    void BindToOnly(const Node& root, std::string_view name);

    Ref<Component> m_target;
    const Fields::NamedHandler* m_handler = nullptr;
    std::string m_argument;
};

}  // namespace grove
