#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace grove {

/// A kind of component whose members are looked up together, such as the canvases to draw: each one is on `Enabled()`
/// from its enable step to its disable step, in the order they were enabled. `Base` is the class it builds on.
template <class T, class Base = Component>
class Listed : public Base {
public:
    static std::vector<T*>& Enabled() { return s_enabled; }

protected:
    void OnEnable() override { s_enabled.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(s_enabled, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> s_enabled;
};

}  // namespace grove
