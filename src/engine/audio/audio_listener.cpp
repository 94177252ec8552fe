#include "engine/audio/audio_listener.h"

#include "engine/render/camera.h"

namespace grove {
namespace {

std::vector<AudioListener*> g_enabled;

}  // namespace

GROVE_COMPONENT(AudioListener);

Vec2 AudioListener::HearingPoint() {
    if (!g_enabled.empty()) return g_enabled.back()->Position();
    return Screen::View().Centre();
}

void AudioListener::OnEnable() {
    g_enabled.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(g_enabled, this);
}

}  // namespace grove
