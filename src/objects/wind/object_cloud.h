#pragma once

#include "engine/physics/collider.h"
#include "engine/rig/rig.h"

namespace grove {

/// A cloud to stand on, but not for long: it shakes, vanishes and comes back.
class ObjectCloud final : public Component {
public:
    enum class State { Idle, Shaking, Show, Hide };

    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    void Verify() override;
    void OnStart() override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnAnimComplete(const RigEntry& entry);
    Routine Fade();
    Routine Show();

    float m_timeShow = 5;  ///< How long it shakes.
    float m_timeHide = 2;
    Ref<Collider> m_collider;
    Ref<Rig> m_animation;

    State m_state = State::Idle;
    bool m_loop = false;  ///< The hero did not step off in time, so it shakes again as soon as it is back.
};

}  // namespace grove
