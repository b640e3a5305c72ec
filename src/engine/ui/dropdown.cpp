/*
 * Keeps a chosen index, shows its text in the caption, and opens a list of button copies to choose
 * from. The copies in _shownItems also tell whether the list is open.
 */
#include "engine/ui/dropdown.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace engine {

REGISTER_COMPONENT(Dropdown);

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("options", _options)("value", _value)("caption", _caption)("list", _list)("item", _item);
}

void Dropdown::OnEnable() {
    // Brings a loaded value into range and fills the caption without telling listeners.
    SetValueWithoutNotify(_value);
    Hide();
}

void Dropdown::Update() {
    if (_shownItems.empty() || !Input::GetMouseButtonDown()) return;
    const Ref<SceneObject> touched = EventSystem::Raycast(Input::MousePosition());
    if (!touched || !touched->IsBelow(Object())) Hide();
}

void Dropdown::OnPointerClick(const PointerEventData& event) {
    if (!IsInteractable()) return;
    _shownItems.empty() ? Show() : Hide();
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compares after clamping: with three options and value 2, asking for 7 gives 2 again and
    // reports nothing.
    if (_value != before) onValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // Without options the upper bound is -1, and the outer max makes the value 0. The cast to int
    // comes before the subtraction, which would wrap around if unsigned.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (_caption) _caption->text = _options.empty() ? "" : _options[_value];
}

void Dropdown::Show() {
    Hide();
    // The template stays hidden, so each copy must be activated itself.
    _item->Object()->SetActive(false);
    for (int index = 0; index < std::ssize(_options); ++index) {
        const Ref<Button> item = Instantiate(_item, _item->Object()->Parent());
        item->Object()->SetActive(true);
        item->Object()->GetComponentInChildren<Text>(Include::Inactive)->text = _options[index];
        item->onClick.Add(this, [this, index] {
            // Closes first, so that listeners to the change find the list closed.
            Hide();
            SetValue(index);
        });
        _shownItems.push_back(item->Object());
    }
    _list->SetActive(!_shownItems.empty());
}

void Dropdown::Hide() {
    // The member is emptied before any item is touched, so the list already counts as closed.
    for (const Ref<SceneObject>& item : std::exchange(_shownItems, {})) {
        item->SetActive(false);
        Destroy(item);
    }
    if (_list) _list->SetActive(false);
}

}  // namespace engine
