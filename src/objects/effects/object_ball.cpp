/*
 * Loops the help clip and ties the sound to its completion.
 */
#include "objects/effects/object_ball.h"

#include "core/game_constant.h"
#include "core/sound_manager.h"
#include "objects/common/hearing.h"

namespace grove {

GROVE_COMPONENT(ObjectBall);

void ObjectBall::OnStart() {
    // Called directly, as the clip's completion comes too late for the first cry.
    CallForHelp();
    m_skeletal->Play("help", true).OnComplete(this, &ObjectBall::CallForHelp);
}

void ObjectBall::CallForHelp() {
    SoundManager::PlaySound3D(GameConstant::AUDIO_BALL_HELP, HEARD_FAR, false, Position());
}

}  // namespace grove
