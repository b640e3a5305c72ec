/*
 * Synthesises a voice twice from one set of mouth shapes, as harmonics summed on a gliding pitch
 * and as noise pushed through filters tuned to the same resonances, then blends the two sample by
 * sample. The Mouth is passed by value, so each pass moves its own copy. Both passes draw from the
 * random generator behind the Manner, so swapping them changes the sound. Roughness and the
 * envelope are applied to the blend.
 */
#include "bake/sound/kitten_voice.h"

namespace bake::sound {
namespace {

constexpr size_t FORMANT_COUNT = 3;
constexpr float HIGHEST_HARMONIC_HERTZ = 9000;
constexpr size_t MOST_HARMONICS = 64;
/// The mouth moves once in this many samples.
constexpr size_t MOUTH_STEP = 16;
constexpr float ROUGHNESS_HERTZ = 31;

/// A shape of the mouth: its resonances in a kitten's short throat, and how far it is open.
struct Vowel {
    char letter;
    std::array<float, FORMANT_COUNT> formants;
    float openness;
};

constexpr Vowel VOWELS[] = {
    {'m', {550, 1700, 3600}, 0.12f}, {'n', {600, 2500, 4000}, 0.25f}, {'i', {700, 3500, 4900}, 0.7f},
    {'e', {1050, 3000, 4500}, 0.9f}, {'a', {1550, 2450, 4300}, 1},    {'o', {1000, 1600, 4000}, 0.7f},
    {'u', {700, 1300, 3700}, 0.4f},
};

/// Glides through the vowels of a word such as "miau".
class Mouth {
public:
    // Each letter adds one point to every path, so the formants and the openness stay in step:
    // "miau" gives each path four points.
    Mouth(std::string_view word, float scale) : _scale(scale) {
        if (word.empty()) throw std::runtime_error("\"vowels\" is empty");
        for (char letter : word) {
            const auto vowel = std::ranges::find(VOWELS, letter, &Vowel::letter);
            if (vowel == std::end(VOWELS)) throw std::runtime_error("vowels are spelt with m, n, i, e, a, o and u");
            for (size_t i = 0; i < FORMANT_COUNT; ++i) _paths[i].points.push_back(vowel->formants[i]);
            _opennessPath.points.push_back(vowel->openness);
        }
    }

    // Must run before Formant, Openness or Response, which read what it last stored; until then
    // they see zeros.
    void MoveTo(float progress) {
        for (size_t i = 0; i < FORMANT_COUNT; ++i) _formants[i] = _paths[i].At(progress) * _scale;
        _openness = _opennessPath.At(progress);
    }

    float Formant(size_t index) const { return _formants[index]; }
    float Openness() const { return _openness; }

    /// How strongly a frequency comes out. A closed mouth lets only the lowest resonance through.
    float Response(float hertz) const {
        constexpr std::array<float, FORMANT_COUNT> WIDTHS{330, 380, 500};
        const std::array<float, FORMANT_COUNT> levels{1, 1.1f * _openness, 0.5f * _openness * _openness};
        float response = 0;
        for (size_t i = 0; i < FORMANT_COUNT; ++i) {
            const float offset = (hertz - _formants[i]) / (WIDTHS[i] * _scale);
            // Full level at the resonance and half of it one width away: at scale 1, a 550 hertz
            // resonance with width 330 falls to half at 880.
            response += levels[i] / (1 + offset * offset);
        }
        return response * (0.35f + 0.65f * _openness);
    }

private:
    float _scale;
    std::array<Contour, FORMANT_COUNT> _paths;
    Contour _opennessPath;
    std::array<float, FORMANT_COUNT> _formants{};
    float _openness = 0;
};

Signal Voiced(size_t length, const PitchLine& pitch, Mouth mouth, const Manner& manner) {
    constexpr float WAVER_HERTZ = 25, WAVER_DEPTH = 0.25f;  // no living voice holds a pitch exactly
    Signal signal(length);
    Filter waver(WAVER_HERTZ);
    std::vector<float> levels;
    double phase = 0;
    for (size_t i = 0; i < length; ++i) {
        const float progress = static_cast<float>(i) / length;
        const float hertz = pitch.HertzAt(progress) * (1 + WAVER_DEPTH * waver.Step(manner.Between(-1, 1)).low);
        if (i % MOUTH_STEP == 0) {
            mouth.MoveTo(progress);
            // Fewer harmonics fit under the limit as the pitch rises: 15 at 600 hertz, while 100
            // hertz would allow 90 and is held to 64.
            levels.resize(std::min(static_cast<size_t>(HIGHEST_HARMONIC_HERTZ / hertz), MOST_HARMONICS));
            for (size_t h = 1; h <= levels.size(); ++h) levels[h - 1] = mouth.Response(hertz * h) / std::pow(h, 0.8f);
        }
        // Adding up the phase keeps the wave unbroken while the pitch changes; multiplying the
        // time by the current pitch would make it jump.
        phase += TURN * hertz / SAMPLE_RATE;
        for (size_t h = 1; h <= levels.size(); ++h) signal[i] += levels[h - 1] * std::sin(phase * h);
    }
    return signal;
}

Signal Whispered(size_t length, Mouth mouth, const Manner& manner) {
    constexpr float SHARPNESS = 5;
    Signal signal(length);
    std::array<Filter, FORMANT_COUNT> resonances;
    for (size_t i = 0; i < length; ++i) {
        if (i % MOUTH_STEP == 0) {
            mouth.MoveTo(static_cast<float>(i) / length);
            for (size_t f = 0; f < FORMANT_COUNT; ++f) resonances[f].Tune(mouth.Formant(f), SHARPNESS);
        }
        const float air = manner.Between(-1, 1) * mouth.Openness();
        for (Filter& resonance : resonances) signal[i] += resonance.Step(air).band;
    }
    LowPass(signal, HIGHEST_HARMONIC_HERTZ);
    return signal;
}

}  // namespace

// With 12 semitones at size 1 the mouth scale is FromSemitones(4), about 1.26; size 2 halves it.
Signal KittenVoice(const Recipe& recipe, const Manner& manner) {
    Signal signal(SampleCount(manner.Seconds(recipe, "len", 0.45f)));
    // A higher voice comes from a smaller cat, so the mouth follows the pitch part of the way.
    const Mouth mouth(recipe.Word("vowels", "miaau"), FromSemitones(manner.semitones / 3) / recipe.Number("size", 1));
    const Signal voiced = Voiced(signal.size(), PitchLine(recipe, manner, Duration(signal)), mouth, manner);
    const Signal whispered = Whispered(signal.size(), mouth, manner);

    const Contour breath = recipe.Curve("breath", {{0.05f}});
    const Contour roughness = recipe.Curve("rough", {{0}});
    for (size_t i = 0; i < signal.size(); ++i) {
        const float progress = static_cast<float>(i) / signal.size();
        const float flutter = 0.5f + 0.5f * std::sin(TURN * ROUGHNESS_HERTZ * i / SAMPLE_RATE);
        // Breath 0 leaves the voiced pass alone and 1 the whispered one. Flutter swings between 0
        // and 1, so roughness 0.5 makes the gain dip to 0.5 and return to 1, 31 times a second.
        signal[i] = std::lerp(voiced[i], whispered[i], breath.At(progress)) * (1 - roughness.At(progress) * flutter);
    }
    ApplyEnvelope(signal, recipe, "hold");
    return signal;
}

}  // namespace bake::sound
