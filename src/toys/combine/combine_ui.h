#pragma once

#include <array>

#include "data/define.h"
#include "hud/base/i_visible_item.h"

namespace engine {
class BezierCurve;
class Image;
}  // namespace engine

namespace Zelva {
class DUIButton;
}

namespace Tuvani::Velvetpaw {

struct DBCatData;

/// The card above the combining toy: these two cats make that one. A tap calls the two to the machine.
class CombineUI : public Component, public IVisibleItem {
public:
    void Describe(Fields& fields) override;

    void Init(const Velvetpaw::DBCatData& recipe);
    void Show(const std::string& soundkey = {}, Action onCompleted = {}) override;
    void Hide(const std::string& soundkey = {}, Action onCompleted = {}) override;
    /// Hides it and returns it to the pool.
    void Close(const std::string& soundkey = {}, Action oncompleted = {}) override;
    void ShowAfter(float seconds);
    void DBCatDataReset() { DBCatData = nullptr; }

    /// For the tutorial: it pulses, and a spark runs round it.
    void FocusScaling();
    void FocusScalingOff();
    /// Whether it takes taps. Showing it switches them on, and hiding it off.
    void SetButtonEnabled(bool enabled);

    /// The row of the cat that it shows how to make; null once it closes.
    const Velvetpaw::DBCatData* DBCatData = nullptr;

private:
    void OnDisable() override { _listeners.Dispose(); }
    /// Keeps it in the view when the machine stands near one of its sides.
    void LateUpdate() override;

    void OnClick();
    void OnRefreshHandler(const std::string& message);
    void ShowPictures();
    void DongDong();
    void HideTail();

    Ref<Image> _first;
    Ref<Image> _second;
    Ref<Image> _result;
    Ref<DUIButton> _button;
    Ref<SceneObject> _focusTail;
    Ref<BezierCurve> _bezierCurve;
    Vec2 _initPosition{0, 0};
    std::array<CAT_TYPE, 2> combineTypeList{};
    CAT_TYPE _resultType{};
    Subscriptions _listeners;
    Subscription _pending;  // a delayed Show or DongDong
};

}  // namespace Tuvani::Velvetpaw
