/*
 * Renders clips from short recipes and a small tune written to a temporary folder, then measures
 * the samples instead of comparing them with stored sound. Read writes the files and builds the
 * catalogue, Plan takes the first clip out of it, and Render returns that clip's first channel.
 * Charts, table rows and error messages are checked from the same kind of catalogue.
 */
#include <gmock/gmock.h>

#include "bake/frame/files.h"
#include "bake/sound/loudness.h"
#include "bake/sound/ogg_encoder.h"
#include "bake/sound/sound_catalogue.h"
#include "engine/audio/ogg_reader.h"

using namespace bake;
using namespace bake::sound;
using testing::HasSubstr;

namespace {

/// Four bars of two seconds, the last one silent, with chords between the two written voices.
constexpr std::string_view TUNE = R"(X:1
M:4/4
L:1/4
Q:1/4=120
K:C
V:1
"C"C C C c' | c'2 G G | "G"C D E F | z4 |
V:2
z4 | z G, z2 | z4 | z4 |
)";

class SoundStageTest : public testing::Test {
protected:
    // The sources are kept in the fixture, so they outlive the returned catalogue. A second Read
    // overwrites both files and replaces the sources.
    SoundCatalogue Read(std::string_view yaml, std::string_view tune = TUNE) {
        WriteFile(folder.Path() / "a.sound.yaml", yaml);
        WriteFile(folder.Path() / "a.abc", tune);
        return SoundCatalogue(sources.emplace(folder.Path()));
    }

    ClipPlan Plan(std::string_view line) { return Read(fmt::format("clips:\n  x: {}", line)).clips.at(0); }
    Signal Render(std::string_view line) { return RenderClip(Plan(line)).front(); }

    TemporaryFolder folder;
    std::optional<Sources> sources;
};

// Counts the steps from below zero to zero or above, one per period of a simple wave, and divides
// by the length. A clip of several pitches yields their average over time.
float Hertz(const Signal& signal) {
    int rises = 0;
    for (size_t i = 1; i < signal.size(); ++i) rises += signal[i - 1] < 0 && signal[i] >= 0;
    return rises / Duration(signal);
}

TEST_F(SoundStageTest, RecipesHaveThePitchAndLengthTheyAskFor) {
    // A change of speed keeps the pitch: 400 Hz and 800 Hz for 0.5 s each, at speed 0.5, last 1 s
    // each, giving 1200 rises in 2 s, or 600 Hz. A pitch of 12 doubles the frequency, and so does
    // a rise of 12 on the second repeat.
    const std::tuple<std::string_view, float, float> cases[] = {
        {"sweep A4 len=1 env=flat", 440, 1},
        {"{like: sweep A4 len=1 env=flat, pitch: 12, speed: 2}", 880, 0.5f},
        {"(sweep 400 len=0.5 env=flat > sweep 800 len=0.5 env=flat) speed=0.5", 600, 2},
        {"sweep 400 len=0.5 env=flat repeat=2 rise=12", 600, 1},
        {"voice 700 len=1 vowels=u breath=0 env=flat", 700, 1},
        {"notes ocarina A5 step=1 ring=0 pitch=-12 lowpass=500", 440, 1},
    };
    for (const auto& [line, hertz, seconds] : cases) {
        const Signal signal = Render(line);
        EXPECT_NEAR(Hertz(signal), hertz, hertz * 0.02f) << line;
        EXPECT_NEAR(Duration(signal), seconds, 0.02f) << line;
    }
}

TEST_F(SoundStageTest, LoudnessIsEvenedOutWithSpeechOnTop) {
    const SoundCatalogue catalogue = Read(R"(
table: t
music: {tune: a.abc}
narration: {line: Hello kitten!}
effects: {faint: sweep 500 len=1 gain=-40, harsh: noise 2000 len=1 gain=30}
)");
    std::map<std::string, float> loudness;
    for (const ClipPlan& clip : catalogue.clips) {
        const Channels channels = RenderClip(clip);
        loudness[clip.name] = Loudness(channels);
        EXPECT_LT(Peak(channels.front()), 0.81f) << clip.name;
    }
    // The two gains lie 70 apart, so near equality shows that the levelling undoes them.
    EXPECT_NEAR(loudness["faint"], loudness["harsh"], 1);
    EXPECT_GT(loudness["line"], loudness["tune"] + 8);
}

