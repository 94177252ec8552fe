/*
 * Copies a part's place, and its angle if asked, to the node after each update.
 */
#include "engine/rig/part_follower.h"

#include "engine/rig/rig_data.h"

namespace grove {

GROVE_COMPONENT(PartFollower);

void PartFollower::Describe(Fields& fields) {
    fields.Require("rig", m_rig);
    fields.Require("part", m_part);
    fields.Add("turns", m_turns);
}

void PartFollower::Verify() {
    RefuseIf(m_rig->GetData().FindPart(m_part) == RigData::NONE, "the rig has no part \"" + m_part + "\"");
    // Otherwise moving the node would move the rig, and with it the part being followed.
    RefuseIf(m_rig->GetNode().IsUnder(GetNode()), "a node cannot follow a rig that it carries");
}

void PartFollower::OnAfterUpdate() {
    if (!m_rig) return;
    const Transform part = m_rig->PartToWorld(m_part);
    GetNode().SetPosition(part.origin);
    // The upright axis, because mirroring leaves it alone.
    if (m_turns) GetNode().SetAngle(part.yAxis.Angle() - 90);
}

}  // namespace grove
