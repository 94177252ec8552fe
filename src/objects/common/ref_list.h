#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

namespace grove {

/// The nodes or components that an object keeps track of, each at most once. What is destroyed drops out.
template <class T>
class RefList {
public:
    /// Answers whether it was new.
    bool Add(T& item) {
        if (Contains(item)) return false;
        m_items.emplace_back(item);
        return true;
    }
    void Remove(const T& item) {
        std::erase_if(m_items, [&](const T* listed) { return !listed || listed == &item; });
    }

    bool Contains(const T& item) const {
        return std::ranges::any_of(m_items, [&](const T* listed) { return listed == &item; });
    }
    bool IsEmpty() const {
        return std::ranges::none_of(m_items, [](const T* listed) { return listed != nullptr; });
    }

private:
    std::vector<Ref<T>> m_items;
};

}  // namespace grove
