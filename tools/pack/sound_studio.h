#pragma once

#include "pack/sound_recipe.h"

#include <filesystem>

namespace grove::pack {

/// Makes one clip with abc2midi, fluidsynth and sox, in a scratch folder of its own.
/// Every method throws std::runtime_error with the reason when the content is at fault.
class SoundStudio {
public:
    SoundStudio();
    ~SoundStudio();
    SoundStudio(const SoundStudio&) = delete;
    SoundStudio& operator=(const SoundStudio&) = delete;

    void AddTune(std::string_view abc);
    void AddRecipe(std::string_view recipe);
    /// Everything added, looped or trimmed, at the standard loudness.
    Wave Mix() const;
    /// As Ogg Vorbis.
    std::string Encode(const Wave& wave) const;

    const ClipSettings& Settings() const { return m_settings; }

private:
    Wave RenderLayer(const SoundLayer& layer) const;
    void Run(std::vector<std::string> command) const;
    std::string Scratch(std::string_view name) const { return m_folder / name; }

    std::filesystem::path m_folder;
    ClipSettings m_settings;
    Wave m_mix{.channels = 2};
};

}  // namespace grove::pack
