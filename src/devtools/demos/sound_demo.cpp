/*
 * Hands the sound table to the sound manager, then binds a handler to each demo operation. The
 * mute, pause, resume and stop handlers come from one list and act on a whole channel, while the
 * start handlers play a single sound by its key. The table and the keys are fields listed in
 * Describe.
 */
#include "devtools/demos/demo_scene.h"
#include "services/sound/extension.h"
#include "services/sound/sound_manager.h"

namespace Zelva {

/// A button for every operation on every sound channel.
class SoundSampleScene : public DemoScene {
public:
    void Describe(Fields& fields) override {
        fields("soundData", soundData)("testBgmKey", testBgmKey)("testNarrKey", testNarrKey)("testEffKey", testEffKey);
        fields("testUiKey", testUiKey)("testIntervalKey", testIntervalKey);
    }

private:
    void Awake() override {
        using S = SoundManager;
        // Pairs a handler's name with the manager's method for it. An entry must be a void method
        // without arguments; anything that needs a key is bound separately below.
        static constexpr std::pair<const char*, void (S::*)()> CHANNEL_BUTTONS[] = {
            {"OnMuteBgm", &S::MuteOnAllBgm},         {"OffMuteBgm", &S::MuteOffAllBgm},
            {"OnMuteNarr", &S::MuteOnAllNarr},       {"OffMuteNarr", &S::MuteOffAllNarr},
            {"OnMuteEffect", &S::MuteOnAllEffect},   {"OffMuteEffect", &S::MuteOffAllEffect},
            {"OnMuteUI", &S::MuteOnAllUI},           {"OffMuteUI", &S::MuteOffAllUI},
            {"OnPauseBGM", &S::PauseAllBgm},         {"OnPauseNarr", &S::PauseAllNarr},
            {"OnPauseEffect", &S::PauseAllEffect},   {"OnPauseUI", &S::PauseAllUI},
            {"OnResumeBgm", &S::ResumeAllBgm},       {"OnResumeNarr", &S::ResumeAllNarr},
            {"OnResumeEffect", &S::ResumeAllEffect}, {"OnResumeUI", &S::ResumeAllUI},
            {"OnStopBgm", &S::StopAllBgm},           {"OnStopNarr", &S::StopAllNarr},
            {"OnStopEffect", &S::StopAllEffect},     {"OnStopUI", &S::StopAllUI},
        };
        SoundManager::Instance()->InitSoundSourceData(soundData);
        // The manager is looked up when a handler runs, not while binding, so no handler keeps a
        // pointer to it. "OnStopUI", for instance, calls StopAllUI on whatever Instance() gives at
        // that moment.
        for (const auto& [name, operation] : CHANNEL_BUTTONS)
            Bind(name, [operation] { std::invoke(operation, *SoundManager::Instance()); });

        // These capture the scene and read the key when they run, so a key changed after Awake is
        // the one played.
        Bind("OnStartBGM", [this] { Extension::Play(testBgmKey); });
        Bind("OnStartNarr", [this] { Extension::Play(testNarrKey); });
        Bind("OnStarEffect", [this] { Extension::Play(testEffKey); });
        Bind("OnStartUI", [this] { Extension::Play(testUiKey); });
        Bind("OnPlayEffectLoopWithInterval", [this] { Extension::Play(testIntervalKey); });
        // Uses the same key as the start above, so it addresses that sound alone and not the whole
        // effect channel.
        Bind("OnStopEffectLoopWithInterval", [this] { Extension::Stop(testIntervalKey); });
    }

    SoundSourceData soundData;
    std::string testBgmKey;
    std::string testNarrKey;
    std::string testEffKey;
    std::string testUiKey;
    std::string testIntervalKey;
};

REGISTER_COMPONENT(SoundSampleScene);

}  // namespace Zelva
