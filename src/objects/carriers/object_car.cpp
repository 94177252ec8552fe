/*
 * Lays a rail between two points kept in the node's own space. OnBuild refuses an unfit rail,
 * draws it and places the cart; UpdatePos takes new ends and redraws, while InitPoint reads the
 * ends back from the markers without redrawing.
 */
#include "objects/carriers/object_car.h"

#include "engine/render/world_sprite.h"
#include "objects/carriers/object_car_truckle.h"
#include "objects/common/sizing.h"

namespace grove {

GROVE_COMPONENT(ObjectCar);

void ObjectCar::Describe(Fields& fields) {
    fields.Add("m_startPoint", m_startPoint);
    fields.Add("m_endPoint", m_endPoint);
    fields.Require("m_startPointObj", m_startPointObj);
    fields.Require("m_endPointObj", m_endPointObj);
    fields.Require("m_line", m_line);
    fields.Require("m_truckle", m_truckle);
}

void ObjectCar::OnBuild() {
    RefuseIf(m_endPoint.y != m_startPoint.y || GetNode().Scale().x < 0, "a rail must be level and not mirrored");
    RefuseIf(m_endPoint.x - m_startPoint.x < ObjectCarTruckle::LENGTH,
             "a rail must run to the right, and be no shorter than its cart");
    UpdateLine();
    // Half a length in, so the cart's rear meets the start. With a start at x 1 and a length of 2,
    // its centre stands at 2.
    m_truckle->SetLocalPosition(m_startPoint + Vec2{ObjectCarTruckle::LENGTH / 2, 0});
}

void ObjectCar::UpdateLine() {
    const Vec2 rail = m_endPoint - m_startPoint;
    m_startPointObj->SetLocalPosition(m_startPoint);
    m_endPointObj->SetLocalPosition(m_endPoint);
    m_line->GetNode().SetLocalPosition(m_startPoint);
    m_line->GetNode().SetLocalAngle(rail.Angle());
    SetWidth(*m_line, rail.Length());
}

void ObjectCar::UpdatePos(Vec2 start, Vec2 end) {
    m_startPoint = GetNode().ToLocal(start);
    m_endPoint = GetNode().ToLocal(end);
    // Redraws the markers and the line only; the cart stays where it is.
    UpdateLine();
}

void ObjectCar::InitPoint() {
    m_startPoint = m_startPointObj->LocalPosition();
    m_endPoint = m_endPointObj->LocalPosition();
}

}  // namespace grove
