#include "objects/carriers/object_box.h"

#include <algorithm>

namespace grove {
namespace {

/// A box that goes down no faster than this is afloat or at rest, and may be pushed.
constexpr float SINKING = -0.1f;
/// A contact whose normal rises more steeply than this holds the box up.
constexpr float BEARING = 0.5f;

}  // namespace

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

bool ObjectBox::IsFalling() const {
    if (boxRigidbody->Velocity().y >= SINKING) return false;
    return std::ranges::none_of(boxRigidbody->Contacts(),
                                [](const Collision& touch) { return touch.normal.y > BEARING; });
}

}  // namespace grove
