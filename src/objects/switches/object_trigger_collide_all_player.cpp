/*
 * Collects the heroes that touch it and, once the list is as long as HEROES, sends KeySend as true
 * and destroys its node.
 */
#include "objects/switches/object_trigger_collide_all_player.h"

#include "level/game_controller.h"
#include "objects/common/hero_contact.h"

namespace grove {

GROVE_COMPONENT(ObjectTriggerCollideAllPlayer);

void ObjectTriggerCollideAllPlayer::OnTriggerEnter(Collider& other) {
    if (!players.Add(HeroOf(other)) || players.Count() < std::ssize(HEROES)) return;
    GameController::DoTrigger(KeySend, true);
    GetNode().Destroy();
}

}  // namespace grove
