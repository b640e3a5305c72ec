/*
 * Turns the names of instruments and drums into General MIDI numbers. Both public functions share
 * one lookup and differ in the table and in the word used for the error.
 */
#include "bake/sound/general_midi.h"

#include "bake/sound/recipe.h"

namespace bake::sound {
namespace {

using Numbers = std::map<std::string_view, int>;

// Programs count from 0, while many printed lists count from 1, so the piano is 0 here and 1
// there. The keys are views of string literals, which last as long as the program.
const Numbers INSTRUMENTS = {
    {"piano", 0},       {"epiano", 4},      {"harpsichord", 6}, {"celesta", 8},     {"glockenspiel", 9},
    {"musicbox", 10},   {"vibraphone", 11}, {"marimba", 12},    {"xylophone", 13},  {"bells", 14},
    {"organ", 16},      {"accordion", 21},  {"harmonica", 22},  {"guitar", 24},     {"bass", 32},
    {"violin", 40},     {"pizzicato", 45},  {"harp", 46},       {"timpani", 47},    {"strings", 48},
    {"choir", 52},      {"trumpet", 56},    {"trombone", 57},   {"tuba", 58},       {"mutedtrumpet", 59},
    {"horn", 60},       {"brass", 61},      {"sax", 65},        {"oboe", 68},       {"bassoon", 70},
    {"clarinet", 71},   {"piccolo", 72},    {"flute", 73},      {"recorder", 74},   {"panflute", 75},
    {"whistle", 78},    {"ocarina", 79},    {"chip", 80},       {"calliope", 82},   {"pad", 88},
    {"crystal", 98},    {"banjo", 105},     {"kalimba", 108},   {"tinkle", 112},    {"steeldrum", 114},
    {"woodblock", 115}, {"seashore", 122},  {"tweet", 123},     {"telephone", 124}, {"helicopter", 125},
    {"applause", 126},
};

// On the drum channel a key selects a drum and not a pitch. The table is separate because a name
// may be in both: "whistle" is program 78 as an instrument but key 71 as a drum.
const Numbers DRUMS = {
    {"kick", 36},     {"stick", 37},     {"snare", 38},   {"clap", 39},        {"hihat", 42},      {"lowtom", 45},
    {"openhat", 46},  {"tom", 48},       {"crash", 49},   {"ride", 51},        {"tambourine", 54}, {"splash", 55},
    {"cowbell", 56},  {"vibraslap", 58}, {"bongo", 60},   {"lowbongo", 61},    {"conga", 63},      {"agogo", 67},
    {"cabasa", 69},   {"maracas", 70},   {"whistle", 71}, {"longwhistle", 72}, {"guiro", 74},      {"claves", 75},
    {"block", 76},    {"lowblock", 77},  {"cuica", 78},   {"triangle", 81},    {"shaker", 82},     {"jingle", 83},
    {"belltree", 84}, {"castanets", 85},
};

int Find(const Numbers& numbers, std::string_view name, std::string_view what) {
    // Names are tried before numbers.
    if (const auto found = numbers.find(name); found != numbers.end()) return found->second;
    // "40" gives 40 even if no name in the table has that number, while "128" is beyond the MIDI
    // range and ends in the error. The cast is needed because isdigit is undefined for negative
    // characters.
    if (std::isdigit(static_cast<unsigned char>(name.front())) && ParseNumber(name) < 128) {
        return static_cast<int>(ParseNumber(name));
    }
    std::string known;
    // The map is sorted, so the message lists the names alphabetically.
    for (const auto& entry : numbers) known += fmt::format(" {}", entry.first);
    throw std::runtime_error(fmt::format("no {} is called \"{}\"; there are:{}", what, name, known));
}

}  // namespace

int InstrumentProgram(std::string_view name) { return Find(INSTRUMENTS, name, "instrument"); }
int DrumKey(std::string_view name) { return Find(DRUMS, name, "drum"); }

}  // namespace bake::sound
