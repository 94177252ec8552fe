#pragma once

#include "pack/sound_wave.h"

#include <optional>
#include <string>
#include <string_view>

namespace grove::pack {

/// How a clip is finished. docs/content.md describes the lines that set these.
struct ClipSettings {
    bool music = false;
    double loopSeconds = 0;  ///< 0 for a clip that plays once.
    double level = 0;        ///< dB above the standard loudness.
};

struct SoundLayer {
    int line = 0;
    std::vector<double> starts;      ///< Seconds.
    double level = 0;                ///< Of its peak, in dB, against the other layers.
    std::optional<Glide> glide;      ///< Either this or `synth` makes the sound.
    std::vector<std::string> synth;  ///< Arguments for sox, like `effects`; none of them can name a file.
    std::vector<std::string> effects;
};

// Both throw std::runtime_error with the line and the reason.
std::vector<SoundLayer> ParseRecipe(std::string_view text, ClipSettings& settings);
void ParseTuneSettings(std::string_view text, ClipSettings& settings);

}  // namespace grove::pack
