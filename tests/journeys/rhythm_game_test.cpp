/*
 * Plays whole songs, rewinds, the lesson and the song choice of the rhythm game, with RhythmBot
 * doing the touching. Open launches the game with a given number of earlier wins; the tests that
 * need the lesson pass 0. The tests then read the running game's score, lives and audio position
 * directly. Notes are addressed by their index in the chart, so a test that catches in several
 * stretches has to begin each one at the note where play really resumes, which AwaitRewind reports
 * after a rewind.
 */
#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/user_control.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "host/stand_ins/stand_ins.h"
#include "journeys/journey.h"
#include "journeys/mini_game_steps.h"
#include "journeys/rhythm_bot.h"
#include "minigames/rhythm/play/rhythm_engine.h"
#include "minigames/rhythm/play/rhythm_food_item.h"
#include "minigames/rhythm/play/rhythm_food_plate.h"
#include "minigames/rhythm/rhythm_game_manager.h"
#include "services/sound/extension.h"

using namespace Tuvani::Velvetpaw;

namespace {

constexpr float TOLERANCE_MS = 50;

class RhythmGame : public Journey {
protected:
    void Open(int wins, int thema = 0, CAT_TYPE cat = CAT_TYPE::mint) {
        // Stored before the launch, so the chosen theme is already in place when the game opens.
        SetPref(DGameKeyBundle::RhythmThemaIndex, thema);
        MiniGames::LaunchInto(*this, SavedState::AfterTutorial().Game(GAME_TYPE::rhythm, wins), GAME_TYPE::rhythm, cat);
        host::LoadLanguagePack();
    }

    // Null while no rhythm game is open, which the back key test uses to know when to enter again.
    static Ref<RhythmGameManager> Game() { return RhythmGameManager::instance(); }
    static Ref<RhythmEngine> Conveyor() { return Game()->RhythmEngine; }
    static const std::vector<NoteData>& Notes() { return Conveyor()->RhythmNoteData.noteList; }
    // The audio source counts in seconds and the chart in milliseconds: 2.3 s becomes 2300.
    static float SongMs() { return Conveyor()->audio->Time() * 1000; }

    /// Catches the notes from `first` up to `end`, and checks when each is eaten.
    void CatchOnTheBeat(size_t first, size_t end) {
        float worst = 0;
        int score = Game()->GameResultData.score1;
        size_t next = first;
        RhythmBot::CatchUntil(*this, [&] {
            if (std::exchange(score, Game()->GameResultData.score1) != score) {
                // A note due at 2300 and eaten at 2330 is 30 ms off, within the tolerance; early
                // and late count alike.
                worst = std::max(worst, std::abs(SongMs() - Notes()[next++].time));
            }
            return next == end;
        });
        EXPECT_LT(worst, TOLERANCE_MS);
        RecordProperty("worst_ms", static_cast<int>(worst));
    }

