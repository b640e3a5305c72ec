#pragma once

#include <array>
#include <vector>

#include "engine/tween/tween_handle.h"
#include "services/popup/popup_base.h"

namespace Zelva {

/// The parents' gate: three circles to be touched in an order that only someone who reads can know.
class Kidslock : public PopupBase {
public:
    static constexpr Color ACTIVE_COLOR{1, 1, 1, 1};
    static constexpr Color INACTIVE_COLOR{0.75f, 0.75f, 0.75f, 1};

    void Describe(Fields& fields) override;
    void ResetPadding() override;

    /// `contents` has {0}, {1} and {2} where the colours' names go.
    void SetQuestion(const std::string& contents, const std::string& yellow, const std::string& green,
                     const std::string& blue);
    /// The same question in a new order, with the circles in new places.
    void ResetQuestion();
    void AddListenerSuccess(PopupCallback successCallback) { _successCallback = std::move(successCallback); }
    void SetCircle1Sprite(Picture sprite);
    void SetCircle2Sprite(Picture sprite);
    void SetCircle3Sprite(Picture sprite);

    Ref<Image> backgroundImage;
    Ref<Text> titleText;
    Ref<CustomUIButton> circle1Button;
    Ref<CustomUIButton> circle2Button;
    Ref<CustomUIButton> circle3Button;
    Ref<RectTransform> buttonsRect;

private:
    void Awake() override;

    std::array<Ref<CustomUIButton>, 3> Circles() const { return {circle1Button, circle2Button, circle3Button}; }
    void OnCircleTouched(int index);
    void Shake();
    void OnShaken();

    std::vector<int> _correctList;
    std::vector<int> _touchList;
    int _wrongCount = 0;
    PopupCallback _successCallback;
    std::string _contents;
    std::array<std::string, 3> _colorNames;
    TweenHandle _shake;
};

namespace Parentgate {

/// `onClose` runs however the gate closes, and before `onSuccess`.
void Open(Action onSuccess, Action onClose = {}, int track = PopupBase::NO_TRACK);

}  // namespace Parentgate
}  // namespace Zelva
