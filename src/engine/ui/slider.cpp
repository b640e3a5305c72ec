/*
 * Turns a finger's place on the track into a value, and the value into a fill and a handle
 * position. Each change passes through SetValueWithoutNotify, which OnEnable also uses to show the
 * starting value without an event.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", _value)("minValue", minValue)("maxValue", maxValue)("wholeNumbers", wholeNumbers);
    fields("fill", _fill)("handle", _handle);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so going from 3 to 3.2 in whole numbers tells nobody.
    if (_value != before) onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounding comes before clamping, so the value stays in range even if an end is not whole: 2.6
    // with a maximum of 2.5 becomes 3, then 2.5.
    _value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    const float share = NormalizedValue();
    if (_fill) ShowFill(share);
    if (_handle) _handle->SetAnchors({{share, _handle->GetAnchors().min.y}, {share, _handle->GetAnchors().max.y}});
}

void Slider::ShowFill(float share) const {
    const Ref<Image> image = _fill->GetComponent<Image>();
    if (image && image->fill != FillMethod::None) {
        image->fillAmount = share;
    } else {
        // Unless it was written stretched, its size is its picture's, which must not be added to the track's.
        if (_fill->GetAnchors() == Anchors{}) _fill->SetOffsets({}, {});
        _fill->SetAnchors({{0, 0}, {share, 1}});
    }
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    if (!IsInteractable()) return;
    const Ref<RectTransform> track =
        _handle ? _handle->Object()->Parent()->GetComponentInParent<RectTransform>() : GetRectTransform();
    const Rect rect = track->LocalRect();
    // On a track from -100 to 100, a finger at 50 gives a share of 0.75. An empty track would
    // divide by zero.
    if (rect.Width() > 0)
        SetValue(Lerp(minValue, maxValue, (track->ScreenToLocal(event.position).x - rect.min.x) / rect.Width()));
}

}  // namespace engine
