#pragma once

#include "engine/ui/selectable.h"

namespace engine {

/// A horizontal bar that shows a value, and lets the finger set it while interactable. `fill` is stretched over its
/// share of its parent (or filled, if it is an image with a fill method), and `handle` moves across its parent.
class Slider : public Selectable, public IDragHandler {
public:
    Slider() { disabledColor = Color::White(); }  // a progress bar is a slider that is switched off
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return maxValue == minValue ? 0 : (_value - minValue) / (maxValue - minValue); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

private:
    void OnEnable() override { SetValueWithoutNotify(_value); }
    void ShowFill(float share) const;

    float _value = 0;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

}  // namespace engine
