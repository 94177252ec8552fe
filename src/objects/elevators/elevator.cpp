#include "objects/elevators/elevator.h"

#include "engine/physics/collider.h"
#include "level/game_controller.h"
#include "objects/common/key_colors.h"

namespace grove {

void Elevator::Describe(Fields& fields) {
    fields.Add("m_key", m_key);
    fields.Add("m_painted", m_painted);
}

void Elevator::SetSpan(BoxCollider& box, float width, float offsetX) {
    box.SetSize({width, box.Size().y});
    box.SetOffset({offsetX, box.Offset().y});
}

void Elevator::OnBuild() {
    PaintKey(m_painted ? *m_painted : GetNode(), m_key);
}

void Elevator::OnCreate() {
    GameController::triggerEvent.Add(this, &Elevator::OnTrigger);
}

void Elevator::OnTrigger(const std::string& key, bool state) {
    if (key == m_key && std::exchange(m_state, state) != state) Follow(state);
}

}  // namespace grove
