#pragma once

#include "objects/monsters/flying_monster.h"

namespace grove {

/// The crow: a flyer that dies when a hero comes down on its back.
class ObjectMonsterFly1 final : public FlyingMonster {
public:
    void Describe(Fields& fields) override;

private:
    void Verify() override { m_skeletal->RequireClips({"dead"}); }
};

class ObjectMonsterFly1Child final : public WeakSpot {};

}  // namespace grove
