#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/object.h"

namespace grove {

/// What a callback lives and dies with.
class Owner {
public:
    /// Nobody: the callback always runs, so it must capture values only. Spelled `NO_OWNER`.
    constexpr Owner() = default;
    Owner(const Object* object) : m_handle(object), m_owned(true) {}
    Owner(const Object& object) : Owner(&object) {}
    template <class T>
    Owner(const Ref<T>& object) : Owner(object.Get()) {}

    bool IsAlive() const { return !m_owned || m_handle.Find(); }
    bool Is(const Object* object) const { return object && m_handle.Find() == object; }

private:
    Handle m_handle;
    bool m_owned = false;
};

inline constexpr Owner NO_OWNER;

/// A function that is skipped once its owner is gone: `{this, [this] { ... }}` or `{this, &Door::Open}`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Owner owner, std::function<void(Args...)> function) : m_owner(owner), m_function(std::move(function)) {}
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* owner, Method method)
        : m_owner(owner),
          m_function([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {}

    /// False when empty or when the owner is gone.
    explicit operator bool() const { return m_function && m_owner.IsAlive(); }
    void operator()(Args... args) const {
        if (*this) m_function(std::forward<Args>(args)...);
    }
    bool IsOwnedBy(const Object* object) const { return m_owner.Is(object); }

private:
    Owner m_owner;
    std::function<void(Args...)> m_function;
};

/// A list of callbacks. Handlers go with their owner, so `Remove` is only for those that stop listening earlier.
template <class... Args>
class Event {
public:
    template <class Listener, class Function>
    void Add(Listener&& owner, Function&& function) {
        Add(Callback<Args...>(std::forward<Listener>(owner), std::forward<Function>(function)));
    }
    void Add(Callback<Args...> handler) {
        Handlers& handlers = Edit();
        if (handlers.size() == handlers.capacity()) std::erase_if(handlers, [](const auto& old) { return !old; });
        handlers.push_back(std::move(handler));
    }
    /// Removes every handler of `owner`.
    void Remove(const Object* owner) {
        if (m_handlers) std::erase_if(Edit(), [owner](const auto& handler) { return handler.IsOwnedBy(owner); });
    }
    void Clear() { m_handlers.reset(); }
    bool HasListeners() const {
        if (!m_handlers) return false;
        for (const auto& handler : *m_handlers) {
            if (handler) return true;
        }
        return false;
    }

    /// Calls the handlers that were attached when the raise began, in order, skipping dead owners.
    void Raise(Args... args) const {
        const std::shared_ptr<const Handlers> handlers = m_handlers;
        if (!handlers) return;
        for (const auto& handler : *handlers) handler(args...);
    }

private:
    using Handlers = std::vector<Callback<Args...>>;

    /// A raise in progress shares the list, so a change is then made on a copy.
    Handlers& Edit() {
        if (!m_handlers) {
            m_handlers = std::make_shared<Handlers>();
        } else if (m_handlers.use_count() > 1) {
            m_handlers = std::make_shared<Handlers>(*m_handlers);
        }
        return *m_handlers;
    }

    std::shared_ptr<Handlers> m_handlers;
};

}  // namespace grove
