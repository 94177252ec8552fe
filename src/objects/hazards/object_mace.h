#pragma once

#include "engine/render/world_sprite.h"
#include "engine/tween/tween.h"
#include "objects/common/hero_list.h"
#include "objects/common/looped_sound.h"

namespace grove {

/// A spiked head on a chain that drops to the ground and is hauled up again, in a steady rhythm. Its own trigger is
/// the area in which the blow is felt; that trigger's width is how far it is heard.
class ObjectMace final : public Component {
public:
    void Describe(Fields& fields) override;
    int GetDamage() const { return m_healthReduce; }

private:
    void OnBuild() override;
    void OnStart() override;
    void OnDestroy() override { m_sound.Stop(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Routine WaitAndDrop();
    Routine WaitAndRise();
    void OnLanded();
    void OnRaised();
    void FitChain();
    void StartRattle();

    float m_timeWaitStart = 2;  ///< At the top.
    float m_timeMove = 2;       ///< For the drop, and again for the rise.
    float m_timeWaitEnd = 2;    ///< On the ground.
    int m_healthReduce = 20;
    Ref<Node> m_body;  ///< The head, with its origin at its lowest point.
    Ref<WorldSprite> m_line;
    LayerMask m_layer;  ///< What it lands on. With nothing below, it never moves.
    Prefab m_effectLand;

    Vec2 m_startPos;
    Vec2 m_endPos;
    Tween m_tween;
    LoopedSound m_sound;
    float m_range = 0;
    HeroList m_players;
};

/// The head.
class ObjectMaceChild final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("m_parent", m_parent); }

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<ObjectMace> m_parent;
};

}  // namespace grove
