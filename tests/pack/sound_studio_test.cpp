/*
 * Mixes short text recipes into waves and checks what can be heard in them, then feeds the packer
 * a folder of content it must refuse. The first tests go through MixRecipe and measure the
 * resulting Wave by its samples, peak and loudness. The last one writes a table of bad files,
 * packs them in a single run and looks up the problem reported for each.
 */
#include "pack/sound_studio.h"

#include <gtest/gtest.h>

#include "pack/step.h"
#include "support/temp_dir.h"

namespace grove::pack {
namespace {

// Takes a new studio per call, so no recipe or setting carries over from one mix to the next.
Wave MixRecipe(std::string_view recipe) {
    SoundStudio studio;
    studio.AddRecipe(recipe);
    return studio.Mix();
}

TEST(SoundStudio, ALoopHasItsExactLengthAndItsTailAtTheStart) {
    const Wave wave = MixRecipe("loop 1\nat 0.8 0 synth 0.4 sine 440");
    ASSERT_EQ(wave.samples.size(), size_t{Wave::RATE});
    // Copies the samples from `from` up to but not including `to` into a wave of their own, whose
    // Peak then covers that stretch alone.
    const auto peak = [&](int from, int to) { return Wave{1, {&wave.samples[from], &wave.samples[to]}}.Peak(); };
    // The note starts at 0.8 s and lasts 0.4 s, so 0.2 s of it run past the end of the 1 s loop
    // and have to sound at its start.
    EXPECT_NEAR(peak(0, 4000), wave.Peak(), 0.001);
    EXPECT_EQ(peak(12000, 30000), 0);
    // The last sample is followed by the first when the loop repeats, and a large step between
    // them would be heard as a click.
    EXPECT_LT(std::abs(wave.samples.front() - wave.samples.back()), wave.Peak() / 10);
}

TEST(SoundStudio, EffectsComeOutEquallyLoudAndMusicBelowThem) {
    const float tone = MixRecipe("at 0 -30 glide sine 0:440 1:880").Loudness(0.15);
    EXPECT_NEAR(MixRecipe("at 0 0 synth 1 pinknoise | bandpass 900 1q").Loudness(0.15), tone, 0.1);
    EXPECT_LT(MixRecipe("music\nat 0 0 synth 10 sine 440").Loudness(0.15), tone - 5);
}

TEST(SoundStudio, BadContentIsRefusedWithFileAndReason) {
    const std::string head = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";
    const struct {
        std::string file;
        std::string text;
        std::string reason;
    } cases[] = {
        {"empty.sox", "# nothing", "silent"},
        {"loud.sox", "level 20\nat 0 0 synth 0.5 sine 440", "would clip"},
        {"overdriven.sox", "at 0 0 synth 0.5 sine 440 | gain 40", "clipped"},
        {"shell.sox", "\nat 0 0 synth 0.5 sine $(id)", "line 2: '$(id)' is not allowed"},
        {"writes.sox", "at 0 0 synth 0.5 sine 440 | lowpass 900 noiseprof 1", "'noiseprof' is not allowed"},
        {"endless.sox", "at 0 0 synth sine 440", "not a number"},
        {"backwards.sox", "at 0 0 glide saw 0:100 0.5:200 0.2:300", "must rise"},
        {"flat.sox", "at 0 0 synth 0.4 triangle 390/300", "flat line"},
        {"gap.sox", "loop 2\nat 0 0 synth 0.5 sine 440", "does not fit a loop"},
        {"rests.abc", head + "z4|z4|\n", "silent"},
        {"short-bar.abc", head + "CDEF|CDEF|CDE|CDEF|CDEF|\n", "abc2midi"},
        {"recording.wav", "", "neither"},
    };
    const TempDir folder;
    for (const auto& bad : cases) WriteFile(folder.File("content/audio/" + bad.file), bad.text);
    // One run over the whole table, so a refused file must not keep the others from being
    // reported.
    const std::vector<std::string> problems = pack::Run({folder.File("content"), folder.File("assets")});
    for (const auto& bad : cases) {
        const auto problem = std::ranges::find_if(
            problems, [&](const std::string& text) { return text.starts_with("audio/" + bad.file); });
        ASSERT_NE(problem, problems.end()) << bad.file;
        EXPECT_NE(problem->find(bad.reason), std::string::npos) << *problem;
    }
}

}  // namespace
}  // namespace grove::pack
