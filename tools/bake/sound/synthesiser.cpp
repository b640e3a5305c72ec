/*
 * Renders a score into sample buffers with FluidSynth. The score's changes and notes become
 * callbacks in a map ordered by time, and the main loop renders sound up to each callback's time
 * before running it. The length of the buffers is the clock: each stretch begins at the sample
 * where the last one stopped, so the events have to be visited in rising time. What sounds between
 * two events depends on the state that the earlier ones left in the synthesiser.
 */
#include "bake/sound/synthesiser.h"

#include <fluidsynth.h>

#include <mutex>

#include "bake/sound/general_midi.h"

namespace bake::sound {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int CHANNEL_COUNT = 16, DRUM_BANK = 128, REVERB_SEND = 91;
constexpr double TAIL_SECONDS = 2.5;

/// A FluidSynth of its own for each score, so that no sound depends on what was played before it.
/// It is cheap because only the samples of the instruments in use are read.
class Synthesiser {
public:
    explicit Synthesiser(const Performance& performance) {
        // The settings go in before Create, because FluidSynth reads the sample rate and the way
        // of loading samples when the synthesiser is made.
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", SAMPLE_RATE);
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(_settings.get(), "synth.reverb.active", performance.inRoom);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.4);
        Create();
        // The last argument keeps the load from assigning presets to the channels. Apply selects
        // them one by one, so only those samples are read.
        _font = fluid_synth_sfload(_synth.get(), SOUND_FONT, false);
        if (_font == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot load the sound font {}", SOUND_FONT));

        // Whole semitones move the key, and the rest becomes fine tuning in cents, at most 50
        // either way: 2.3 semitones give a transposition of 2 and a tuning of about 30 cents.
        _transposition = static_cast<int>(std::lround(performance.semitones));
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
            fluid_synth_cc(_synth.get(), channel, REVERB_SEND, 45);
            if (channel == DRUM_CHANNEL) continue;
            fluid_synth_set_gen(_synth.get(), channel, GEN_FINETUNE, 100 * (performance.semitones - _transposition));
        }
    }

    void Apply(const Score::Change& change) {
        // PROGRAM marks a change of instrument in the field that otherwise holds a controller's
        // number.
        if (change.controller != Score::Change::PROGRAM) {
            fluid_synth_cc(_synth.get(), change.channel, change.controller, change.value);
            return;
        }
        const int bank = change.channel == DRUM_CHANNEL ? DRUM_BANK : 0;
        if (fluid_synth_program_select(_synth.get(), change.channel, _font, bank, change.value) == FLUID_OK) {
            _hasInstrument[change.channel] = true;
        }
    }

    void Press(const Score::Note& note) {
        // A channel that plays before its first successful program change gets program 0, on the
        // drum channel from the drum bank.
        if (!_hasInstrument[note.channel]) Apply(Score::Change::Program(note.channel, 0));
        fluid_synth_noteon(_synth.get(), note.channel, KeyOf(note), note.velocity);
    }

    void Release(const Score::Note& note) { fluid_synth_noteoff(_synth.get(), note.channel, KeyOf(note)); }

    void RecordUntil(double seconds, Channels& stereo) {
        const size_t from = stereo[0].size(), to = SampleCount(seconds);
        // Events less than a sample apart leave nothing to render. Past this line the buffers do
        // grow, so the element at `from` exists.
        if (to <= from) return;
        for (Signal& channel : stereo) channel.resize(to);
        fluid_synth_write_float(_synth.get(), static_cast<int>(to - from), &stereo[0][from], 0, 1, &stereo[1][from], 0,
                                1);
    }

private:
    /// FluidSynth fills its shared tables when the first one is made, and does not guard that against threads.
    void Create() {
        static std::mutex creation;
        const std::lock_guard lock(creation);
        // The log functions belong to the whole process, so they too are set under the lock.
        for (int level : {FLUID_WARN, FLUID_INFO}) fluid_set_log_function(level, nullptr, nullptr);
        _synth.reset(new_fluid_synth(_settings.get()));
    }

    int KeyOf(const Score::Note& note) const { return note.key + (note.channel == DRUM_CHANNEL ? 0 : _transposition); }

    // Declared before _synth, and so destroyed after it: a synthesiser must not outlive its
    // settings.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> _settings{new_fluid_settings(),
                                                                             delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> _synth{nullptr, delete_fluid_synth};
    int _font = 0;
    int _transposition = 0;
    std::array<bool, CHANNEL_COUNT> _hasInstrument{};
};

}  // namespace

Channels Synthesise(const Score& score, const Performance& performance) {
    constexpr double GAP = 0.001;  // keeps a note's release ahead of the same key's next press
    Synthesiser synthesiser(performance);
    // Equal times keep the order of insertion. As changes go in first, an instrument selected at
    // 1.0 s is there for a note that starts at 1.0 s.
    std::multimap<double, std::function<void()>> events;
    for (const Score::Change& change : score.changes) events.emplace(change.time, [&] { synthesiser.Apply(change); });
    for (const Score::Note& note : score.notes) {
        events.emplace(note.start, [&] { synthesiser.Press(note); });
        // A note of 0.5 s is released after 0.499 s. One shorter than 2 ms still sounds for 1 ms,
        // so its release can't come before its press.
        events.emplace(note.start + std::max(note.length - GAP, GAP), [&] { synthesiser.Release(note); });
    }

    Channels channels(2);
    for (const auto& [time, event] : events) {
        synthesiser.RecordUntil(time, channels);
        event();
    }
    synthesiser.RecordUntil(score.seconds + TAIL_SECONDS, channels);
    if (!performance.inRoom) {
        MixInto(channels[0], channels[1], 0);
        channels.pop_back();
    }
    return channels;
}

}  // namespace bake::sound
