/*
 * Plays a clip through an audio source, first with no device installed, so that the engine's clock
 * alone moves playback, and then with a fake device. The Speaker is the state that a test shares
 * with the fakes: the test sets what is heard and whether the device is connected, and the fakes
 * write down the settings and start positions they are given. Those records change only when
 * frames run, so a test runs frames before it checks them.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// What the fake device has been told, and what it answers.
struct Speaker {
    bool connected = true;
    // Seconds that a voice reports on each update. Empty means that the voice has finished, which
    // stops the source.
    std::optional<double> heard = 0;
    VoiceSettings settings;
    std::vector<double> starts;
};

struct FakeVoice : AudioVoice {
    explicit FakeVoice(Speaker& speaker) : speaker(speaker) {}
    std::optional<double> Update(const VoiceSettings& settings) override {
        speaker.settings = settings;
        return speaker.heard;
    }
    Speaker& speaker;
};

struct FakeDevice : AudioDevice {
    // A new device counts as plugged in. Without this, the replacement in the unplugging test
    // would look disconnected too, and more than one notice could follow.
    explicit FakeDevice(Speaker& speaker) : speaker(speaker) { speaker.connected = true; }
    std::unique_ptr<AudioVoice> CreateVoice(const std::filesystem::path&, double fromSeconds) override {
        speaker.starts.push_back(fromSeconds);
        return std::make_unique<FakeVoice>(speaker);
    }
    bool IsConnected() const override { return speaker.connected; }
    Speaker& speaker;
};

class AudioSourceTest : public EngineTest {
protected:
    void PlugIn() {
        Audio::InstallDevice([this] { return std::make_unique<FakeDevice>(speaker); });
    }

    Speaker speaker;
    Ref<AudioSource> source =
        Build("{name: Player, components: {AudioSource: {clip: bgm_home}}}")->GetComponent<AudioSource>();
    float length = source->Clip().Length();
};

TEST_F(AudioSourceTest, DelaysPausesAndEndsWithoutADevice) {
    source->SetTime(length - 1);
    source->Play(0.5f);
    RunSeconds(1);
    // One second passes, of which 0.5 is the delay, so only half a second of the clip is played.
    EXPECT_NEAR(source->Time(), length - 0.5f, 0.02f);

    source->Pause();
    RunSeconds(2);
    source->UnPause();
    // Half a second was left at the pause, so 0.4 leaves 0.1 and the next 0.2 runs past the end.
    RunSeconds(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopsUntilItsObjectIsDeactivated) {
    source->loop = true;
    source->SetTime(length - 0.5f);
    source->Play();
    RunSeconds(1);
    EXPECT_NEAR(source->Time(), 0.5f, 0.02f);
    source->Object()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, FollowsWhatIsHeard) {
    PlugIn();
    source->Play();
    speaker.heard = 5;
    RunFrames();
    EXPECT_FLOAT_EQ(source->Time(), 5);
    speaker.heard.reset();
    RunFrames();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, EndsEvenIfTheDeviceStalls) {
    PlugIn();
    source->Play();
    // The voice keeps reporting 0 here, so the end can't come from what is heard.
    RunSeconds(length + 3);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, FallsOffLinearlyWithDistance) {
    PlugIn();
    source->spatialBlend = 1;
    source->minDistance = 2;
    source->maxDistance = 6;
    source->Play();
    // Gain is (6 - distance) / (6 - 2), held between 0 and 1: a distance of 3 gives 0.75. Pan
    // keeps the sign of x even where the gain is 0.
    for (const auto& [x, gain] : {std::pair{1.f, 1.f}, {-3.f, 0.75f}, {9.f, 0.f}}) {
        source->Object()->SetX(x);
        RunFrames();
        EXPECT_FLOAT_EQ(speaker.settings.gain, gain);
        EXPECT_GT(speaker.settings.pan * x, 0);
    }
}

TEST_F(AudioSourceTest, MovesToAnotherDeviceWhenUnplugged) {
    PlugIn();
    int notices = 0;
    Audio::OnDeviceChanged().Add(source, [&] { ++notices; });
    source->Play();
    speaker.heard = 5;
    RunFrames();
    speaker.connected = false;
    RunFrames(3);
    EXPECT_EQ(notices, 1);
    // The second voice starts at the position last heard, not from the beginning.
    EXPECT_EQ(speaker.starts, (std::vector<double>{0, 5}));
}

}  // namespace
