#pragma once

#include "foundation/library.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace Zelva {

/// A panel of switches for the music, the effects and the narration. It hides itself as it starts.
class MuteControl : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowPanel() { _panel->SetActive(!_panel->IsActive()); }
    void BgmChange();
    void EffectChange();
    void NarrationChange();

private:
    void Start() override;

    Ref<Button> _settingButton;
    Ref<SceneObject> _panel;
    Ref<Toggle> _bgm;
    Ref<Toggle> _effect;
    Ref<Toggle> _narration;
};

}  // namespace Zelva
