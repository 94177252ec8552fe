/*
 * Filters the key's signals so that a concrete elevator's Follow runs only when the state changes.
 * The state begins as false, so a false that comes first moves nothing.
 */
#include "objects/elevators/elevator.h"

#include "engine/physics/collider.h"
#include "objects/common/key_colors.h"
#include "objects/common/sizing.h"

namespace grove {

void Elevator::Describe(Fields& fields) {
    KeyReceiver::Describe(fields);
    fields.Add("m_painted", m_painted);
}

void Elevator::SetSpan(BoxCollider& box, float width, float offsetX) {
    SetWidth(box, width);
    box.SetOffset({offsetX, box.Offset().y});
}

void Elevator::OnBuild() {
    PaintKey(m_painted ? *m_painted : GetNode(), m_key);
}

void Elevator::OnTrigger(bool state) {
    if (std::exchange(m_state, state) != state) Follow(state);
}

}  // namespace grove
