/*
 * Breaks a haycock in two shudders and a collapse, and has the KeyDropper on its node throw out
 * the key.
 */
#include "objects/breakables/object_cock.h"

#include "core/game_constant.h"
#include "objects/pickups/key_dropper.h"

namespace grove {

GROVE_COMPONENT(ObjectCock);

void ObjectCock::Describe(Fields& fields) {
    Breakable::Describe(fields);
    fields.Add("m_type", m_type);
}

void ObjectCock::Verify() {
    RefuseIf(!Get<KeyDropper>(), "a haycock needs a KeyDropper");
    m_skeletal->RequireClips({"idle", "hit", "dead"});
}

void ObjectCock::OnCreate() {
    m_skeletal->Play("idle", true);
}

AllowType ObjectCock::Breakers() const {
    return m_type == Type::CockBig ? AllowType::Cow : AllowType::Cow | AllowType::Pig;
}

Routine ObjectCock::Break() {
    co_await IStartXTurnAnimation(2);
    const RigEntry collapse = Burst(GameConstant::AUDIO_OBJECT_HAYSTACK, "dead");
    // Dropped between starting the collapse and awaiting it, so the key appears while the clip
    // still plays. The node goes only after the clip.
    Get<KeyDropper>()->DropCoin(Position() + Vec2{0, 1});
    co_await collapse;
    GetNode().SetActive(false);
}

}  // namespace grove
