#pragma once

#include <string_view>
#include <vector>

namespace grove {

class ClipRef;
class Mixer;

/// What all sounds share. Until a device is opened everything plays in silence, and otherwise just the same.
namespace Audio {

/// Logs and stays silent when there is no device.
void OpenDevice();
void CloseDevice();

/// Holds every sound where it is, as under a video. Sounds started meanwhile wait too.
void SetPaused(bool paused);
/// True in the background as well.
bool IsPaused();

/// The names of the clips started lately, oldest first, whether or not they could be heard.
std::vector<std::string_view> Recent();
void ClearRecent();

// For the engine.
/// Null without a device.
Mixer* Device();
void Record(ClipRef clip);
void SetInBackground(bool inBackground);
void Reset();

}  // namespace Audio
}  // namespace grove
