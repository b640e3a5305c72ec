/*
 * Leaves a content scene for the previous one through the scene loader, after ending all tweens
 * and sounds.
 */
#include "foundation/scenes/d_content_base.h"

#include "engine/tween/tween.h"
#include "foundation/buttons/custom_ui_button.h"
#include "services/sound/sound_manager.h"

namespace Zelva {

void DContentBase::Describe(Fields& fields) {
    DSceneBase::Describe(fields);
    fields("showAds", _showAds)("screenEffectType", _screenEffectType);
}

void DContentBase::OnBackClick() {
    const auto loader = DSceneLoadManager::Instance();
    if (loader->IsSceneLoading()) return;
    if (_backBtn) _backBtn->onComplete.RemoveAll();
    Tween::KillAll();
    SoundManager::Instance()->StopAll();
    // SceneLoad takes its name by reference and overwrites PrevSceneName itself, so it is given a
    // copy.
    loader->SceneLoad(std::string(loader->PrevSceneName), _showAds, _screenEffectType);
}

Task DContentBase::IEPlay() { co_await NextFrame(); }

}  // namespace Zelva
