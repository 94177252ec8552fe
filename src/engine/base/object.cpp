/*
 * Gives each Object a slot in a shared table and a fresh id, and a Handle finds its object by
 * comparing ids. A destroyed object's slot goes on a vacant list for a later object, whose new id
 * keeps old handles from matching.
 */
#include "engine/base/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace grove {
namespace {

/// Never destroyed, because objects in static storage release their slots in no known order at exit.
template <class T>
std::vector<T>& Everlasting() {
    static union Storage {
        Storage() : items() {}
        ~Storage() {}
        std::vector<T> items;
    } storage;
    return storage.items;
}

// The first id is 1, because a Handle uses 0 for no object.
std::uint64_t g_lastId = 0;

}  // namespace

Object::Object() : m_id(++g_lastId) {
    auto& slots = Everlasting<Handle::Slot>();
    auto& vacant = Everlasting<std::uint32_t>();
    if (vacant.empty()) {
        m_slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
        // Growing may move the table, so the pointer that handles read through is renewed.
        Handle::s_slots = slots.data();
    } else {
        m_slot = vacant.back();
        vacant.pop_back();
    }
    slots[m_slot] = {this, m_id};
}

Object::~Object() {
    Handle::s_slots[m_slot] = {};
    Everlasting<std::uint32_t>().push_back(m_slot);
}

void Handle::ThrowEmpty(const std::type_info& type) {
    // The demangler allocates with malloc, so the name is released with free.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(std::string("use of an empty reference to ") + (name ? name.get() : type.name()));
}

}  // namespace grove
