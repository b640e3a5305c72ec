/*
 * Decodes MIDI bytes into notes, controller changes and lengths in seconds, which can then be sped
 * up or cut to a range of bars. A cursor walks the bytes and hands out smaller cursors for chunks,
 * so that no event can read past the end of its track. Times are gathered in beats, because a
 * tempo change may stand in a later track than the notes it governs, and become seconds after the
 * last track.
 */
#include "bake/sound/score.h"

namespace bake::sound {
namespace {

enum Status { NOTE_OFF = 0x80, NOTE_ON = 0x90, CONTROL = 0xb0, PROGRAM = 0xc0, PRESSURE = 0xd0, SYSTEM = 0xf0 };
constexpr int META = 0xff, TEXT = 0x01, TEMPO = 0x51, METER = 0x58;
/// How abc2midi marks the tracks that it makes up itself.
constexpr std::string_view ACCOMPANIMENT_LABELS[] = {"gchord track", "drum track", "drone track"};

// A cursor over bytes that it does not own. Reading moves it on; a copy moves independently.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : _rest(bytes) {}

    bool AtEnd() const { return _rest.empty(); }
    std::string_view Text() const { return _rest; }
    // Reads from a copy, so the cursor itself stays where it is.
    int Peek() const { return Bytes(*this).Number(1); }

    Bytes Take(size_t count) {
        if (count > _rest.size()) throw std::runtime_error("the MIDI data is cut short");
        const Bytes taken(_rest.substr(0, count));
        _rest.remove_prefix(count);
        return taken;
    }

    int Number(size_t size) {
        unsigned number = 0;
        for (unsigned char byte : Take(size)._rest) number = number << 8 | byte;
        return static_cast<int>(number);
    }

    // Seven bits per byte, highest first; a set top bit means that another byte follows. 0x81 0x48
    // gives 1 * 128 + 72 = 200.
    int VariableNumber() {
        unsigned number = 0, byte = 0;
        do {
            byte = Number(1);
            number = number << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return static_cast<int>(number);
    }

    Bytes Chunk() {
        Take(4);  // its name
        return Take(Number(4));
    }

private:
    std::string_view _rest;
};

/// Gathers a score with its times in beats, and turns them into seconds once all tempo changes are known.
class MidiReader {
public:
    Score Read(Bytes file) {
        Bytes header = file.Chunk();
        header.Take(4);  // format and track count
        _ticksPerBeat = header.Number(2);
        while (!file.AtEnd()) ReadTrack(file.Chunk());
        ConvertToSeconds();
        // Sorting has to wait until all tracks are read, as `_heldNotes` refers to notes by index.
        // Notes that start together keep their file order.
        std::ranges::stable_sort(_score.notes, {}, &Score::Note::start);
        return _score;
    }

private:
    void ReadTrack(Bytes track) {
        _isAccompaniment = false;
        const size_t notesBefore = _score.notes.size();
        double beat = 0;
        int status = 0;
        while (!track.AtEnd()) {
            beat += track.VariableNumber() / _ticksPerBeat;
            // A byte without the top bit is already data: the message then shares the status of
            // the one before.
            if (track.Peek() & 0x80) status = track.Number(1);
            if (status >= SYSTEM) {
                const int type = status == META ? track.Number(1) : 0;
                ReadMeta(type, track.Take(track.VariableNumber()), beat);
            } else {
                ReadMessage(status & 0xf0, status & 0x0f, track, beat);
            }
        }
        // A track ends a few ticks after its last bar line.
        _beats = std::max(_beats, std::round(beat * 2) / 2);
        // A track without notes, such as one that holds only tempos, takes no voice number.
        if (!_isAccompaniment && _score.notes.size() > notesBefore) ++_voice;
    }

    void ReadMeta(int type, Bytes data, double beat) {
        // The label has to come before the track's notes, which get their voice when they are
        // added.
        if (type == TEXT && std::ranges::count(ACCOMPANIMENT_LABELS, data.Text())) _isAccompaniment = true;
        if (type == TEMPO) _secondsPerBeat[beat] = data.Number(3) / 1e6;
        if (type == METER && beat == 0) {
            const int count = data.Number(1);
            // Beats are quarter notes, and the lower figure is stored as a power of two: 6/8 comes
            // as 6 and 3, which gives 4 * 6 / 8 = 3 beats.
            _beatsPerBar = 4.0 * count / std::exp2(data.Number(1));
        }
    }

