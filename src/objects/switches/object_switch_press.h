#pragma once

#include "engine/scene/component.h"
#include "objects/common/ref_list.h"

namespace grove {

/// A pressure plate: on while a hero, a box or a walking monster stands on it.
class ObjectSwitchPress final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    void OnStart() override { m_posY = m_button->LocalPosition().y; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SetOn(bool on);

    std::string m_key;
    Ref<Node> m_button;  ///< Pressed, its local y is 0.

    bool m_on = false;
    RefList<Collider> m_colliders;
    float m_posY = 0;
};

}  // namespace grove
