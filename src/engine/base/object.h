#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace grove {

/// Anything that a `Ref` can point at or that can own a callback.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique within a run, and rising in order of construction.
    std::uint64_t Id() const { return m_id; }

private:
    friend class Handle;

    std::uint64_t m_id;
    std::uint32_t m_slot;
};

/// The untyped half of `Ref`. Slots are reused, ids never are.
class Handle {
public:
    constexpr Handle() = default;
    explicit Handle(const Object* object) : m_id(object ? object->m_id : 0), m_slot(object ? object->m_slot : 0) {}

    Object* Find() const { return m_id != 0 && s_slots[m_slot].id == m_id ? s_slots[m_slot].object : nullptr; }
    [[noreturn]] static void ThrowEmpty(const std::type_info& type);

private:
    friend class Object;
    struct Slot {
        Object* object;
        std::uint64_t id;
    };
    static inline Slot* s_slots = nullptr;

    std::uint64_t m_id = 0;
    std::uint32_t m_slot = 0;
};

/// A reference that reads as empty once its object is gone. Keep these between frames, never raw pointers.
/// Going through an empty one is a fault (see `Guarded`), not undefined behaviour.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : m_handle(object) {}
    Ref(T& object) : m_handle(&object) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : m_handle(other.Get()) {}

    T* Get() const { return static_cast<T*>(m_handle.Find()); }
    operator T*() const { return Get(); }
    explicit operator bool() const { return m_handle.Find() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) Handle::ThrowEmpty(typeid(T));
        return *object;
    }

private:
    Handle m_handle;
};

}  // namespace grove
