/*
 * Shudders twice, collapses and opens the lucky reward panel, for the heroes set in m_allowType.
 */
#include "objects/breakables/object_haystack_lucky.h"

#include "core/game_constant.h"
#include "level/game_controller.h"

namespace grove {

GROVE_COMPONENT(ObjectHaystackLucky);

void ObjectHaystackLucky::Describe(Fields& fields) {
    Breakable::Describe(fields);
    fields.Add("m_allowType", m_allowType);
}

void ObjectHaystackLucky::Verify() {
    m_skeletal->RequireClips({"hit", "dead"});
}

Routine ObjectHaystackLucky::Break() {
    co_await IStartXTurnAnimation(2);
    co_await Burst(GameConstant::AUDIO_OBJECT_HAYSTACK, "dead");
    // Waits for the collapse to finish, so the panel does not open over it.
    GameController::ShowPanelLuckyRewardIngame(true);
    GetNode().SetActive(false);
}

}  // namespace grove
