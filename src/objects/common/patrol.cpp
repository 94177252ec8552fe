/*
 * Puts the traveller on the first point of its path and sends it along by an endless yoyo tween,
 * so there and back takes twice m_moveTime.
 */
#include "objects/common/patrol.h"

#include "engine/tween/tween.h"

namespace grove {

void Patrol::DescribePatrol(Fields& fields) {
    fields.Add("m_path", m_path);
    fields.Add("m_moveTime", m_moveTime);
}

void Patrol::CheckPatrol() const {
    if (m_moveTime <= 0) throw ContentError("m_moveTime must be above 0");
}

void Patrol::StartPatrol(Node& traveller) const {
    if (m_path.empty()) return;
    traveller.SetPosition(m_path.front());
    Tweens::Path(traveller, m_path, m_moveTime).SetEase(Ease::Linear).SetLoops(Tween::FOREVER, LoopKind::Yoyo);
}

}  // namespace grove
