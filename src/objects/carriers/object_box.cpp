#include "objects/carriers/object_box.h"

namespace grove {

GROVE_COMPONENT(ObjectBox);

void ObjectBox::Describe(Fields& fields) {
    fields.Require("boxRigidbody", boxRigidbody);
    fields.Add("playerType", playerType);
}

void ObjectBox::StopMove() {
    boxRigidbody->SetVelocity({0, boxRigidbody->Velocity().y});
}

}  // namespace grove
