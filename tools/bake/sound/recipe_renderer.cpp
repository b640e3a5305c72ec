/*
 * Turns a recipe tree into samples, depth first. Render settles a node's pitch and speed, has it
 * played repeatedly or scattered, shapes the result and adds its delay; RenderOnce calls Render
 * again for the parts of a group. Manner travels by value, so changes reach the parts below and
 * not the neighbours, but the random generator behind it is shared, so the order of rendering
 * affects the sound.
 */
#include "bake/sound/recipe_renderer.h"

#include "bake/sound/generators.h"

namespace bake::sound {
namespace {

constexpr std::string_view MODIFIERS[] = {"pitch",   "speed",    "gain",    "at",    "repeat", "every",  "rise",
                                          "scatter", "over",     "spread",  "seed",  "cut",    "fadein", "fadeout",
                                          "lowpass", "highpass", "tremolo", "depth", "reverb", "reverse"};

/// In a sequence, a part has ended once it has died down to this share of its peak.
constexpr float RINGING_OUT = 0.1f;
constexpr float CUT_FADE_SECONDS = 0.04f;
constexpr float QUIETEST_SCATTERED = 0.4f;

Signal Render(const Recipe& recipe, Manner manner);

// Counts up to the last sample above a tenth of the peak. Silence gives 0, as nothing exceeds a
// floor of 0.
size_t BodyLength(const Signal& signal) {
    const float floor = Peak(signal) * RINGING_OUT;
    return signal.rend() - std::find_if(signal.rbegin(), signal.rend(), [=](float s) { return std::abs(s) > floor; });
}

Signal RenderOnce(const Recipe& recipe, const Manner& manner) {
    if (recipe.kind == Recipe::Kind::Generator) {
        Signal signal = FindGenerator(recipe.generator)->render(recipe, manner);
        if (const float peak = Peak(signal); peak > 0) Amplify(signal, 1 / peak);
        return signal;
    }
    Signal mix;
    size_t start = 0;
    for (const Recipe& part : recipe.parts) {
        const Signal signal = Render(part, manner);
        MixInto(mix, signal, start);
        // The next part starts where the body ends, so a quiet tail rings on beneath it.
        if (recipe.kind == Recipe::Kind::Sequence) start += BodyLength(signal);
    }
    return mix;
}

Signal RenderRepeated(const Recipe& recipe, Manner manner) {
    Signal mix;
    size_t start = 0;
    for (int i = 0; i < recipe.Number("repeat", 1); ++i) {
        const Signal signal = RenderOnce(recipe, manner);
        MixInto(mix, signal, start);
        start += recipe.Has("every") ? SampleCount(manner.Seconds(recipe, "every", 0)) : BodyLength(signal);
        manner.semitones += recipe.Number("rise", 0);
    }
    return mix;
}

/// Each copy falls somewhere in a slot of its own, which sounds looser than a beat yet leaves no holes.
Signal RenderScattered(const Recipe& recipe, const Manner& manner) {
    const float count = recipe.Number("scatter", 1);
    const float slot = manner.Seconds(recipe, "over", 1) / count;
    const float spread = recipe.Number("spread", 4);
    Signal mix;
    for (int i = 0; i < count; ++i) {
        Manner copy = manner;
        copy.semitones += manner.Between(-spread, spread) + recipe.Number("rise", 0) * i;
        // With "over=2 scatter=4" at speed 1 a slot lasts 0.5 seconds, so the copy with i = 2
        // starts between 1 and 1.5. The first copy starts at once.
        const size_t start = i == 0 ? 0 : SampleCount(slot * (i + manner.Between(0, 1)));
        const float gain = manner.Between(QUIETEST_SCATTERED, 1);
        MixInto(mix, RenderOnce(recipe, copy), start, gain);
    }
    return mix;
}

// The order matters: the cut's fade comes before reversing, so a reversed cut begins softly, and
// the reverb follows the fades, so its echoes are not faded with them.
void Shape(Signal& signal, const Recipe& recipe, const Manner& manner) {
    if (recipe.Has("cut")) {
        signal.resize(std::min(signal.size(), SampleCount(manner.Seconds(recipe, "cut", 0))));
        FadeOut(signal, CUT_FADE_SECONDS);
    }
    if (recipe.Number("reverse", 0) != 0) std::ranges::reverse(signal);
    if (recipe.Has("lowpass")) LowPass(signal, recipe.Number("lowpass", 0));
    if (recipe.Has("highpass")) HighPass(signal, recipe.Number("highpass", 0));
    if (recipe.Has("tremolo"))
        Tremolo(signal, recipe.Number("tremolo", 0) * manner.speed, recipe.Number("depth", 0.8f));
    FadeIn(signal, manner.Seconds(recipe, "fadein", 0));
    FadeOut(signal, manner.Seconds(recipe, "fadeout", 0));
    if (recipe.Has("reverb")) Reverberate(signal, recipe.Number("reverb", 0));
    Amplify(signal, FromDecibels(recipe.Number("gain", 0)));
}

Signal Render(const Recipe& recipe, Manner manner) {
    // Taken before the node's own speed applies, so "at=1 speed=2" still waits one second, while
    // an enclosing speed of 2 makes it half.
    const size_t delay = SampleCount(manner.Seconds(recipe, "at", 0));
    manner.semitones += recipe.Number("pitch", 0);
    manner.speed *= recipe.Number("speed", 1);
    if (manner.speed <= 0) throw std::runtime_error("speed must be above 0");
    // The seed skips that many draws of the shared generator, which also shifts what later parts
    // draw.
    manner.random->discard(static_cast<unsigned>(std::abs(recipe.Number("seed", 0))));

    Signal signal = recipe.Has("scatter") ? RenderScattered(recipe, manner) : RenderRepeated(recipe, manner);
    Shape(signal, recipe, manner);
    // Added after shaping, so that fades and reversal do not act on the leading silence.
    signal.insert(signal.begin(), delay, 0.f);
    return signal;
}

}  // namespace

bool IsModifier(std::string_view option) { return std::ranges::count(MODIFIERS, option) > 0; }

Signal RenderRecipe(const Recipe& recipe) {
    // A default-seeded mt19937 gives the same numbers on each run, so the draws repeat from bake
    // to bake.
    std::mt19937 random;
    return Render(recipe, {.random = &random});
}

}  // namespace bake::sound
