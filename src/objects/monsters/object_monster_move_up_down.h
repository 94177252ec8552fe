#pragma once

#include "engine/render/world_sprite.h"
#include "objects/monsters/monster.h"

namespace grove {

/// The spider: lets itself down on a thread and climbs back, for ever.
class ObjectMonsterMoveUpDown final : public Monster {
public:
    void Describe(Fields& fields) override;

private:
    void OnBuild() override { RefuseIf(m_moveTime <= 0, "m_moveTime must be above 0"); }
    void OnStart() override;
    void FitThread();

    float m_range = 10;
    float m_moveTime = 4;  ///< For one way.
    Ref<Node> m_monster;   ///< The part that moves.
    Ref<WorldSprite> m_line;

    float m_startPosY = 0;
};

class ObjectMonsterMoveUpDownChild final : public DamageZone {};

}  // namespace grove
