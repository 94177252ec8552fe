/*
 * Paints the mechanism when built, then passes on from the shared trigger event only the signals
 * for its own key.
 */
#include "objects/common/key_receiver.h"

#include "level/game_controller.h"
#include "objects/common/key_colors.h"

namespace grove {

void KeyReceiver::OnBuild() {
    PaintKey(GetNode(), m_key);
}

// An override must call this, or OnTrigger is never reached through the event.
void KeyReceiver::OnCreate() {
    GameController::triggerEvent.Add(this, [this](const std::string& key, bool state) {
        if (key == m_key) OnTrigger(state);
    });
}

}  // namespace grove
