/*
 * Lays two markers and a line on a route, then runs the body over it in an endless round of wait,
 * out, wait and back. The floor is a separate trigger: it hangs a hero under its parent node while
 * the feet stay inside, and resets the hero when they leave. The round takes its points at start,
 * so a later UpdatePath moves the markers and the line but not the journey.
 */
#include "objects/carriers/object_island.h"

#include "engine/render/line.h"
#include "engine/tween/tween.h"
#include "objects/common/hero_contact.h"

namespace grove {

GROVE_COMPONENT(ObjectIsland);
GROVE_COMPONENT(ObjectIslandFloor);

void ObjectIsland::Describe(Fields& fields) {
    DescribeRoute(fields);
    fields.Add("m_timeWait", m_timeWait);
    fields.Require("m_body", m_body);
    fields.Require("m_startPoint", m_startPoint);
    fields.Require("m_endPoint", m_endPoint);
    fields.Require("m_line", m_line);
}

void ObjectIsland::OnBuild() {
    CheckRoute();
    RefuseIf(m_timeWait < 0, "m_timeWait must not be negative");
    UpdatePath();
}

void ObjectIsland::UpdatePath(Vec2 point, size_t index) {
    Route::UpdatePath(point, index);
    UpdatePath();
}

void ObjectIsland::UpdatePath() {
    if (m_path.empty()) return;
    m_startPoint->SetPosition(m_path.front());
    m_endPoint->SetPosition(m_path.back());
    m_line->SetPoints(m_path);
}

void ObjectIsland::OnStart() {
    if (m_path.empty()) return;
    m_body->SetPosition(m_path.front());
    // With waits of 1 s and an m_moveTime of 4 s, a full round takes 10 s.
    Tweens::Sequence(this)
        .AppendInterval(m_timeWait)
        .Append(Tweens::Path(*m_body, m_path, m_moveTime).SetEase(Ease::Linear))
        .AppendInterval(m_timeWait)
        .Append(Tweens::Path(*m_body, {m_path.rbegin(), m_path.rend()}, m_moveTime).SetEase(Ease::Linear))
        .SetLoops(Tween::FOREVER);
}

void ObjectIslandFloor::OnBuild() {
    // OnTriggerStay dereferences the parent without a test.
    RefuseIf(!GetNode().Parent(), "an island's floor must be a child of its body");
}

void ObjectIslandFloor::OnTriggerStay(Collider& other) {
    CarryByFeet(other, *GetNode().Parent());
}

void ObjectIslandFloor::OnTriggerExit(Collider& other) {
    ReleaseByFeet(other);
}

}  // namespace grove
