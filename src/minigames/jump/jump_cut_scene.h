#pragma once

#include "minigames/frame/game_cut_scene.h"

namespace engine {
class SkeletonPlayer;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// The cat blows a bubble with its wand, and jumps onto it.
class JumpCutScene : public GameCutScene {
public:
    void Describe(Fields& fields) override;
    Task ICutScene() override;

private:
    void OnCatEvent(const std::string& name);

    Ref<Sprite> _bg;
    Ref<SkeletonPlayer> _bgSkeletonAnimation;
    Ref<SkeletonPlayer> _catSkeletonAnimation;
};

}  // namespace Tuvani::Velvetpaw
