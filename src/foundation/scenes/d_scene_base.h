#pragma once

#include "foundation/library.h"
#include "services/sound/sound_source_data.h"

namespace Zelva {

class AudioConfigurationHandler;
class CustomUIButton;

/// The root component of every scene after the title. The scene loader takes it through Load and UnLoad.
class DSceneBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init() = 0;
    virtual void Release() = 0;
    /// Waits for the end of the frame, then runs Init.
    virtual Task Load();
    /// Runs Release, then waits for the end of the frame.
    virtual Task UnLoad();
    virtual void ShowBanner() {}
    virtual void HideBanner() {}

protected:
    virtual void OnBackClick() = 0;
    /// Once, before the scene's first frame.
    virtual void ShowScene() {}

    void Awake() override;
    void Start() override { ShowScene(); }
    void OnEnable() override;
    void OnDisable() override;

    Ref<CustomUIButton> _backBtn;

private:
    SoundSourceData _soundData;
    Ref<AudioConfigurationHandler> _audioConfigurationHandler;
};

/// Marks the object of a scene root.
class LoadBundleEditorOnly : public Component {};

/// Knows the scene root that is current.
namespace DSceneControl {
Ref<DSceneBase> CurrentSceneBase();
void SetSceneBase(Ref<DSceneBase> sceneBase);
void SceneReset();
void ShowSceneLog(std::string_view tag);
}  // namespace DSceneControl

}  // namespace Zelva
