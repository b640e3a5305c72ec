/*
 * Plays sounds through the manager and moves time on to see when they end, are refused or call
 * back. The first fixture builds a table with one row per behaviour, and the trace tells which
 * sounds really started. The second group of tests works on the tables alone: how rows are joined,
 * expanded, localised and written out.
 */
#include "services/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/core/trace.h"
#include "support/engine_test.h"

using namespace Zelva;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        SoundSourceData table;
        for (SoundSource row : std::vector<SoundSource>{
                 {.type = ESoundType::Bgm, .key = "day"},
                 {.type = ESoundType::Bgm, .key = "night"},
                 {.type = ESoundType::Narration, .key = "hello"},
                 {.type = ESoundType::UI, .key = "click"},
                 {.volume = 0.4f, .overlap = 2, .key = "pair"},
                 {.overlap = 0, .key = "refused"},
                 {.loop = true, .interval = 0.5f, .key = "drip"},
             }) {
            // The rows share one clip, so a single wait outlasts any of them.
            row.clips = {clip};
            table.Add(row);
        }
        // This row goes in after the loop, which would have given it a clip.
        table.Add({.key = "clipless"});
        manager->InitSoundSourceData(table);
    }

    // The margin carries the time over the end of the clip, where frames need not fall exactly.
    void RunPastTheClip() { RunSeconds(clip.Length() + 0.05f); }
    Action CountEnd() {
        return {manager, [this] { ++ends; }};
    }

    AudioClip clip = AudioClip::Load("contents_coin");
    Ref<SoundManager> manager = SoundManager::Instance();
    int ends = 0;
};

TEST_F(SoundManagerTest, OneMusicPlaysAtATimeAndIsNotRestarted) {
    EXPECT_TRUE(Extension::Play("day"));
    RunPastTheClip();
    // Music is still live when its clip has run through once, so asking for it again is refused.
    EXPECT_FALSE(Extension::Play("day"));
    EXPECT_TRUE(Extension::Play("night"));
    EXPECT_FALSE(Extension::IsPlaying("day"));

    manager->StopAll();
    EXPECT_TRUE(Extension::Play("night")) << "a sound stopped in this frame is no longer live";
    EXPECT_EQ(manager->Object()->Child(1)->Child(0)->Name(), "[BGM] 0 : night");
    // Refused plays leave no trace: four of the five calls are about starting music, but only
    // three did.
    EXPECT_THAT(Trace::Take(Trace::Kind::Sound), ElementsAre("day", "night", "night"));
}

TEST_F(SoundManagerTest, OverlapLimitsTheLiveSoundsOfAKey) {
    EXPECT_TRUE(Extension::Play("pair"));
    EXPECT_TRUE(Extension::Play("pair"));
    EXPECT_FALSE(Extension::Play("pair"));
    RunPastTheClip();
    EXPECT_TRUE(Extension::Play("pair"));
}

TEST_F(SoundManagerTest, TheEndCallbackRunsOnceAfterAPauseButNeverAfterAStop) {
    Extension::Play("hello", CountEnd());
    Extension::Play("click", CountEnd());
    // Stopping drops the callback, so of the two sounds only hello can raise the count.
    Extension::Stop("click");
    manager->PauseAll();
    // The pause lasts longer than the clip, which shows that paused time does not count towards
    // the end.
    RunPastTheClip();
    EXPECT_EQ(ends, 0);
    manager->ResumeAll();
    RunPastTheClip();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Extension::IsPlaying("hello"));
}

TEST_F(SoundManagerTest, AnEndCallbackMayStopAndStartSounds) {
    // Both sounds start together with the same clip and so fall due together. The callback of
    // hello stops click before its own turn comes, hence the count of 0.
    Extension::Play("hello", {manager, [this] {
                                  manager->StopAll();
                                  Extension::Play("hello");
                              }});
    Extension::Play("click", CountEnd());
    RunPastTheClip();
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(Extension::IsPlaying("hello"));
}

TEST_F(SoundManagerTest, PlayThenGoesOnWhenNothingStarts) {
    for (const char* key : {"missing", "refused", "clipless"}) EXPECT_FALSE(Extension::PlayThen(key, CountEnd()));
    RunFrames(2);
    // The callback runs for each of the three, so a sequence built on it does not hang on a bad
    // key.
    EXPECT_EQ(ends, 3);
    // A row without clips is passed over silently; the unknown key and the overlap of 0 are
    // reported.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing"), HasSubstr("other than zero")));
}

TEST_F(SoundManagerTest, PlayAndWaitGoesOnWhenTheSoundIsStopped) {
    const Subscription waiting = manager->Run(Extension::PlayAndWait("hello"));
    RunFrames(5);
    // The subscription is true for as long as the coroutine is still waiting.
    EXPECT_TRUE(waiting);
    manager->StopAllNarr();
    RunFrames(2);
    EXPECT_FALSE(waiting);
}

TEST_F(SoundManagerTest, PlayAndWaitGoesOnWhenNothingStarts) {
    for (const char* key : {"missing", "refused", "clipless"}) {
        const Subscription waiting = manager->Run(Extension::PlayAndWait(key));
        RunFrames(2);
        EXPECT_FALSE(waiting) << key;
    }
    TakeErrors();
}

