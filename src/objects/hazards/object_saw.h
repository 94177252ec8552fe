#pragma once

#include "engine/scene/component.h"
#include "objects/common/route.h"

namespace grove {

/// A blade that runs to and fro on a rail.
class ObjectSaw final : public Component, public Route {
public:
    void Describe(Fields& fields) override;
    int GetDamage() const { return m_healthReduce; }

private:
    void OnBuild() override { CheckRoute(); }
    void OnStart() override { StartPatrol(*m_saw); }

    int m_healthReduce = 20;
    Ref<Node> m_saw;
};

/// The blade. It hurts every hero, and flings the pig away.
class ObjectSawChild final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("m_object", m_object); }

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<ObjectSaw> m_object;
};

}  // namespace grove
