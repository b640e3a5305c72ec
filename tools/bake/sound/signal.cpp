/*
 * Works on plain sample buffers: it measures, filters, fades, reverberates, resamples, trims and
 * loops them. Edits are made in place, except where a step still needs the old samples and so
 * reads from a copy or fills a new buffer. Reverberation lengthens the buffer first and trims it
 * afterwards, with quiet judged against the signal's own peak.
 */
#include "bake/sound/signal.h"

namespace bake::sound {
namespace {

/// What is this far below the peak (-50 dB) counts as quiet.
constexpr float QUIET = 0.003f;
// The tangent in `Filter::Tune` grows without bound towards half the sample rate, so the frequency
// stops short of it.
constexpr float HIGHEST_FILTER_HERTZ = SAMPLE_RATE * 0.45f;

// The comparison is strict, so a signal of zeros has length 0.
size_t AudibleLength(const Signal& signal) {
    const float floor = Peak(signal) * QUIET;
    const auto last = std::find_if(signal.rbegin(), signal.rend(), [floor](float s) { return std::abs(s) > floor; });
    return signal.rend() - last;
}

// Repeats the input every `delay` samples, each time weaker and duller. The output is as long as
// the input, so the caller has to leave room for the echoes.
Signal Comb(const Signal& input, size_t delay) {
    constexpr float FEEDBACK = 0.76f, DULLNESS = 0.25f;
    Signal output(input.size());
    float dulled = 0;
    for (size_t i = delay; i < input.size(); ++i) {
        dulled = std::lerp(output[i - delay], dulled, DULLNESS);
        output[i] = input[i - delay] + dulled * FEEDBACK;
    }
    return output;
}

// An all-pass filter: it smears sound in time but keeps the balance of frequencies. The copy is
// needed because the loop reads both old input and samples it has already replaced.
void Diffuse(Signal& signal, size_t delay) {
    const Signal input = signal;
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] = -0.5f * input[i] + (i < delay ? 0 : input[i - delay] + 0.5f * signal[i - delay]);
    }
}

}  // namespace

size_t SampleCount(double seconds) { return std::llround(std::max(seconds, 0.0) * SAMPLE_RATE); }
float Duration(const Signal& signal) { return static_cast<float>(signal.size()) / SAMPLE_RATE; }
float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }
float FromSemitones(float semitones) { return std::exp2(semitones / 12); }

float Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Needs at least one point. With points 0, 1 and 3, progress 0.75 lands at place 1.5, halfway from
// 1 to 3, and gives 2.
float Contour::At(float progress) const {
    const float place = std::clamp(progress, 0.f, 1.f) * (points.size() - 1);
    const auto index = static_cast<size_t>(place);
    return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], place - index);
}

void Filter::Tune(float hertz, float sharpness) {
    _gain = std::tan(TURN / 2 * std::clamp(hertz, 1.f, HIGHEST_FILTER_HERTZ) / SAMPLE_RATE);
    _damping = 1 / sharpness;
}

// Solves for the high band first, so that the feedback acts within the same sample. `_band` and
// `_low` carry over to the next step, and `Tune` leaves them alone, which lets the frequency move
// in the middle of a sound.
Filter::Bands Filter::Step(float input) {
    const float high = (input - (_damping + _gain) * _band - _low) / (1 + _gain * (_gain + _damping));
    const float band = _gain * high + _band;
    const float low = _gain * band + _low;
    _band = band + _gain * high;
    _low = low + _gain * band;
    // The damping factor brings the band's peak to 1 whatever the sharpness.
    return {low, band * _damping, high};
}

