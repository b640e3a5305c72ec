#pragma once

#include "foundation/library.h"

namespace engine {
class SkeletonPlayer;
class Sprite;
}  // namespace engine

namespace Tuvani::Velvetpaw {

/// Dresses the trampoline game in its theme, and keeps its walls at the edges of the screen.
class TrampolineBG : public Component {
public:
    void Describe(Fields& fields) override;
    void Init();

private:
    void PlaceWalls(Vec2 half);

    Ref<Sprite> _bg;
    Ref<Sprite> _dim;
    Ref<SceneObject> _wallLeft;
    Ref<SceneObject> _wallRight;
    Ref<SceneObject> _wallTop;
    Ref<SkeletonPlayer> _trampoline;
};

}  // namespace Tuvani::Velvetpaw
