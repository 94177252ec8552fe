#pragma once

#include "objects/common/patrol.h"
#include "objects/monsters/monster.h"

namespace grove {

/// Flies to and fro along a path, and hurts whoever enters its own trigger.
class FlyingMonster : public Monster, public Patrol {
public:
    void Describe(Fields& fields) override {
        DescribePatrol(fields);
        DescribeDamage(fields);
    }

protected:
    void OnBuild() override { CheckPatrol(); }
    void OnStart() override { StartPatrol(GetNode()); }

private:
    void OnTriggerEnter(Collider& other) final { Touch(other); }
};

}  // namespace grove
