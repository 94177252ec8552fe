#pragma once

#include <cstddef>
#include <vector>

namespace grove::pack {

/// Sound being mixed. Full scale is 1; the channels are interleaved.
struct Wave {
    static constexpr int RATE = 44100;

    int channels = 1;
    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / channels / RATE; }
    float Peak() const;
    /// Mean level in dB of the loudest stretch of that length, with deep bass counting less, as it does to the ear.
    float Loudness(double seconds) const;

    void Scale(float factor);
    /// Mixes in `layer`, which has as many channels or one, growing to hold it.
    void Add(const Wave& layer, double start);
    /// Cuts to `seconds` and mixes what rang on past the cut into the start, so the end runs into the start.
    void Fold(double seconds);
    /// Takes the click out of a wave that does not start from zero.
    void SoftenStart();
    /// Drops the inaudible end and fades what is left to nothing.
    void TrimTail();

private:
    size_t Index(double seconds) const;
};

float DecibelsToFactor(float decibels);
float FactorToDecibels(float factor);

/// A tone that slides through pitches: the voices of the animals.
struct Glide {
    enum class Shape { Sine, Triangle, Saw, Square };
    struct Point {
        double seconds;
        double hertz;
    };

    Shape shape = Shape::Sine;
    std::vector<Point> points;  ///< Two or more, from 0 s on in rising order.
    double vibratoHertz = 0;
    double vibratoDepth = 0;  ///< As a share of the pitch.

    Wave Render() const;
};

}  // namespace grove::pack