void MixInto(Signal& mix, const Signal& part, size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void FadeIn(Signal& signal, float seconds) {
    const size_t count = std::min(SampleCount(seconds), signal.size());
    for (size_t i = 0; i < count; ++i) signal[i] *= static_cast<float>(i) / count;
}

void FadeOut(Signal& signal, float seconds) {
    const size_t count = std::min(SampleCount(seconds), signal.size());
    // Counts from the last sample backwards, so the sound ends on exactly 0.
    for (size_t i = 0; i < count; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / count;
}

void LowPass(Signal& signal, float hertz) {
    Filter filter(hertz);
    for (float& sample : signal) sample = filter.Step(sample).low;
}

void HighPass(Signal& signal, float hertz) {
    Filter filter(hertz);
    for (float& sample : signal) sample = filter.Step(sample).high;
}

void Tremolo(Signal& signal, float hertz, float depth) {
    for (size_t i = 0; i < signal.size(); ++i) {
        // The gain starts at its lowest, 1 - depth, and swings up to 1: a depth of 0.4 moves
        // between 0.6 and 1.
        signal[i] *= 1 - depth * (0.5f + 0.5f * std::cos(TURN * hertz * i / SAMPLE_RATE));
    }
}

void Reverberate(Signal& signal, float amount) {
    constexpr float TAIL_SECONDS = 1;
    // Delays without common factors keep the echoes of different combs from piling up on the same
    // samples.
    constexpr std::array<size_t, 6> WALLS{809, 863, 929, 983, 1033, 1087};  // delays in samples, all prime
    signal.resize(signal.size() + SampleCount(TAIL_SECONDS));
    Signal room;
    for (size_t delay : WALLS) MixInto(room, Comb(signal, delay), 0, 0.25f);
    for (size_t delay : {401, 317, 163}) Diffuse(room, delay);
    MixInto(signal, room, 0, amount);
    TrimEnd(signal);
}

Signal Resample(const Signal& signal, double ratio) {
    constexpr int REACH = 12;  // samples to each side of the windowed sinc
    // Playing faster pushes high frequencies past what the sample rate can hold, so they are
    // filtered out first: at ratio 2 the cutoff is half.
    const double cutoff = std::min(1.0, 1 / ratio);
    const auto sinc = [](double x) { return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x); };
    Signal result(static_cast<size_t>(signal.size() / ratio));
    for (size_t i = 0; i < result.size(); ++i) {
        const double place = i * ratio;
        const auto centre = static_cast<ptrdiff_t>(place);
        const ptrdiff_t end = std::min(centre + REACH + 1, std::ssize(signal));
        for (ptrdiff_t j = std::max<ptrdiff_t>(centre - REACH + 1, 0); j < end; ++j) {
            // The second sinc is the window, which falls to 0 at `REACH` samples from the place.
            result[i] += signal[j] * cutoff * sinc((j - place) * cutoff) * sinc((j - place) / REACH);
        }
    }
    return result;
}

void TrimStart(Signal& signal) {
    std::ranges::reverse(signal);
    TrimEnd(signal);
    std::ranges::reverse(signal);
}

void TrimEnd(Signal& signal) { signal.resize(AudibleLength(signal)); }

void TrimEnd(Channels& channels) {
    size_t length = 0;
    // The longest channel decides, so that all channels stay equally long.
    for (const Signal& channel : channels) length = std::max(length, AudibleLength(channel));
    for (Signal& channel : channels) channel.resize(length);
}

void FoldTail(Signal& signal, size_t length) {
    // With a length of 100, sample 250 is added to sample 50; a tail longer than the loop wraps
    // more than once.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

// A sound of 3 s gives a loop of 2.75 s; below 2 s the overlap is an eighth of the sound.
void BlendEnds(Signal& signal) {
    const size_t overlap = std::min(SampleCount(0.25), signal.size() / 8);
    const size_t length = signal.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        const float angle = TURN / 4 * i / overlap;
        // The first sample is wholly the one that followed the new end, so the loop joins without
        // a jump. Squared, the two gains add up to 1, which keeps the loudness steady for
        // noise-like sounds.
        signal[i] = signal[i] * std::sin(angle) + signal[length + i] * std::cos(angle);
    }
    signal.resize(length);
}

}  // namespace bake::sound
