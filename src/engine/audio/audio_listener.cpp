/*
 * Gives the point from which AudioSource::Placement measures the distance and direction of a
 * sound.
 */
#include "engine/audio/audio_listener.h"

#include "engine/render/camera.h"

namespace grove {
GROVE_COMPONENT(AudioListener);

Vec2 AudioListener::HearingPoint() {
    if (!Enabled().empty()) return Enabled().back()->Position();
    return Screen::View().Centre();
}

}  // namespace grove
