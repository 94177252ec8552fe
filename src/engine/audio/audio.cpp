/*
 * Holds the one output device, the two reasons for a general pause and a ring of the clips started
 * last. Sources ask for the device and the pause state, and a change of either pause flag is
 * pushed to them right away.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_tree.h"

namespace grove::Audio {
namespace {

std::unique_ptr<Mixer> g_device;
bool g_paused = false;
// Apart from g_paused, so that a return to the foreground does not end a pause set by SetPaused.
bool g_inBackground = false;
std::array<ClipRef, 128> g_recent;  ///< A ring.
size_t g_recorded = 0;

/// At once, because no frame may follow for a while.
void SyncSources() {
    SceneTree::Top().ForEach<AudioSource>([](AudioSource& source) { source.SyncDevice(); });
}

}  // namespace

void OpenDevice() {
    if (!g_device) g_device = Mixer::Open();
}

void CloseDevice() {
    g_device.reset();
}

void SetPaused(bool paused) {
    g_paused = paused;
    SyncSources();
}

void SetInBackground(bool inBackground) {
    g_inBackground = inBackground;
    SyncSources();
}

bool IsPaused() {
    return g_paused || g_inBackground;
}

std::vector<std::string_view> Recent() {
    std::vector<std::string_view> names;
    // The count is never wrapped, only the index: after 130 clips, i runs from 2 to 129 and reads
    // slots 2 to 127, then 0 and 1.
    for (size_t i = g_recorded - std::min(g_recorded, g_recent.size()); i < g_recorded; ++i) {
        names.push_back(g_recent[i % g_recent.size()]->name);
    }
    return names;
}

void ClearRecent() {
    g_recorded = 0;
}

Mixer* Device() {
    return g_device.get();
}

void Record(ClipRef clip) {
    // The clip must not be none, because Recent reads its name.
    g_recent[g_recorded++ % g_recent.size()] = clip;
}

void Reset() {
    g_paused = false;
    g_inBackground = false;
    ClearRecent();
}

}  // namespace grove::Audio
