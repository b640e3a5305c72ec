#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

/// A choice among texts. A tap shows the inactive object `list`, with one copy of the button `item` for each option
/// beside that button; `caption` shows the choice.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEventData& event) override;

    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    const std::vector<std::string>& Options() const { return _options; }

    void Show();
    void Hide();

    Event<int> onValueChanged;

private:
    void OnEnable() override;
    void Update() override;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    Ref<SceneObject> _list;
    Ref<Button> _item;
    std::vector<Ref<SceneObject>> _shownItems;
};

}  // namespace engine