    /// The first note on the screen after the next rewind.
    size_t AwaitRewind() {
        WaitForSound("rhythm_2_music_rewind");
        WaitSeconds(1);
        // The index comes from a plate on the screen, so the caller learns which note the song has
        // gone back to.
        return WaitFor(With("RhythmFoodPlate")).object->GetComponent<RhythmFoodPlate>()->NoteIndex();
    }
};

class RhythmSongLong : public RhythmGame, public testing::WithParamInterface<int> {};

TEST_P(RhythmSongLong, EveryNoteCanBeCaughtOnItsBeat) {
    // The parameter is also the number of turns of the carousel. Songs 0 to 4 get themes 0, 1, 2,
    // 0, 1 and cats 0, 4, 8, 12, 16, which varies the looks without more runs.
    Open(1, GetParam() % 3, static_cast<CAT_TYPE>(GetParam() * 4));
    WaitSeconds(1.9);
    Shot("cut_scene");
    RhythmBot::ChooseSong(*this, GetParam());
    CatchOnTheBeat(0, 14);
    // `until` is fixed once, when the lambda is made. These ten frames are not checked against the
    // beat, and the next stretch starts at note 14, so no note should be eaten in them.
    RhythmBot::CatchUntil(*this, [this, until = Frame() + 10] { return Frame() >= until; });
    Shot("play");
    CatchOnTheBeat(14, Notes().size());

    // Food that is left over when the song is won could cost a life during the ending.
    const float stack = static_cast<float>(Notes().back().ItemCount()) * RhythmFoodPlate::ITEM_SPACING;
    const float fall = stack + Find("GuideLine").world.y - RhythmFoodItem::MISS_Y;
    // The last note's time plus the time its whole stack needs to fall past the miss line must end
    // over a second before the clip does. With a last note at 60 s, a fall of 6 units and a speed
    // of 3, the clip has to be longer than 63 s.
    EXPECT_LT(Notes().back().time / 1000 + fall / Conveyor()->speed, Conveyor()->audio->Clip().Length() - 1);

    RhythmBot::CatchUntil(*this, [&] { return Game()->GameResultData.coin == 7; });
    Shot("coins");
    // Coins are still being collected here, and the game must not count as completed before they
    // are in.
    EXPECT_FALSE(GameScene::GameInfoData().GameCompleted);
    RhythmBot::CatchUntil(*this, [&] { return MiniGames::IsWon(*this); });
    EXPECT_EQ(MiniGames::Hearts(*this), 3);
    EXPECT_EQ(Game()->GameResultData.coin, 16);
    WaitSeconds(2);
    Shot("won");
}

// The upper end is excluded, so this runs songs 0 to 4.
INSTANTIATE_TEST_SUITE_P(FromEasyToHard, RhythmSongLong, testing::Range(0, 5));

TEST_F(RhythmGame, TheThirdMissCostsALifeAndTheSongWindsBackToIt) {
    Open(1);
    RhythmBot::ChooseSong(*this);
    RhythmBot::DodgeUntil(*this, [&] { return Game()->Life() < 3; });
    WaitSeconds(0.5);
    Shot("splat");
    EXPECT_FALSE(Conveyor()->audio->IsPlaying());
    // Indexes start at 0, so 2 is the third note. A wrong index would make the stretch below
    // compare with the wrong notes, hence the assertion.
    ASSERT_EQ(AwaitRewind(), 2u);
    CatchOnTheBeat(2, 8);
    EXPECT_EQ(MiniGames::Hearts(*this), 2);
}

TEST_F(RhythmGame, ARewindToANoteWithoutARunUpStartsFromTheTop) {
    Open(1);
    RhythmBot::ChooseSong(*this);
    // Nothing plays the cat during the wait below, so all three notes are missed and the third
    // brings the rewind. It lies only 2.7 s into the song.
    Conveyor()->RhythmNoteData.noteList = {{2300, 120, 0}, {2500, 120, 0}, {2700, 120, 0}};
    WaitForSound("rhythm_2_music_rewind");
    WaitUntil("the song", [] { return Conveyor()->audio->IsPlaying(); });
    EXPECT_NEAR(SongMs(), 0, TOLERANCE_MS);
    CatchOnTheBeat(2, 3);
}

TEST_F(RhythmGame, ASongWithABadChartOrNoMusicIsRefusedAndAnotherCanBeChosen) {
    Open(1);
    // Changes the tables the game itself reads, so it has to happen before a song is confirmed.
    auto& songs = const_cast<RhythmNoteDataContainer&>(GameData::Instance()->RhythmNoteDataContainer());
    songs.RhythmNoteContainers[2].note = "rhythm/no_such_chart";
    songs.RhythmNoteContainers[3].audioClipKey = "no_such_song";
    WaitFor("Confirm/Icon");
    for (int song = 0; song < 2; ++song) {
        WaitSeconds(1);
        TapWhenShown("Confirm");
        WaitSeconds(3);
        // A song that is accepted makes this sound, as the middle disc test shows, so silence
        // means refusal. The arrow must still work afterwards.
        EXPECT_FALSE(Heard("rhythm_1_music_select"));
        Tap("ArrowRight");
    }
    RhythmBot::ChooseSong(*this);
    CatchOnTheBeat(0, 2);
}

TEST_F(RhythmGame, TheBackKeyLeadsHomeFromTheLessonARewindAndTheCoinsWithoutAWin) {
    // Only the lesson stage chooses its song itself; in the others the bot does so when the choice
    // appears.
    const std::pair<const char*, std::function<void()>> stages[] = {
        {"lesson", [&] { RhythmBot::ChooseSong(*this), WaitFor("Outline"); }},
        {"rewind", [&] { RhythmBot::DodgeUntil(*this, [&] { return Heard("rhythm_2_music_rewind"); }); }},
        {"coins", [&] { RhythmBot::CatchUntil(*this, [] { return Game()->GameResultData.coin == 3; }); }},
    };
    Open(0);
    const int wallet = MiniGames::Wallet(*this);
    for (const auto& [stage, reach] : stages) {
        SCOPED_TRACE(stage);
        // The first stage uses the game that Open launched; the later ones enter anew after
        // backing out.
        if (!Game()) MiniGames::Enter(*this, GAME_TYPE::rhythm);
        reach();
        MiniGames::BackOut(*this);
    }
    EXPECT_EQ(UserControl::UserData().miniGameData.GetPlayCount(GAME_TYPE::rhythm), 0);
    // The last stage leaves with three coins already counted in the game, and none of them may
    // reach the wallet.
    EXPECT_EQ(MiniGames::Wallet(*this), wallet);
}

TEST_F(RhythmGame, ANewAudioDeviceTakesTheSongUpWhereItWas) {
    Open(1);
    RhythmBot::ChooseSong(*this);
    CatchOnTheBeat(0, 3);
    Audio::OnDeviceChanged().Invoke();
    // Notes 0 to 2 were eaten before the change, so play must resume at note 3 without repeating
    // or skipping one.
    ASSERT_EQ(AwaitRewind(), 3u);
    CatchOnTheBeat(3, 6);
}

TEST_F(RhythmGame, ANewAudioDeviceStartsTheCuesOfTheLessonAndOfTheContinuePopupAgain) {
    const auto expectRestart = [this](const char* cue) {
        // With the history cleared, a count of one means that the cue started again after the
        // change, and did so just once.
        ForgetHistory();
        Audio::OnDeviceChanged().Invoke();
        WaitSeconds(0.5);
        EXPECT_EQ(TimesHeard(cue), 1) << cue;
    };
    Open(0);
    RhythmBot::ChooseSong(*this);
    WaitFor("Outline");
    expectRestart("rhythm_music_01_tuto");
    RhythmBot::DodgeUntil(*this, [&] { return MiniGames::IsLost(*this); });
    expectRestart("rhythm_music_01_popup");
    MiniGames::WatchAdvert(*this);
    WaitForSound("rhythm_2_music_rewind");
    EXPECT_FALSE(Extension::IsPlaying("rhythm_music_01_popup"));
}

TEST_F(RhythmGame, TheMiddleDiscBringsTheConfirmButtonAtOnceAndThenMakesItPulse) {
    Open(1);
    TapWhenShown("MiddleDisc");
    WaitSeconds(0.7);
    const Ref<SceneObject> confirm = Find("Confirm").object;
    EXPECT_EQ(confirm->LocalScale().x, 1);
    Tap("MiddleDisc");
    WaitUntil("the pulse", [&] { return confirm->LocalScale().x > 1.15f; }, 0.5);
    Tap("Confirm");
    EXPECT_TRUE(Heard("rhythm_1_music_select"));
}

TEST_F(RhythmGame, AHeldArrowStopsTurningWhereverTheFingerLifts) {
    Open(1);
    TapWhenShown("ArrowLeft");
    WaitSeconds(1);
    EXPECT_EQ(Find("SongTitle").text, "Yarn Ball Boogie");
    // The first lift is on the arrow, the second 250 units away from it, where a release could go
    // unnoticed by the button.
    for (const Vec2& slip : {Vec2(0, 0), Vec2(0, -250)}) {
        ForgetHistory();
        Down(PointOf("ArrowRight"));
        WaitSeconds(2);
        Slide(PointOf("ArrowRight") + slip, 0.1);
        Up();
        const int turns = TimesHeard("rhythm_1_music_choose");
        EXPECT_GE(turns, 3);
        WaitSeconds(3);
        EXPECT_EQ(TimesHeard("rhythm_1_music_choose"), turns);
    }
    ShotAtEachShape("songs");
}

TEST_F(RhythmGame, TheTutorialWaitsForADragTheRightWayAndScoresNothing) {
    Open(0, 1);
    RhythmBot::ChooseSong(*this);
    WaitFor("Outline");
    Drag(Vec2(640, 500), Vec2(300, 500));
    WaitSeconds(3);
    EXPECT_NEAR(Find("Catcher/Cat").world.x, 0, 0.01);
    ShotAtEachShape("tutorial");
    // The tutorial is over at this status; its food must have left neither items nor score behind
    // before note 0 is counted.
    RhythmBot::CatchUntil(*this, [&] { return Game()->GAMESTATUS() == GAME_STATUS::RESTART; });
    EXPECT_EQ(Count(With("RhythmFoodItem")), 0);
    EXPECT_EQ(Game()->GameResultData.score1, 0);
    CatchOnTheBeat(0, 4);
}

}  // namespace
