/*
 * Renders a clip plan to samples. The tune, recipe or sentence becomes raw channels, which are
 * trimmed, then looped or faded, and last brought to the wanted loudness.
 */
#include "bake/sound/clip_plan.h"

#include "bake/sound/loudness.h"
#include "bake/sound/outside_programs.h"
#include "bake/sound/recipe_renderer.h"
#include "bake/sound/synthesiser.h"

namespace bake::sound {
namespace {

constexpr float END_FADE_SECONDS = 0.01f;
constexpr float RUMBLE_HERTZ = 25;

Signal RenderEffect(const ClipPlan& plan) {
    // Wrapping the recipe in a single layer lets pitch and speed act on the whole of it, beside
    // any options of its own.
    Signal signal = RenderRecipe({
        .kind = Recipe::Kind::Layers,
        .parts = {*plan.recipe},
        .options = {{"pitch", fmt::to_string(plan.semitones)}, {"speed", fmt::to_string(plan.speed)}},
    });
    HighPass(signal, RUMBLE_HERTZ);
    return signal;
}

/// "Three | two | one" is spoken a phrase a second, to go with a countdown.
Signal RenderSpeech(const ClipPlan& plan) {
    Signal speech;
    size_t start = 0;
    for (const std::string& phrase : Split(plan.sentence, '|')) {
        MixInto(speech, Speak(phrase, plan.semitones, plan.speed), start);
        // The step is a full second whatever the speed or the phrase's length. "Three|two|one"
        // starts at 0, 1 and 2 seconds, and a phrase longer than that overlaps the next.
        start += SampleCount(1);
    }
    return speech;
}

/// Closes a channel into a loop, or gives it a clean end. `length` is 0 when no length is prescribed.
void Finish(Signal& channel, bool seamless, size_t length) {
    if (!seamless) {
        // The cut comes before the fade, which would otherwise be cut off with the rest.
        if (length > 0) channel.resize(length);
        FadeOut(channel, END_FADE_SECONDS);
    } else if (length > 0) {
        FoldTail(channel, length);
    } else {
        BlendEnds(channel);
    }
}

}  // namespace

// Name, place and chart rules are left out, as they don't alter the samples. Whatever RenderClip
// comes to depend on must be added here.
std::string ClipPlan::SoundKey() const {
    const auto [firstBar, lastBar] = bars.value_or(std::pair{0, 0});
    return fmt::format("{}|{}|{}|{} {} {} {} {} {} {}", recipe ? recipe->Text() : "", sentence, tune ? tune->hash : "",
                       semitones, speed, loudness, seamless, length, firstBar, lastBar);
}

Score ScoreOf(const ClipPlan& plan) {
    Score score = ReadTune(*plan.tune);
    if (plan.bars) score.KeepBars(plan.bars->first, plan.bars->second);
    score.ChangeSpeed(plan.speed);
    return score;
}

Channels RenderClip(const ClipPlan& plan) {
    Channels channels;
    size_t length = SampleCount(plan.length);
    if (plan.tune) {
        const Score score = ScoreOf(plan);
        channels = Synthesise(score, {.semitones = plan.semitones, .inRoom = true});
        // A looping tune repeats after its score's length, measured after the change of speed, and
        // not after the plan's own length.
        if (plan.seamless) length = SampleCount(score.seconds);
    } else {
        channels = {plan.recipe ? RenderEffect(plan) : RenderSpeech(plan)};
    }
    TrimEnd(channels);
    for (Signal& channel : channels) Finish(channel, plan.seamless, length);
    // Comes last because fading and folding alter the level.
    SetLoudness(channels, plan.loudness);
    return channels;
}

}  // namespace bake::sound
