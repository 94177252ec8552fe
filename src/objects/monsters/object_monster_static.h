#pragma once

#include "objects/monsters/monster.h"

namespace grove {

/// The cactus: stands and hurts, and may wear out from it.
class ObjectMonsterStatic final : public Monster {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Collider& other) override;
    bool Lingers() const override { return false; }

    int m_ballHitTimes = -1;  ///< It dies on this touch; negative for never.

    int m_count = 0;
};

}  // namespace grove
