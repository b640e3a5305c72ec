#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

/// A box to type in. A tap starts the typing, which adds to and deletes from the end; a press elsewhere ends it.
/// `label` shows the text, and the object `placeholder` is active while there is none.
class InputField : public Selectable, public IPointerClickHandler {
public:
    InputField() { pressedColor = Color::White(); }
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEventData& event) override { SetFocused(IsInteractable()); }

    const std::string& GetText() const { return _text; }
    /// Cut to the character limit.
    void SetText(std::string_view text);
    /// In characters, not bytes.
    int Length() const;
    void SetFocused(bool focused);

    bool multiLine = false;
    int characterLimit = 0;  // 0: none
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

private:
    void AddRequired() override;
    void OnEnable() override { ShowText(); }
    void OnDisable() override;
    void Update() override;

    void TakeKeys();
    void ShowText();

    std::string _text;
    Ref<Text> _label;
    Ref<SceneObject> _placeholder;
    bool _isFocused = false;
    int _backspaceFrames = 0;
};

}  // namespace engine
