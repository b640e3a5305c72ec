#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace bake::sound {

inline constexpr int SAMPLE_RATE = 32000;
inline constexpr float TURN = 2 * std::numbers::pi_v<float>;

/// One channel of sound at `SAMPLE_RATE`; full scale is 1.
using Signal = std::vector<float>;
/// One signal for mono, two of equal length for stereo.
using Channels = std::vector<Signal>;

size_t SampleCount(double seconds);
float Duration(const Signal& signal);
float FromDecibels(float decibels);
float FromSemitones(float semitones);
float Peak(const Signal& signal);

/// Values spread evenly over the length of a sound.
struct Contour {
    std::vector<float> points;

    /// `progress` runs from 0 to 1.
    float At(float progress) const;
};

/// A two-pole filter whose frequency may change from sample to sample.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };

    Filter() = default;
    explicit Filter(float hertz, float sharpness = 0.707f) { Tune(hertz, sharpness); }

    void Tune(float hertz, float sharpness);
    Bands Step(float input);

private:
    float _gain = 0, _damping = 1;
    float _band = 0, _low = 0;
};

/// Adds `part` to `mix` from a sample on, lengthening `mix` as needed.
void MixInto(Signal& mix, const Signal& part, size_t start, float gain = 1);
void Amplify(Signal& signal, float gain);
void FadeIn(Signal& signal, float seconds);
void FadeOut(Signal& signal, float seconds);
void LowPass(Signal& signal, float hertz);
void HighPass(Signal& signal, float hertz);
void Tremolo(Signal& signal, float hertz, float depth);
/// Adds a small bright room, and its tail. `amount` runs from 0 to 1.
void Reverberate(Signal& signal, float amount);
/// Plays the signal `ratio` times as fast, and so that much higher.
Signal Resample(const Signal& signal, double ratio);

/// Drops the quiet at the start.
void TrimStart(Signal& signal);
/// Drops the quiet at the end of all channels alike.
void TrimEnd(Channels& channels);
void TrimEnd(Signal& signal);

/// Makes a loop of exactly `length` samples: what rings on past the end sounds over the start.
void FoldTail(Signal& signal, size_t length);
/// Makes a loop of a steady sound by blending its end into its start.
void BlendEnds(Signal& signal);

}  // namespace bake::sound
