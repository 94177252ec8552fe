#pragma once

#include <string>
#include <string_view>

namespace grove {

/// What is known of a packed sound without decoding it.
struct SoundClip {
    std::string name;
    std::string file;
    double seconds = 0;
    bool music = false;  ///< Streamed, and never placed in the world.
};

/// A clip or none. As cheap as a pointer, and good for the whole run.
class ClipRef {
public:
    ClipRef() = default;

    /// None when there is no such clip.
    static ClipRef Find(std::string_view name);

    bool operator==(const ClipRef&) const = default;
    explicit operator bool() const { return m_clip != nullptr; }
    const SoundClip* operator->() const { return m_clip; }

private:
    explicit ClipRef(const SoundClip* clip) : m_clip(clip) {}

    const SoundClip* m_clip = nullptr;
};

namespace SoundClips {

/// The resource that lists the clips: a name, a length in seconds and 1 for music on each line.
constexpr const char* INDEX = "audio/index";

std::string Resource(std::string_view clipName);
/// Called by Assets::Open. Clips of an earlier index stay valid, but are no longer found.
void LoadIndex(const std::string& index);

}  // namespace SoundClips
}  // namespace grove