    void ReadMessage(int kind, int channel, Bytes& track, double beat) {
        const int first = track.Number(1);
        const int second = kind == PROGRAM || kind == PRESSURE ? 0 : track.Number(1);
        if (kind == PROGRAM) _score.changes.push_back({beat, channel, Score::Change::PROGRAM, first});
        if (kind == CONTROL) _score.changes.push_back({beat, channel, first, second});
        if (kind != NOTE_ON && kind != NOTE_OFF) return;

        // Either message ends a note still held on this key, so striking a key again cuts the
        // earlier note. A note that is never released keeps length 0.
        if (const auto held = _heldNotes.extract({channel, first})) {
            Score::Note& note = _score.notes[held.mapped()];
            note.length = beat - note.start;
        }
        // A note-on with velocity 0 is a release.
        if (kind == NOTE_ON && second > 0) {
            _heldNotes[{channel, first}] = _score.notes.size();
            _score.notes.push_back({beat, 0, channel, first, second, _isAccompaniment ? 0 : _voice});
        }
    }

    // Works back from the last tempo change before the beat. With 0.5 s per beat from 0 and 0.25 s
    // from 4, beat 6 is at 2 * 0.25 + 4 * 0.5 = 2.5 s.
    double SecondsAt(double beat) const {
        double seconds = 0;
        for (const auto& [from, secondsPerBeat] : std::vector(_secondsPerBeat.rbegin(), _secondsPerBeat.rend())) {
            if (from >= beat) continue;
            seconds += (beat - from) * secondsPerBeat;
            beat = from;
        }
        return seconds;
    }

    void ConvertToSeconds() {
        for (Score::Note& note : _score.notes) {
            // The length goes first, while the start is still in beats.
            note.length = SecondsAt(note.start + note.length) - SecondsAt(note.start);
            note.start = SecondsAt(note.start);
        }
        for (Score::Change& change : _score.changes) change.time = SecondsAt(change.time);
        _score.seconds = SecondsAt(_beats);
        _score.barSeconds = SecondsAt(_beatsPerBar);
    }

    Score _score;
    double _ticksPerBeat = 1, _beats = 0, _beatsPerBar = 4;
    int _voice = 1;
    bool _isAccompaniment = false;
    std::map<double, double> _secondsPerBeat{{0, 0.5}};  // from each beat on
    std::map<std::pair<int, int>, size_t> _heldNotes;    // by channel and key
};

}  // namespace

void Score::ChangeSpeed(double speed) {
    for (Note& note : notes) {
        note.start /= speed;
        note.length /= speed;
    }
    for (Change& change : changes) change.time /= speed;
    seconds /= speed;
    barSeconds /= speed;
}

void Score::KeepBars(int first, int last) {
    constexpr double SLACK = 0.0005;
    const double from = (first - 1) * barSeconds, to = last * barSeconds;
    if (first < 1 || last < first || to > seconds + SLACK) throw std::runtime_error("the tune has no such bars");
    // Bars 3 to 4 of 2 s each keep the notes that start from 4 s up to 8 s; the slack absorbs
    // rounding. Lengths are left alone, so a last note may ring past the new end.
    std::erase_if(notes, [&](const Note& note) { return note.start < from - SLACK || note.start > to - SLACK; });
    std::erase_if(changes, [&](const Change& change) { return change.time > to - SLACK; });
    for (Note& note : notes) note.start = std::max(note.start - from, 0.0);
    // Changes from before the cut move to 0 instead of being dropped, so the first kept bar still
    // has its instruments.
    for (Change& change : changes) change.time = std::max(change.time - from, 0.0);
    seconds = to - from;
}

Score ReadMidi(std::string_view bytes) { return MidiReader().Read(Bytes(bytes)); }

}  // namespace bake::sound
