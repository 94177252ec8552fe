/*
 * Runs one clip at a time on posted timers, using a serial number to make those of replaced clips
 * do nothing.
 */
#include "platform/desktop/house_clip.h"

#include <utility>

#include "platform/platform.h"

namespace grove::platform {

void HouseClip::Play(Showing showing, std::function<void()> opened, std::function<void(bool)> ended) {
    m_ended = std::move(ended);
    Post([this, serial = ++m_serial, showing, opened = std::move(opened)] {
        if (serial != m_serial) return;
        started.Raise(showing);
        opened();
    });
    // Must follow the increment of m_serial above, as EndAfter captures it.
    EndAfter(showing.seconds, true);
}

void HouseClip::Skip() {
    if (m_ended) EndAfter(0, false);
}

void HouseClip::EndAfter(double seconds, bool watched) {
    const auto end = [this, serial = m_serial, watched] {
        if (serial != m_serial || !m_ended) return;
        stopped.Raise();
        // Emptied before the call, so the callback can start a new clip, and the timer left over
        // after Skip finds nothing to end.
        std::exchange(m_ended, nullptr)(watched);
    };
    Post(end, seconds);
}

}  // namespace grove::platform
