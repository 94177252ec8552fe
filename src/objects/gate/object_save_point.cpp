/*
 * Marks a checkpoint as reached on a hero's first touch and stores its position for the chase.
 * OnStart shows it as unreached, and once m_saved is set further touches do nothing, so going back
 * to it does not overwrite a later checkpoint.
 */
#include "objects/gate/object_save_point.h"

#include "core/game_constant.h"
#include "core/main_model.h"
#include "core/sound_manager.h"
#include "objects/common/hearing.h"
#include "objects/common/hero_contact.h"

namespace grove {

GROVE_COMPONENT(ObjectSavePoint);

void ObjectSavePoint::Describe(Fields& fields) {
    fields.Require("m_off", m_off);
    fields.Require("m_on", m_on);
}

void ObjectSavePoint::OnTriggerEnter(Collider& other) {
    if (m_saved || !IsHeroPart(other)) return;
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_CHECK_POINT, HEARD_NEAR, false, Position());
    SetSaved(true);
    MainModel::savePointAdventure = Position();
}

void ObjectSavePoint::SetSaved(bool saved) {
    m_saved = saved;
    m_off->SetActive(!saved);
    m_on->SetActive(saved);
}

}  // namespace grove
