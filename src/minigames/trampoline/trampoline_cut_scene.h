#pragma once

#include "minigames/frame/game_cut_scene.h"

namespace engine {
class SkeletonPlayer;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// The cat bounces on its trampoline, and sees the balloons float up.
class TrampolineCutScene : public GameCutScene {
public:
    void Describe(Fields& fields) override;
    Task ICutScene() override;

private:
    Task PlaySounds();

    Ref<Sprite> _bg;
    Ref<SkeletonPlayer> _cutsceneSk;
    Ref<SkeletonPlayer> _catSk;
};

}  // namespace Tuvani::Velvetpaw
