#pragma once

#include "engine/render/picture.h"
#include "foundation/library.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace Zelva {
class DUIButton;
}

namespace Tuvani::Velvetpaw {

/// One button of a shop's list: a picture in a frame, with a price tag and a "new" mark.
class UIBaseItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int index);
    void Release();
    void SetIconSprite(const Picture& sprite);
    void SetIconSpine(const std::string& path);
    void SetCoin(int coin);
    /// The price tag shrinks away.
    void BuySuccess(Action oncompleted);
    /// The price tag shakes.
    void BuyFailed();
    /// Tells it which button of its list is the chosen one.
    void OnFocus(int index);
    /// Shows or hides the "new" mark.
    void OnAlarm(bool active);

    /// Where the coins of a purchase fly to.
    Ref<SceneObject> CoinCenter;
    Ref<DUIButton> Button;

private:
    void SetFrame(const Picture& frame);
    void RestartFocusParticle();

    Ref<Image> _icon;
    Ref<SkeletonGraphic> _skIcon;
    Ref<Image> _select;
    Picture _selectOn;
    Picture _selectOff;
    Ref<Text> _coinText;
    Ref<SceneObject> _cointag;
    Ref<SceneObject> _alarmTransform;
    Ref<SceneObject> _focusParticle;
    Ref<SceneObject> _alarmParticle;
    int _index = 0;
    Subscription _focusParticleDue;
};

}  // namespace Tuvani::Velvetpaw
