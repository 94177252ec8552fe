#pragma once

#include "core/enums.h"
#include "engine/scene/component.h"

namespace grove {

/// While a hero is in its area, that hero would be revived at a fixed point, not on the ground it last stood on.
class ObjectAreaSavePoint final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateDestination(Vec2 point) { m_destination = point; }
    Vec2 GetDestination() const { return m_destination; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    /// Leaving a neighbouring area lifts the lock, so it is renewed for as long as the hero is here.
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(Collider& other) override;

    Vec2 m_destination;  ///< In the world.
    Ref<Node> m_marker;  ///< When given, the destination is where it stands.
    AllowType m_allowType = AllowType::None;

    bool m_ready = false;
};

}  // namespace grove