TEST_F(SoundManagerTest, AnIntervalLoopRunsOnceAndLetsItsLastSoundFinish) {
    // A length of -1 stands for a sound with no end of its own.
    EXPECT_EQ(Extension::Play("drip").length, -1);
    Extension::Play("drip");
    // Sounds start at 0, at one clip plus 0.5 s and at twice that, so the third is 0.1 s old when
    // the loop is stopped.
    RunSeconds(2 * (clip.Length() + 0.5f) + 0.1f);
    Extension::Stop("drip");
    EXPECT_TRUE(Extension::IsPlaying("drip"));
    RunSeconds(5);
    // Three starts show both that the second Play added no loop of its own and that none followed
    // the stop.
    EXPECT_EQ(Trace::Take(Trace::Kind::Sound).size(), 3u);
}

TEST_F(SoundManagerTest, MuteVolumesAndConditionsReachTheRightSounds) {
    // Returns the source of the newest sound of that type, so the key must be one that really
    // starts.
    const auto play = [this](const char* key) {
        return manager->Sounds(Extension::Play(key).eType).back()->audioSource;
    };
    manager->MuteOnAllUI();
    EXPECT_TRUE(play("click")->mute);

    const auto first = play("pair");
    EXPECT_FALSE(first->mute);
    manager->SetDefaultVolume({}, {}, 0.5f, {});
    manager->ChangeVolume({}, {}, 1, {});
    // A new sound takes the default times its row's volume, 0.5 * 0.4 = 0.2. ChangeVolume reaches
    // the live sound only and sets it to 1 without the 0.4.
    EXPECT_FLOAT_EQ(play("pair")->volume, 0.2f);
    EXPECT_FLOAT_EQ(first->volume, 1);

    const auto condition = manager->AddPlayCustomCondition(manager, [] { return false; });
    // A condition that fails does not refuse the sound but starts it at volume 0.
    EXPECT_EQ(play("hello")->volume, 0);
    manager->RemovePlayCustomCondition(condition);
    EXPECT_EQ(play("hello")->volume, 1);
}

using SoundTableTest = EngineTest;

TEST_F(SoundTableTest, JoinsBakedTables) {
    SoundSourceData table = SoundSourceData::Load({"common", "cats"});
    EXPECT_EQ(table.GetSoundSourceByKey("narr_kitten_40")->type, ESoundType::Narration);
    const auto mews = table.GetSoundSourceByKey("contents_cat_select");
    EXPECT_GT(mews->clips.size(), 1u);
    EXPECT_EQ(ClipNamesOf(mews->fileName).back(), mews->clips.back().Name());
}

TEST_F(SoundTableTest, ExpandsNumberedRanges) {
    // Numbers are padded to two digits, so 9 becomes 09. A range that runs backwards or is not
    // made of numbers gives no names at all.
    EXPECT_THAT(ClipNamesOf("a_b_9~10"), ElementsAre("a_b_09", "a_b_10"));
    EXPECT_THAT(ClipNamesOf("plain"), ElementsAre("plain"));
    EXPECT_THAT(ClipNamesOf("x_3~1"), ElementsAre());
    EXPECT_THAT(ClipNamesOf("x_a~b"), ElementsAre());
}

TEST_F(SoundTableTest, LocalisedRowsTakeWhatThePackHasAtEachInit) {
    SoundSourceData table;
    table.Add({.localize = true, .fileName = "narr_01~03", .key = "line"});
    // There is no pack yet, so the row is kept without a clip until a later Init.
    EXPECT_FALSE(table.GetSoundSourceByKey("line")->HasClip());

    SoundSourceData::SetLanguagePack(
        WholeRun(), [](const std::string& name) { return AudioClip::Find(name == "narr_02" ? "" : "contents_coin"); });
    table.Init();
    // The pack lacks the second of the three names, and the gap is skipped.
    EXPECT_EQ(table.GetSoundSourceByKey("line")->clips.size(), 2u);
}

TEST_F(SoundTableTest, TheFirstRowOfAKeyCountsButTheSheetKeepsAll) {
    SoundSourceData table;
    table.Add({.fileName = "pop", .delay = 0.5f, .key = "k"});
    table.Add({.type = ESoundType::Bgm, .key = "k"});
    EXPECT_EQ(table.GetSoundSourceByKey("k")->type, ESoundType::Effect);

    const std::string json = table.ToSoundSheet().ToJson();
    EXPECT_THAT(json,
                testing::StartsWith(
                    R"({"datas":[{"category1":"","category2":"","type":"Effect","localize":false,"file_name":"pop",)"
                    R"("ext":"","delay":0.5,"loop":false,"interval":0.0,"volume":1.0,"overlap":-1,"key":"k"},{)"));
    EXPECT_EQ(SoundSheet::FromJson(json).ToJson(), json);

    // The count is of tables, not rows: the key stands twice in each of two tables and is reported
    // as 2 out of 3. A key found in more than one table yields no row.
    std::vector tables{table, SoundSourceData(), table};
    EXPECT_FALSE(Util::GetSoundSourceNull(tables, "k"));
    EXPECT_THAT(TakeErrors(), ElementsAre("duplicated key (SoundSourceDataCount :: 3 key count :: 2)"));
}

}  // namespace
