#pragma once

#include "engine/physics/collider.h"
#include "objects/common/key_receiver.h"
#include "objects/common/looped_sound.h"

namespace grove {

/// A locked door. It calls for its key when a hero comes up while the key is held, and parts for good when it arrives.
class ObjectDoorKey final : public KeyReceiver {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnDestroy() override { m_sound.Stop(); }
    void OnTriggerStay(Collider& other) override;
    void OnTrigger(bool state) override;

    Ref<Node> m_top;
    Ref<Node> m_bot;
    Ref<BoxCollider> m_topCollider;
    Ref<BoxCollider> m_botCollider;

    Ref<BoxCollider> m_collider;  ///< The area in which it notices a hero.
    bool m_stop = false;          ///< Opening or open.
    bool m_trigger = false;       ///< It has called for its key.
    LoopedSound m_sound;
};

}  // namespace grove
