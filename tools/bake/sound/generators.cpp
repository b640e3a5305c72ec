/*
 * Makes the basic sounds of recipes: pitched sweeps, filtered noise, a voice, and steps played on
 * instruments or drums. FindGenerator finds a table entry by name, and its function turns a recipe
 * and a manner into a signal. Sweep and Noise follow a PitchLine sample by sample and then shape
 * the result with ApplyEnvelope. Notes and Drums instead build a score in PlaySteps and leave the
 * sound to the synthesiser.
 */
#include "bake/sound/generators.h"

#include "bake/sound/general_midi.h"
#include "bake/sound/kitten_voice.h"
#include "bake/sound/synthesiser.h"

namespace bake::sound {
namespace {

// Frequencies above half the sample rate would fold back as false tones, so partials stop at this
// limit.
constexpr float HIGHEST_PARTIAL_HERTZ = 13000;
constexpr int VELOCITY = 100;

// The ratio multiplies the base frequency; the level is the partial's amplitude.
struct Partial {
    float ratio, level;
};

// The transparent comparison allows a search by string_view without building a string.
template <class Value>
using Table = std::map<std::string, Value, std::less<>>;

// All but "flat" end at 0; "flat" relies on the short fades in ApplyEnvelope to end without a
// click.
const Table<Contour> ENVELOPES = {
    {"pluck", {{1, 0.55f, 0.3f, 0.16f, 0.08f, 0.04f, 0.015f, 0}}},
    {"fall", {{1, 0}}},
    {"swell", {{0, 0.25f, 0.75f, 1, 0.6f, 0.2f, 0}}},
    {"rise", {{0, 0.1f, 0.25f, 0.45f, 0.7f, 1, 0}}},
    {"hold", {{0, 1, 1, 1, 1, 1, 0.95f, 0.85f, 0.5f, 0}}},
    {"flat", {{1}}},
};

// Whole ratios blend into one pitch. The uneven ratios of "metal" and "wood" don't, which gives
// the sound of something struck.
const Table<std::vector<Partial>> WAVES = {
    {"sine", {{1, 1}}},
    {"soft", {{1, 1}, {2, 0.25f}, {3, 0.12f}}},
    {"square", {{1, 1}, {3, 0.33f}, {5, 0.2f}, {7, 0.12f}, {9, 0.07f}}},
    {"saw", {{1, 1}, {2, 0.5f}, {3, 0.33f}, {4, 0.25f}, {5, 0.2f}, {6, 0.16f}, {7, 0.13f}, {8, 0.1f}, {9, 0.07f}}},
    {"metal", {{1, 1}, {2.76f, 0.45f}, {5.4f, 0.2f}, {8.93f, 0.08f}}},
    {"wood", {{1, 1}, {1.58f, 0.5f}, {2.57f, 0.3f}, {3.9f, 0.15f}}},
};

template <class Value>
const Value& Choose(const Table<Value>& table, std::string_view name, std::string_view what) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error(fmt::format("no {} is called \"{}\"", what, name));
    return found->second;
}

Signal Sweep(const Recipe& recipe, const Manner& manner) {
    Signal signal(SampleCount(manner.Seconds(recipe, "len", 0.2f)));
    const PitchLine pitch(recipe, manner, Duration(signal));
    const auto& partials = Choose(WAVES, recipe.Word("wave", "sine"), "wave");
    double phase = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const float hertz = pitch.HertzAt(static_cast<float>(i) / signal.size());
        // The phase is summed up step by step, because computing it from the time would make the
        // wave jump whenever the pitch changes.
        phase += TURN * hertz / SAMPLE_RATE;
        for (const auto& [ratio, level] : partials) {
            // Checked for each sample, as the pitch moves. At 2000 Hz a saw keeps its sixth
            // partial at 12000 Hz and loses its seventh at 14000 Hz.
            if (hertz * ratio < HIGHEST_PARTIAL_HERTZ) signal[i] += level * std::sin(phase * ratio);
        }
    }
    ApplyEnvelope(signal, recipe, "pluck");
    return signal;
}

Signal Noise(const Recipe& recipe, const Manner& manner) {
    Signal signal(SampleCount(manner.Seconds(recipe, "len", 0.3f)));
    const PitchLine pitch(recipe, manner, Duration(signal));
    // The lower bound keeps a recipe's 0 or negative value away from the filter.
    const float sharpness = std::max(recipe.Number("q", 1), 0.1f);
    // The filters carry their state from sample to sample, so they must be declared outside the
    // loop.
    Filter band, softener;
    for (size_t i = 0; i < signal.size(); ++i) {
        const float hertz = pitch.HertzAt(static_cast<float>(i) / signal.size());
        band.Tune(hertz, sharpness);
        softener.Tune(hertz * 3, 0.707f);
        // A higher band is wider and lets more through; the root makes up for that.
        signal[i] = softener.Step(band.Step(manner.Between(-1, 1)).band).low / std::sqrt(hertz);
    }
    ApplyEnvelope(signal, recipe, "pluck");
    return signal;
}

