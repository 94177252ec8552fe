/*
 * Holds a path and its travel time for components that may build their own tween from them, and
 * offers a ready-made endless run to and fro in StartPatrol.
 */
#include "objects/common/route.h"

#include "engine/tween/tween.h"

namespace grove {

void Route::DescribeRoute(Fields& fields) {
    fields.Add("m_path", m_path);
    fields.Add("m_moveTime", m_moveTime);
}

void Route::CheckRoute() const {
    if (m_moveTime <= 0) throw ContentError("m_moveTime must be above 0");
}

void Route::StartPatrol(Node& traveller) const {
    if (m_path.empty()) return;
    traveller.SetPosition(m_path.front());
    Tweens::Path(traveller, m_path, m_moveTime).SetEase(Ease::Linear).SetLoops(Tween::FOREVER, LoopKind::Yoyo);
}

}  // namespace grove
