/*
 * Makes a scene's root known to the scene loader and wires its back button. The root registers
 * itself in Awake, which lets the loader find it once the scene has loaded, and the loader calls
 * SceneReset after unloading it. The registry holds a single root, so a later registration
 * replaces the earlier one.
 */
#include "foundation/scenes/d_scene_base.h"

#include "foundation/buttons/custom_ui_button.h"
#include "foundation/scenes/audio_configuration_handler.h"
#include "services/sound/sound_manager.h"

namespace Zelva {
namespace {

struct Registry {
    Ref<DSceneBase> current;
};

}  // namespace

void DSceneBase::Describe(Fields& fields) { fields("backBtn", _backBtn)("soundData", _soundData); }

void DSceneBase::Awake() {
    _audioConfigurationHandler = Object()->AddComponent<AudioConfigurationHandler>();
    DSceneControl::SetSceneBase(this);
    Object()->AddComponent<LoadBundleEditorOnly>();
    if (_soundData) SoundManager::Instance()->InitSoundSourceData(_soundData);
}

void DSceneBase::OnEnable() {
    if (_backBtn) _backBtn->onComplete.Add(this, &DSceneBase::OnBackClick);
}

void DSceneBase::OnDisable() {
    // Drops every listener of onComplete, not only the one added in OnEnable, so other listeners
    // must be added again after the root has been disabled.
    if (_backBtn) _backBtn->onComplete.RemoveAll();
}

Task DSceneBase::Load() {
    co_await EndOfFrame();
    Init();
}

Task DSceneBase::UnLoad() {
    Release();
    co_await EndOfFrame();
}

Ref<DSceneBase> DSceneControl::CurrentSceneBase() { return PerRun<Registry>().current; }

void DSceneControl::SetSceneBase(Ref<DSceneBase> sceneBase) { PerRun<Registry>().current = sceneBase; }

void DSceneControl::SceneReset() { SetSceneBase(nullptr); }

void DSceneControl::ShowSceneLog(std::string_view tag) {
    Log::Debug("[DSceneControl] {}", tag);
    if (!CurrentSceneBase()) return Log::Debug("[DSceneControl] CurrentSceneBase is null");
    Log::Debug("[DSceneControl] CurrentSceneBase = {}", CurrentSceneBase()->Object()->Name());
}

}  // namespace Zelva
