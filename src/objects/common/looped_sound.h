#pragma once

#include "core/sound_manager.h"

namespace grove {

/// The hum of a mechanism at work: at most one at a time. Its owner stops it in `OnDestroy`.
class LoopedSound {
public:
    /// Does nothing while it plays.
    void Start(std::string_view clip, float distance, Vec2 position) {
        if (!m_sound) m_sound = SoundManager::PlaySound3D(clip, distance, true, position);
    }
    void MoveTo(Vec2 position) const {
        if (m_sound) m_sound->SetPosition(position);
    }
    void Stop() {
        if (m_sound) m_sound->Destroy();
        m_sound = nullptr;
    }

private:
    Ref<Node> m_sound;
};

}  // namespace grove
