#include "engine/audio/mixer.h"

#include "engine/base/log.h"
#include "engine/base/math.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <bitset>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <span>

namespace grove {
namespace {

constexpr int RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int CHANNELS = 32;
constexpr Mixer::Voice STREAM = CHANNELS;
constexpr int STOP_FADE_MS = 60;  ///< A loop cut dead would click.

/// Sounds that start together can add up past full scale. This rounds those peaks off and leaves the rest alone.
void SoftenPeaks(void*, Uint8* bytes, int size) {
    constexpr float KNEE = 0.7f;
    for (float& sample : std::span(reinterpret_cast<float*>(bytes), size / sizeof(float))) {
        const float over = std::abs(sample) - KNEE;
        if (over > 0) sample = std::copysign(KNEE + (1 - KNEE) * std::tanh(over / (1 - KNEE)), sample);
    }
}

/// The sound library prints its own errors straight to standard error: eight lines of them when there is no sound
/// card, before the one warning of ours that says what they amount to. They go to the log at debug level instead. It
/// may call this from the sound thread: the log takes its own lock.
__attribute__((format(printf, 5, 6))) void LogSoundLibraryError(const char* file, int line, const char* function,
                                                                int error, const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    Log::Debug("Sound library, {}:{} ({}): {}{}{}", file ? file : "", line, function ? function : "", text,
               error != 0 ? ": " : "", error != 0 ? snd_strerror(error) : "");
}

int Steps(float share, int full) {
    return static_cast<int>(std::lround(Clamp01(share) * static_cast<float>(full)));
}

}  // namespace

struct Mixer::State {
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    std::map<std::string, Chunk> decoded;  ///< Empty for a file that failed, so that it is reported once.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
    std::bitset<CHANNELS + 1> held;
};

std::unique_ptr<Mixer> Mixer::Open() {
    snd_lib_error_set_handler(LogSoundLibraryError);
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudioDevice(RATE, AUDIO_F32SYS, 2, BUFFER_FRAMES, nullptr, 0) != 0) {
        Log::Warning("No sound device, playing in silence: {}", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::Mixer() : m_state(std::make_unique<State>()) {
    Mix_AllocateChannels(CHANNELS);
    Mix_SetPostMix(SoftenPeaks, nullptr);
}

Mixer::~Mixer() {
    m_state.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Voice Mixer::Start(const std::string& file, bool streamed, bool loop, SoundPlacement placement) {
    if (streamed) return StartStream(file, loop, placement);

    const auto [entry, isNew] = m_state->decoded.try_emplace(file, nullptr, Mix_FreeChunk);
    State::Chunk& chunk = entry->second;
    if (isNew) {
        chunk.reset(Mix_LoadWAV(file.c_str()));
        if (!chunk) Log::Error("Cannot read {}: {}", file, Mix_GetError());
    }
    if (!chunk) return NO_VOICE;

    for (Voice voice = 0; voice < CHANNELS; ++voice) {
        if (m_state->held[voice] || Mix_Playing(voice)) continue;
        m_state->held[voice] = true;
        Place(voice, placement);
        Mix_PlayChannel(voice, chunk.get(), loop ? -1 : 0);
        return voice;
    }
    return NO_VOICE;
}

Mixer::Voice Mixer::StartStream(const std::string& file, bool loop, SoundPlacement placement) {
    if (m_state->held[STREAM]) return NO_VOICE;
    m_state->stream.reset(Mix_LoadMUS(file.c_str()));
    if (!m_state->stream) {
        Log::Error("Cannot read {}: {}", file, Mix_GetError());
        return NO_VOICE;
    }
    m_state->held[STREAM] = true;
    Place(STREAM, placement);
    Mix_PlayMusic(m_state->stream.get(), loop ? -1 : 0);
    return STREAM;
}

void Mixer::Place(Voice voice, SoundPlacement placement) {
    if (voice == STREAM) {
        Mix_VolumeMusic(Steps(placement.volume, MIX_MAX_VOLUME));
    } else if (voice != NO_VOICE) {
        Mix_Volume(voice, Steps(placement.volume, MIX_MAX_VOLUME));
        Mix_SetPanning(voice, Steps(1 - placement.pan, SDL_MAX_UINT8), Steps(1 + placement.pan, SDL_MAX_UINT8));
    }
}

void Mixer::SetPaused(Voice voice, bool paused) {
    if (voice == STREAM) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else if (voice != NO_VOICE) {
        paused ? Mix_Pause(voice) : Mix_Resume(voice);
    }
}

void Mixer::Release(Voice voice) {
    if (voice != NO_VOICE) m_state->held[voice] = false;
}

void Mixer::Stop(Voice voice) {
    if (voice == STREAM) {
        m_state->stream.reset();
    } else if (voice != NO_VOICE && (Mix_Paused(voice) || !Mix_FadeOutChannel(voice, STOP_FADE_MS))) {
        Mix_HaltChannel(voice);
    }
    Release(voice);
}

}  // namespace grove
