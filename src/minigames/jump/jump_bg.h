#pragma once

#include "engine/tween/tween.h"
#include "minigames/jump/jump_game_manager.h"

namespace engine {
class Sprite;
}

namespace Tuvani::Velvetpaw {

/// The land below the tower, what floats beside it, and the far sky, which hangs on the camera and sinks slowly.
class JumpBG : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(JumpGameManager::JumpGameThema thema);
    /// The camera is on its way to this height.
    void Jump(float y, float duration);
    void Dispose();

private:
    void CreateClouds(float top);
    void CreateObjects(float top);
    void CreateDrifter(Ref<SceneObject> pivot, const std::string& sprite, int y);
    void PaintThema();

    Ref<Sprite> _bg;
    Ref<Sprite> _star;
    Ref<Sprite> _instanceSpriteRenderer;
    Ref<SceneObject> _skyPivot;
    Ref<SceneObject> _cloudPivot;
    Ref<SceneObject> _objectPivot;
    Ref<SceneObject> _end;
    Ref<Sprite> _gradation;
    Ref<Sprite> _high;
    JumpGameManager::JumpGameThema _thema{};
    Tween _starTweener;
};

}  // namespace Tuvani::Velvetpaw
