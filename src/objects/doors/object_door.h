#pragma once

#include "engine/physics/collider.h"
#include "engine/render/world_sprite.h"
#include "objects/common/key_receiver.h"
#include "objects/common/looped_sound.h"

namespace grove {

/// A door that slides up or back down each time its key is sent, whatever the state.
class ObjectDoor final : public KeyReceiver {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnDestroy() override { m_sound.Stop(); }

    void OnTrigger(bool state) override;
    void OnArrived();

    float m_time = 1;
    float m_distance = 4;
    /// `None`: the leaf stays whole and solid when open.
    MaskInteraction m_maskInteraction = MaskInteraction::VisibleInsideMask;
    Ref<Node> m_door;  ///< The leaf.
    Ref<BoxCollider> m_collider;
    Ref<WorldSprite> m_sprite;

    // For laying it out.
    float m_height = 4;
    float m_footing = 0;  ///< How far the collider reaches into the floor.
    Ref<SpriteMask> m_doorway;
    Ref<Node> m_emblem;
    Ref<Node> m_lintel;

    Vec2 m_starPos;
    bool m_state = false;  ///< Open.
    LoopedSound m_sound;
};

}  // namespace grove
