#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace grove {

// Plain structs as they lie in memory, for resources that are packed and read by the same build.

template <class T>
void AppendBytes(std::string& bytes, const T* items, std::size_t count) {
    bytes.append(reinterpret_cast<const char*>(items), count * sizeof(T));
}

/// Takes the items off the front of `bytes`. Throws std::runtime_error when there are too few.
template <class T>
void TakeBytes(std::string_view& bytes, T* items, std::size_t count) {
    if (bytes.size() < count * sizeof(T)) throw std::runtime_error("a packed resource is cut short");
    bytes.remove_prefix(bytes.copy(reinterpret_cast<char*>(items), count * sizeof(T)));
}

}  // namespace grove