/// Plays steps such as "C5", "C5/E5/G5" (together), "G5:2" (two steps long) and "-" (a rest).
Signal PlaySteps(std::span<const std::string> steps, int (*keyOf)(std::string_view), int channel, Score score,
                 const Recipe& recipe, const Manner& manner) {
    const float stepSeconds = manner.Seconds(recipe, "step", 0.1f);
    const float held = recipe.Number("hold", 1);
    for (const std::string& step : steps) {
        const size_t colon = step.find(':');
        // With steps of 0.1 seconds, "G5:2" takes 0.2. Without a colon the factor is 1, and the
        // substr below then takes the whole step.
        const float seconds = stepSeconds * (colon == std::string::npos ? 1 : ParseNumber(step.substr(colon + 1)));
        for (const std::string& name : Split(step.substr(0, colon), '/')) {
            // score.seconds is the running start time, so the notes of a chord share it. "hold"
            // changes how long a note sounds but not when the next begins; a rest adds no note,
            // yet time still moves on.
            if (name != "-") score.notes.push_back({score.seconds, seconds * held, channel, keyOf(name), VELOCITY});
        }
        score.seconds += seconds;
    }
    // Only the first channel is kept, since a generator gives a single signal.
    Signal signal = std::move(Synthesise(score, {.semitones = manner.semitones}).front());
    TrimEnd(signal);
    // Bells and cymbals would ring for seconds, and hold up whoever waits for the sound's end.
    const float ring = manner.Seconds(recipe, "ring", 0.5f);
    // Three steps of 0.1 seconds with a ring of 0.5 last at most 0.8 seconds, and the fade then
    // covers the last 0.5.
    if (const size_t longest = SampleCount(score.seconds + ring); signal.size() > longest) {
        signal.resize(longest);
        FadeOut(signal, ring);
    }
    return signal;
}

Signal Notes(const Recipe& recipe, const Manner& manner) {
    if (recipe.arguments.size() < 2) throw std::runtime_error("\"notes\" needs an instrument and some notes");
    // The first argument is the instrument and the rest are steps. PlaySteps takes the score by
    // value and appends to its own copy.
    const Score score{.changes = {Score::Change::Program(0, InstrumentProgram(recipe.arguments.front()))}};
    return PlaySteps(std::span(recipe.arguments).subspan(1), ParseNote, 0, score, recipe, manner);
}

Signal Drums(const Recipe& recipe, const Manner& manner) {
    Manner unshifted = manner;
    unshifted.semitones = 0;  // another key would be another drum
    const double ratio = FromSemitones(manner.semitones);
    // Resampling changes pitch and tempo together, so the steps are first played slower by the
    // same ratio. An octave up has the ratio 2: half the speed, then squeezed back to the intended
    // length.
    unshifted.speed /= ratio;
    return Resample(PlaySteps(recipe.arguments, DrumKey, DRUM_CHANNEL, {}, recipe, unshifted), ratio);
}

// Each entry lists the options that its function reads, including "vibrato" and "rate" from
// PitchLine and "env" from ApplyEnvelope. A new option belongs here too.
const Generator GENERATORS[] = {
    {"sweep", Sweep, {"len", "env", "wave", "vibrato", "rate"}},
    {"noise", Noise, {"len", "env", "q", "vibrato", "rate"}},
    {"voice", KittenVoice, {"len", "env", "vowels", "breath", "rough", "size", "vibrato", "rate"}},
    {"notes", Notes, {"step", "hold", "ring"}},
    {"drums", Drums, {"step", "hold", "ring"}},
};

}  // namespace

// Gives null for an unknown name, so the caller has to check.
const Generator* FindGenerator(std::string_view name) {
    const auto found = std::ranges::find(GENERATORS, name, &Generator::name);
    return found == std::end(GENERATORS) ? nullptr : found;
}

// Pitches are kept as octaves, the logarithm of the frequency, so that a slide is even to the ear
// and a shift is a plain addition: 440 Hz raised by 12 semitones gains 1 and becomes 880. At
// normal speed a rate of 7 over 0.2 seconds makes 1.4 turns of vibrato.
PitchLine::PitchLine(const Recipe& recipe, const Manner& manner, float seconds)
    : _vibratoDepth(recipe.Curve("vibrato", {{0}})), _vibratoTurns(recipe.Number("rate", 7) * manner.speed * seconds) {
    if (recipe.arguments.empty()) throw std::runtime_error(fmt::format("\"{}\" needs a frequency", recipe.generator));
    for (const std::string& argument : recipe.arguments) {
        _octaves.points.push_back(std::log2(ParseFrequency(argument)) + manner.semitones / 12);
    }
}

float PitchLine::HertzAt(float progress) const {
    // Averaging over a stretch of the line rounds its corners, as a throat or a slide would.
    const float reach = 0.25f / _octaves.points.size();
    float octaves = 0;
    // With two points the reach is 0.125, so the start of the line is averaged from -0.125 to
    // 0.125. The contour must therefore accept positions a little outside 0 to 1.
    for (float offset : {-1.f, -0.5f, 0.f, 0.5f, 1.f}) octaves += _octaves.At(progress + offset * reach) / 5;
    // The depth is in semitones, hence the division by 12.
    return std::exp2(octaves + _vibratoDepth.At(progress) / 12 * std::sin(TURN * _vibratoTurns * progress));
}

void ApplyEnvelope(Signal& signal, const Recipe& recipe, std::string_view fallback) {
    constexpr float CLICK_FREE_SECONDS = 0.002f;
    const std::string name = recipe.Word("env", fallback);
    // A slash marks a list of levels such as "0/1/0"; anything else must be the name of an
    // envelope, or Choose throws.
    const bool isLevels = name.find('/') != std::string::npos;
    const Contour envelope = isLevels ? recipe.Curve("env", {{1}}) : Choose(ENVELOPES, name, "envelope");
    for (size_t i = 0; i < signal.size(); ++i) signal[i] *= envelope.At(static_cast<float>(i) / signal.size());
    // Comes after the envelope, so that one that starts or ends above 0 doesn't click.
    FadeIn(signal, CLICK_FREE_SECONDS);
    FadeOut(signal, CLICK_FREE_SECONDS);
}

}  // namespace bake::sound
