/*
 * Builds a clip by running command-line tools and exchanging headerless float samples with them
 * through files in a scratch folder. Tunes and recipe layers are rendered one at a time and summed
 * into one stereo mix, and their settings gather in one shared object. Mix then derives the
 * finished wave from that sum, and Encode turns a wave into Ogg bytes, so everything has to be
 * added before Mix is called. The scratch files have fixed names that even const methods
 * overwrite, so one studio must not be used from two threads at once.
 */
#include "pack/sound_studio.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "pack/job.h"

namespace grove::pack {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

// An effect is levelled by its loudest moment, music by its loudest few bars.
constexpr float EFFECT_DB = -19;
constexpr double EFFECT_SECONDS = 0.15;
constexpr float MUSIC_DB = -26;
constexpr double MUSIC_SECONDS = 8;
constexpr float CEILING_DB = -1;  ///< Leaves room for the encoder's overshoot.
// About -100 dB. SetPeak divides by the peak, so it refuses anything below this.
constexpr float SILENCE = 1e-5f;
constexpr double LONGEST_RING_SECONDS = 4;  ///< More than this past a loop's end is music, not an echo.

// The file holds bare 32-bit floats, so the caller must know the channel count, and the tool must
// have been told to write at Wave::RATE. Bytes left over after the last whole float are dropped.
Wave ReadWave(const std::string& file, int channels) {
    const std::string bytes = ReadFile(file);
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::copy_n(bytes.data(), wave.samples.size() * sizeof(float), reinterpret_cast<char*>(wave.samples.data()));
    return wave;
}

void WriteWave(const std::string& file, const Wave& wave) {
    WriteFile(file, {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
}

// Scales so that the largest sample lands on the given level: 0 dB gives a peak of 1, -20 dB a
// peak of 0.1.
void SetPeak(Wave& wave, double decibels) {
    const float peak = wave.Peak();
    if (peak < SILENCE) throw std::runtime_error("it is silent");
    wave.Scale(DecibelsToFactor(static_cast<float>(decibels)) / peak);
}

/// Asked for a falling `/` sweep of anything but a sine, sox writes a flat line, which sounds as a click.
bool Oscillates(const Wave& wave) {
    // minmax needs at least one sample. RenderLayer calls SetPeak first, which throws on an empty
    // wave because its peak is 0.
    const auto [lowest, highest] = std::ranges::minmax(wave.samples);
    return lowest < 0 && highest > 0;
}

// Needs whole left and right pairs. Taking the mean, not the sum, keeps a layer that is equal in
// both channels at its level.
Wave Mono(const Wave& stereo) {
    Wave mono;
    for (size_t i = 0; i < stereo.samples.size(); i += 2) {
        mono.samples.push_back((stereo.samples[i] + stereo.samples[i + 1]) / 2);
    }
    return mono;
}

/// The tools report most faults in their output and still exit with 0.
std::string FirstComplaint(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        for (const char* sign : {"Error in", "Warning in", "error:", "FAIL", "clipped"}) {
            if (line.find(sign) != std::string::npos) return line;
        }
    }
    return {};
}

}  // namespace

SoundStudio::SoundStudio() {
    // mkdtemp replaces the X's in place, so they must stay at the end of the name.
    std::string folder = std::filesystem::temp_directory_path() / "grove-sound-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    m_folder = folder;
}

SoundStudio::~SoundStudio() {
    // With an error code, remove_all reports a failed removal instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

// Runs a program found on the PATH, without a shell, and waits for it. The argument pointers lead
// into the strings of `command`, which is why it is taken by value and must not change before the
// spawn.
void SoundStudio::Run(std::vector<std::string> command) const {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string log = Scratch("output.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of the log, or stderr would copy the old stdout and FirstComplaint
    // would miss what is written there.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    // The error is the return value, not errno.
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));

    // Starts as a failure in case waitpid sets nothing. Any exit code but 0, or death by a signal,
    // also makes it nonzero.
    int status = -1;
    waitpid(process, &status, 0);
    const std::string output = ReadFile(log);
    const std::string complaint = FirstComplaint(output);
    if (status != 0 || !complaint.empty()) {
        throw std::runtime_error(fmt::format("{}: {}", command[0], complaint.empty() ? output : complaint));
    }
}

void SoundStudio::AddTune(std::string_view abc) {
    ParseTuneSettings(abc, m_settings);
    WriteFile(Scratch("tune.abc"), abc);
    Run({"abc2midi", Scratch("tune.abc"), "-o", Scratch("tune.mid")});
    // The rate, raw type and float format must match what ReadWave is told below, since the file
    // does not describe itself.
    Run({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
         "-r", std::to_string(Wave::RATE), "-T", "raw", "-O", "float", "-F", Scratch("tune.f32"), SOUND_FONT,
         Scratch("tune.mid")});
    Wave tune = ReadWave(Scratch("tune.f32"), 2);
    // A tune peaks at 0 dB in the mix, the same scale on which recipe layers set their levels.
    SetPeak(tune, 0);
    m_mix.Add(tune, 0);
}

void SoundStudio::AddRecipe(std::string_view recipe) {
    // Parsing happens outside the try, so its errors, which already carry a line number, do not
    // get a second one. A layer is rendered once and mixed in at each of its starts.
    for (const SoundLayer& layer : ParseRecipe(recipe, m_settings)) {
        try {
            const Wave wave = RenderLayer(layer);
            for (double start : layer.starts) m_mix.Add(wave, start);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", layer.line, error.what()));
        }
    }
}

Wave SoundStudio::RenderLayer(const SoundLayer& layer) const {
    if (layer.glide) WriteWave(Scratch("glide.f32"), layer.glide->Render());
    const std::string input = layer.glide ? Scratch("glide.f32") : "-n";
    // Options before the input describe it, which the raw glide file needs. -R makes sox's random
    // numbers repeat, so noise comes out the same on each run.
    std::vector<std::string> command = {"sox", "-R", "-r", std::to_string(Wave::RATE), "-c", "1", input};
    command.insert(command.end(), {"-c", "1", Scratch("layer.f32")});
    command.insert(command.end(), layer.synth.begin(), layer.synth.end());
    command.insert(command.end(), {"gain", "-20"});  // Room for filters that boost.
    command.insert(command.end(), layer.effects.begin(), layer.effects.end());
    Run(command);
    Wave wave = ReadWave(Scratch("layer.f32"), 1);
    // Softening comes before SetPeak because it can lower the peak.
    wave.SoftenStart();
    SetPeak(wave, layer.level);
    if (!Oscillates(wave)) throw std::runtime_error("it is a flat line: write a falling sweep as FROM-TO");
    return wave;
}

// Works on a copy, so the sum stays as it was and Mix can be called again.
Wave SoundStudio::Mix() const {
    Wave wave = m_settings.music ? m_mix : Mono(m_mix);
    SetPeak(wave, 0);
    wave.TrimTail();
    if (const double loop = m_settings.loopSeconds; loop > 0) {
        // Measured after TrimTail, so an inaudible tail does not count. A loop of 10 s accepts 9.5
        // to 14 s; Fold then makes it exactly 10 s, padding a shorter wave with silence.
        if (wave.Seconds() < loop * 0.95 || wave.Seconds() > loop + LONGEST_RING_SECONDS) {
            throw std::runtime_error(
                fmt::format("it lasts {:.1f} s, which does not fit a loop of {} s", wave.Seconds(), loop));
        }
        wave.Fold(loop);
    }
    // The gain that brings the measured loudness to the target: music measured at -20 dB gets -6
    // dB, and a level setting of 2 makes that -4 dB.
    const float lift =
        m_settings.music ? MUSIC_DB - wave.Loudness(MUSIC_SECONDS) : EFFECT_DB - wave.Loudness(EFFECT_SECONDS);
    wave.Scale(DecibelsToFactor(lift + static_cast<float>(m_settings.level)));
    // Checked after the final gain. A peak of 1 is 0 dB, which is 1 dB over the ceiling, and
    // throws.
    if (const float excess = FactorToDecibels(wave.Peak()) - CEILING_DB; excess > 0) {
        throw std::runtime_error(fmt::format("it would clip: lower its level by {:.1f} dB or soften its peak", excess));
    }
    return wave;
}

std::string SoundStudio::Encode(const Wave& wave) const {
    WriteWave(Scratch("mix.f32"), wave);
    Run({"sox", "-R", "-r", std::to_string(Wave::RATE), "-c", std::to_string(wave.channels), Scratch("mix.f32"), "-C",
         "4", Scratch("clip.ogg")});
    return ReadFile(Scratch("clip.ogg"));
}

}  // namespace grove::pack