TEST_F(SoundStageTest, ALoopedTuneIsExactlyItsBarsAndRingsOverItsStart) {
    EXPECT_EQ(Render("{tune: a.abc, loop: true}").size(), SampleCount(8));

    // Two bars of 2 s at double speed make 2 s, and the encoded file must keep that exact frame
    // count. Sound in the first 16 samples can only be the end ringing over the start, and close
    // end samples keep the seam from clicking.
    const Channels loop = RenderClip(Plan("{tune: a.abc, loop: true, bars: [2, 3], speed: 2}"));
    WriteFile(folder.Path() / "loop.ogg", EncodeOgg(loop));
    EXPECT_EQ(engine::OggReader(folder.Path() / "loop.ogg").FrameCount(), 2 * SAMPLE_RATE);
    const Signal beforeTheFirstNote(loop[0].begin(), loop[0].begin() + 16);
    EXPECT_GT(Peak(beforeTheFirstNote), 0.002f);
    EXPECT_NEAR(loop[0].back(), loop[0].front(), 0.02f);
}

TEST_F(SoundStageTest, AChartFollowsTheNotesOfItsVoice) {
    const auto chart = [this](std::string_view rules) {
        const ClipPlan plan = Plan(fmt::format("{{tune: a.abc, chart: {{name: c, {}}}}}", rules));
        const auto json = nlohmann::json::parse(MakeChart(ScoreOf(plan), *plan.chart));
        std::vector<std::array<int, 3>> plates;
        for (const auto& note : json["noteList"]) {
            // Rounds the time to the nearest 10, so 1996 and 2004 both become 2000.
            plates.push_back({(note["time"].get<int>() + 5) / 10 * 10, note["length"], note["line"]});
        }
        return plates;
    };
    using Plates = std::vector<std::array<int, 3>>;
    // The notes at 1.5, 4 and 5 s start less than 0.9 s after a kept one and are dropped. The one
    // at 3 s goes too, as the note before it is held.
    EXPECT_EQ(chart("from: 1, gap: 0.9"),
              (Plates{{1000, 120, 0}, {2000, 480, 1}, {3500, 120, 2}, {4500, 120, 1}, {5500, 120, 1}}));
    EXPECT_EQ(chart("from: 0, voice: 2"), (Plates{{2500, 120, 1}}));
}

TEST_F(SoundStageTest, LinesBecomeRowsOfEveryTableThatWantsThem) {
    // This file must exist before Read builds the catalogue, because table c borrows a clip that
    // is defined in the other file.
    WriteFile(folder.Path() / "b.sound.yaml", "{table: c, borrow: [mew]}");
    const SoundCatalogue catalogue = Read("{table: [a, b], effects: {mew: {like: [voice 700, voice 900], delay: 1}}}");
    for (const char* table : {"a", "b", "c"}) {
        const auto& row = catalogue.tables.at(table).at(0);
        EXPECT_EQ(row["fileName"], "mew_01~02");
        EXPECT_EQ(row["delay"], 1);
    }
}

TEST_F(SoundStageTest, MistakesAreRefusedWithTheirPlace) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"nothing", "a.sound.yaml:2: no recipe is called \"nothing\""},
        {"x pitch=2", "contains itself"},
        {"sweep 400 lenght=1", "\"lenght\" does not apply"},
        {"(sweep 400", "not closed"},
        {"notes kazoo C5", "no instrument is called \"kazoo\""},
        {"sweep 400 len=0", "silent"},
        {"b.abc", "there is no tune"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Render(mistake.first); }, testing::ThrowsMessage<std::exception>(HasSubstr(mistake.second)));
    }
    EXPECT_THAT([&] { RenderClip(Read("clips: {x: a.abc}", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n").clips.at(0)); },
                testing::ThrowsMessage<Error>(HasSubstr("a.abc:5")));
}

}  // namespace
