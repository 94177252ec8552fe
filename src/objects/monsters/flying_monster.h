#pragma once

#include "objects/common/route.h"
#include "objects/monsters/monster.h"

namespace grove {

/// Flies to and fro along a path, and hurts whoever enters its own trigger.
class FlyingMonster : public Monster, public Route {
public:
    void Describe(Fields& fields) override {
        DescribeRoute(fields);
        DescribeDamage(fields);
    }

protected:
    void OnBuild() override { CheckRoute(); }
    void OnStart() override { StartPatrol(GetNode()); }

private:
    void OnTriggerEnter(Collider& other) final { Touch(other); }
};

}  // namespace grove
