/*
 * Moves the spider with an endless tween, whose update callback refits the thread after it.
 */
#include "objects/monsters/object_monster_move_up_down.h"

#include "engine/tween/tween.h"
#include "objects/common/sizing.h"

namespace grove {

namespace {

constexpr float THREAD_AT_REST = 1;

}  // namespace

GROVE_COMPONENT(ObjectMonsterMoveUpDown);
GROVE_COMPONENT(ObjectMonsterMoveUpDownChild);

void ObjectMonsterMoveUpDown::Describe(Fields& fields) {
    DescribeDamage(fields);
    fields.Add("m_range", m_range);
    fields.Add("m_moveTime", m_moveTime);
    fields.Require("m_monster", m_monster);
    fields.Require("m_line", m_line);
}

void ObjectMonsterMoveUpDown::OnStart() {
    // Must be read before the first FitThread and the tween, as both measure from it.
    m_startPosY = m_monster->LocalPosition().y;
    FitThread();
    Tweens::LocalMoveY(*m_monster, m_startPosY - m_range, m_moveTime)
        .SetEase(Ease::OutQuad)
        .SetLoops(Tween::FOREVER, LoopKind::Yoyo)
        .OnUpdate({this, &ObjectMonsterMoveUpDown::FitThread});
}

void ObjectMonsterMoveUpDown::FitThread() {
    // Started at 3 and now at -2, it hangs on a thread of 5 + 1 = 6.
    SetHeight(*m_line, std::abs(m_monster->LocalPosition().y - m_startPosY) + THREAD_AT_REST);
}

}  // namespace grove
