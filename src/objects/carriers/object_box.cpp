#include "objects/carriers/object_box.h"

namespace grove {

GROVE_COMPONENT(ObjectBox);
GROVE_COMPONENT(ObjectBoxTop);

void ObjectBox::Describe(Fields& fields) {
    fields.Require("boxRigidbody", boxRigidbody);
    fields.Add("playerType", playerType);
    fields.Add("m_layer", m_layer);
}

void ObjectBox::StopMove() {
    boxRigidbody->SetVelocity({0, boxRigidbody->Velocity().y});
}

}  // namespace grove
