/*
 * Gives access to a shared Playback, with neutral answers when there is none.
 */
#include "engine/rig/rig_entry.h"

#include "engine/rig/playback.h"

namespace grove {

std::string_view RigEntry::Name() const {
    return m_playback ? m_playback->clip.name : std::string_view();
}

float RigEntry::Length() const {
    return m_playback ? m_playback->clip.seconds : 0;
}

bool RigEntry::Loops() const {
    return m_playback && m_playback->loops;
}

bool RigEntry::IsPlaying() const {
    return m_playback && !m_playback->over;
}

void RigEntry::Seek(float seconds) const {
    if (!IsPlaying()) return;
    Playback& playback = *m_playback;
    playback.seconds = Repeat(seconds, playback.clip.seconds);
    // A cue exactly at the new time is still to come. Seeking to 2.5 in a clip of 2 seconds lands
    // on 0.5.
    playback.nextCue = static_cast<size_t>(
        std::ranges::count_if(playback.clip.cues, [&](const auto& cue) { return cue.seconds < playback.seconds; }));
}

void RigEntry::Add(Callback<> callback) const {
    // A callback added after the end is dropped.
    if (IsPlaying()) m_playback->completed.Add(std::move(callback));
}

Wait RigEntry::operator co_await() const {
    // The condition holds its own share of the playback, so it can outlast this entry.
    return Until([playback = m_playback] { return !playback || playback->hasCompleted; });
}

}  // namespace grove
