/*
 * The switches act on SoundManager, which is asked for the mute state: Start copies that state
 * into the toggles once, and from then on a handler passes a toggle's change back.
 */
#include "services/title/mute_control.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "services/sound/sound_manager.h"

namespace Zelva {

REGISTER_COMPONENT(MuteControl);

void MuteControl::Describe(Fields& fields) {
    fields("settingButton", _settingButton)("panel", _panel)("bgm", _bgm)("effect", _effect)("narration", _narration);
}

void MuteControl::Start() {
    Object()->SetActive(false);
    const auto sound = SoundManager::Instance();
    // On means audible, so the mute flag is inverted. The toggles are filled in before the
    // handlers are added, so this first setting does not call back into SoundManager.
    _bgm->SetIsOn(!sound->OnMuteBgm());
    _effect->SetIsOn(!sound->OnMuteEffect());
    _narration->SetIsOn(!sound->OnMuteNarration());
    _bgm->onValueChanged.Add(this, &MuteControl::BgmChange);
    _effect->onValueChanged.Add(this, &MuteControl::EffectChange);
    _narration->onValueChanged.Add(this, &MuteControl::NarrationChange);
}

void MuteControl::BgmChange() {
    const auto sound = SoundManager::Instance();
    _bgm->IsOn() ? sound->MuteOffAllBgm() : sound->MuteOnAllBgm();
}

void MuteControl::EffectChange() {
    const auto sound = SoundManager::Instance();
    _effect->IsOn() ? sound->MuteOffAllEffect() : sound->MuteOnAllEffect();
}

void MuteControl::NarrationChange() {
    const auto sound = SoundManager::Instance();
    _narration->IsOn() ? sound->MuteOffAllNarr() : sound->MuteOnAllNarr();
}

}  // namespace Zelva
