#pragma once

#include "engine/scene/component.h"

namespace grove {

class Rig;

/// Throws the chick upward. The cow and the pig just stand on it.
class ObjectSprings final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Verify() override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Tells every spring that the chick is in one, so that two side by side throw it once.
    static inline Event<bool> m_triggerEvent;

    float m_force = 4500;  ///< Along the spring's up direction.
    Ref<Rig> m_animator;
    bool m_collid = false;
};

}  // namespace grove
