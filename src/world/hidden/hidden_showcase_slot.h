#pragma once

#include "data/define.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace Zelva {
class UserInput;
}

namespace Tuvani::Velvetpaw {

/// The figure of that cat, at the size at which it comes out of its capsule.
Picture FigurePicture(CAT_TYPE catType);

/// One figure's place in the showcase. It shows a silhouette until the figure is collected.
class HiddenShowcaseSlot : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Release();
    void Refresh();
    void OnInteraction(bool active);
    void SetParticle(bool active);

    CAT_TYPE CATType() const { return _catType; }

private:
    bool IsCollected() const;
    void OnPress();
    void OnRelease();
    void Bounce();
    void Refuse();

    CAT_TYPE _catType = CAT_TYPE::none;
    Ref<UserInput> _userInput;
    Ref<Sprite> _spriteRenderer;
    Ref<SceneObject> _particleGO;
    float _defaultScale = 1;
    Tween _shake;
};

}  // namespace Tuvani::Velvetpaw
