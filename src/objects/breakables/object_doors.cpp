/*
 * Idles until it is bumped, then shudders three times, bursts and loops its wreck.
 */
#include "objects/breakables/object_doors.h"

#include "core/game_constant.h"

namespace grove {

GROVE_COMPONENT(ObjectDoors);

void ObjectDoors::Verify() {
    m_skeletal->RequireClips({"dong_idle", "hit", "pha", "pha-idle"});
}

void ObjectDoors::OnCreate() {
    m_skeletal->Play("dong_idle", true);
}

Routine ObjectDoors::Break() {
    co_await IStartXTurnAnimation(3);
    // Awaited to the end, or the looping clip would cut the smash short.
    co_await Burst(GameConstant::AUDIO_OBJECT_DOOR_BREAK, "pha");
    m_skeletal->Play("pha-idle", true);
}

}  // namespace grove
