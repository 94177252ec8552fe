#include "objects/zones/object_story.h"

#include "level/game_controller.h"
#include "objects/common/hero_contact.h"

namespace grove {

GROVE_COMPONENT(ObjectStory);

void ObjectStory::Describe(Fields& fields) {
    fields.Require("m_sotry", m_sotry);
}

void ObjectStory::OnBuild() {
    RefuseIf(m_sotry.empty(), "m_sotry needs at least one line");
}

void ObjectStory::OnTriggerEnter(Collider& other) {
    // A stack of heroes enters in one step, before the zone is gone.
    if (!HeroOf(other) || GetNode().IsDoomed()) return;
    GameController::ShowStory(m_sotry);
    GetNode().Destroy();
}

}  // namespace grove
