/*
 * Plays the title's sounds and silences them when the play button is pressed. Start begins the
 * tune and greeting and listens to the button; OnPlay reports the press, then stops tweens and
 * sounds.
 */
#include "data/game_data.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "services/analytics/airbridge_event_manager.h"
#include "services/sound/extension.h"
#include "services/sound/sound_manager.h"

namespace Tuvani::Velvetpaw {

/// The title's tune and greeting, which end when Play is pressed.
class HomeSound : public Component {
public:
    void Describe(Fields& fields) override { fields("m_data", m_data)("playBtn", _playBtn)("logo", _logo); }

private:
    void Awake() override {
        if (m_data) SoundManager::Instance()->InitSoundSourceData(m_data);
    }

    void Start() override {
        // If the tune is still playing, neither it nor the ambience is started a second time. The
        // greeting plays regardless.
        if (!Extension::IsPlaying("bgm_home")) {
            Extension::Play("bgm_home");
            Extension::Play("home_embience");
        }
        Extension::Play("narr_kitten_title");
        _playBtn->onClick.Add(this, &HomeSound::OnPlay);
        Stream::AfterFrames(this, 2, [this] { _logo->SetNativeSize(); });
    }

    void OnPlay() {
        // Reads the flag and clears it in one step, so the next press reports "F" unless the flag
        // is set again.
        const bool isFirst = std::exchange(GameData::Instance()->firstInHome, false);
        AirbridgeEventManager::Instance()->TrackEvent("game_entry_home_start",
                                                      {{"isFirstPerSession", std::string(isFirst ? "T" : "F")}});
        OnPlaySound();
    }

    static void OnPlaySound() {
        Tween::KillAll();
        SoundManager::Instance()->StopAll();
        // Must follow StopAll, which would otherwise cut off the button's own sound.
        Extension::Play("eff_button_17");
    }

    SoundSourceData m_data;
    Ref<Button> _playBtn;
    Ref<Image> _logo;
};

REGISTER_COMPONENT(HomeSound);

}  // namespace Tuvani::Velvetpaw
