#pragma once

#include <string_view>
#include <vector>

namespace bake::sound {

/// Music as timed notes, ready to be played or to be turned into a chart. Times are in seconds.
struct Score {
    struct Note {
        double start, length;
        int channel, key, velocity;
        /// The written voice, counted from 1; 0 for the accompaniment made from chord symbols and drum patterns.
        int voice = 0;
    };

    /// A new instrument or controller value for a channel.
    struct Change {
        static constexpr int PROGRAM = -1;
        static Change Program(int channel, int program) { return {0, channel, PROGRAM, program}; }

        double time;
        int channel, controller, value;
    };

    std::vector<Note> notes;  // in order of start
    std::vector<Change> changes;
    /// To the end of the last bar, rests included.
    double seconds = 0;
    double barSeconds = 0;

    void ChangeSpeed(double speed);
    /// Keeps the bars from `first` to `last`, counted from 1.
    void KeepBars(int first, int last);
};

/// Reads a standard MIDI file. Throws when it is malformed.
Score ReadMidi(std::string_view bytes);

}  // namespace bake::sound
