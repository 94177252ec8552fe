/*
 * Does the arithmetic on samples: measuring, mixing, looping and trimming waves, and rendering
 * glides. Times in seconds become positions through Index, which always lands on the first channel
 * of a frame, so that interleaved channels stay in step. Glide::Render builds a mono wave sample
 * by sample from Oscillate.
 */
#include "pack/sound_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace grove::pack {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double BASS_HERTZ = 150;
constexpr float INAUDIBLE_DB = -48;  ///< Relative to the peak.
constexpr double START_FADE_SECONDS = 0.0015;
constexpr double END_FADE_SECONDS = 0.01;

/// Sums only the harmonics that the sample rate can hold, so that high notes do not alias.
double Oscillate(Glide::Shape shape, double phase, double hertz) {
    using enum Glide::Shape;
    // At 440 Hz this gives 45, and a square then sums the odd ones up to 45. Pitches below about
    // 310 Hz stop at 64, and the highest keep at least their fundamental.
    const int harmonics = shape == Sine ? 1 : std::clamp(static_cast<int>(Wave::RATE * 0.45 / hertz), 1, 64);
    double sum = 0;
    for (int n = 1; n <= harmonics; n += shape == Saw ? 1 : 2) {
        sum += shape == Triangle ? std::cos(n * (phase - TURN / 4)) / (n * n) : std::sin(n * phase) / n;
    }
    // A saw's sum can reach about 1.85, so halving keeps the tone within full scale.
    return sum / 2;
}

}  // namespace

float DecibelsToFactor(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float FactorToDecibels(float factor) {
    return 20 * std::log10(factor);
}

size_t Wave::Index(double seconds) const {
    return static_cast<size_t>(std::llround(seconds * RATE)) * channels;
}

float Wave::Peak() const {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Subtracts a low-passed copy, one per channel, and finds the window with the most energy as the
// difference of two running totals.
float Wave::Loudness(double seconds) const {
    const size_t window = Index(seconds);
    std::vector<double> bass(channels);
    std::vector<double> energy(samples.size() + 1);  // Running totals.
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        double& low = bass[i % channels];
        low += (samples[i] - low) * TURN * BASS_HERTZ / RATE;
        energy[i + 1] = energy[i] + (samples[i] - low) * (samples[i] - low);
        loudest = std::max(loudest, energy[i + 1] - energy[i + 1 - std::min(i + 1, window)]);
    }
    // Divides by the full window even when the wave is shorter, so a steady sound that fills half
    // of it reads 3 dB lower.
    return FactorToDecibels(static_cast<float>(std::sqrt(loudest / static_cast<double>(window))));
}

void Wave::Scale(float factor) {
    for (float& sample : samples) sample *= factor;
}

void Wave::Add(const Wave& layer, double start) {
    const size_t offset = Index(start);
    // 2 for a mono layer in a stereo wave, where each sample goes to both channels; otherwise 1.
    const size_t spread = channels / layer.channels;
    const size_t count = layer.samples.size() * spread;
    samples.resize(std::max(samples.size(), offset + count));
    for (size_t i = 0; i < count; ++i) samples[offset + i] += layer.samples[i / spread];
}

void Wave::Fold(double seconds) {
    const size_t length = Index(seconds);
    // The remainder wraps a tail longer than the loop more than once: with a loop of 2 s, what
    // sounds at 4.5 s lands at 0.5 s. The length must not be 0.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::SoftenStart() {
    const size_t fade = std::min(Index(START_FADE_SECONDS), samples.size());
    for (size_t i = 0; i < fade; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Wave::TrimTail() {
    const float floor = Peak() * DecibelsToFactor(INAUDIBLE_DB);
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < floor) --end;
    const size_t fade = Index(END_FADE_SECONDS);
    // Rounds up to a whole frame, then keeps 10 ms more, padded with zeros if the wave ends
    // sooner. The fade thus falls after the last audible sample.
    samples.resize((end + channels - 1) / channels * channels + fade);
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

Wave Glide::Render() const {
    Wave wave;
    double phase = 0;
    for (size_t next = 1; next < points.size(); ++next) {
        const Point from = points[next - 1];
        const Point to = points[next];
        // Time comes from the sample count, so each stretch starts where the last one ended.
        for (double now = wave.Seconds(); now < to.seconds; now = wave.Seconds()) {
            const double along = (now - from.seconds) / (to.seconds - from.seconds);
            // Pitch moves by equal ratios: halfway from 200 to 800 Hz it is 400 Hz.
            const double hertz = from.hertz * std::pow(to.hertz / from.hertz, along) *
                                 (1 + vibratoDepth * std::sin(TURN * vibratoHertz * now));
            wave.samples.push_back(static_cast<float>(Oscillate(shape, phase, hertz)));
            // Summing the phase keeps the wave unbroken while the pitch changes.
            phase += TURN * hertz / Wave::RATE;
        }
    }
    return wave;
}

}  // namespace grove::pack
