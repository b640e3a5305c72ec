#include "engine/audio/audio_source.h"
#include "foundation/scenes/d_scene_load_manager.h"
#include "minigames/frame/game_scene.h"

namespace Tuvani::Velvetpaw {

/// The rhythm game's root. Its songs play outside the sound manager, so leaving has to silence them too.
class RhythmGameScene : public GameScene {
public:
    void Describe(Fields& fields) override {
        GameScene::Describe(fields);
        fields("audioSources", _audioSources);
    }

    void OnBackClick() override {
        if (DSceneLoadManager::Instance()->IsSceneLoading()) return;
        for (const auto& source : _audioSources) source->Stop();
        GameScene::OnBackClick();
    }

private:
    std::vector<Ref<AudioSource>> _audioSources;
};

REGISTER_COMPONENT(RhythmGameScene);

}  // namespace Tuvani::Velvetpaw
