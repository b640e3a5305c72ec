/*
 * Edits a string at its end from the keyboard, one frame at a time while focused. Update lets
 * TakeKeys build the new text, refreshes the label, and only then checks whether the typing is
 * over, so the last keys are in what onEndEdit receives. Typed and assigned text both pass through
 * SetText, which applies the limits and reports changes.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/text/unicode.h"
#include "engine/ui/mask.h"

namespace engine {

REGISTER_COMPONENT(InputField);

namespace {

// In frames.
constexpr int BLINK_HALF_PERIOD = 30;
constexpr int REPEAT_DELAY = 24;
constexpr int REPEAT_INTERVAL = 3;

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", _text)("label", _label)("placeholder", _placeholder);
    fields("multiLine", multiLine)("characterLimit", characterLimit);
}

void InputField::AddRequired() {
    Selectable::AddRequired();
    Object()->GetOrAddComponent<RectMask>();
}

void InputField::SetText(std::string_view text) {
    std::u32string characters = Unicode::Decode(text);
    // This also drops the newline that TakeKeys adds for Enter, and it comes before the cut so
    // that newlines use up none of the limit.
    if (!multiLine) std::erase(characters, U'\n');
    if (characterLimit > 0) characters = characters.substr(0, characterLimit);
    const std::string accepted = Unicode::Encode(characters);
    // Listeners get the local copy, which stays the same even if one of them calls SetText again.
    if (std::exchange(_text, accepted) == accepted) return;
    ShowText();
    onValueChanged.Invoke(accepted);
}

int InputField::Length() const { return Unicode::Length(_text); }

void InputField::SetFocused(bool focused) {
    if (std::exchange(_isFocused, focused) == focused) return;
    ShowText();
    if (!focused) onEndEdit.Invoke(_text);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Clearing the flag directly means that disabling the field raises no onEndEdit.
    _isFocused = false;
}

void InputField::Update() {
    if (!_isFocused) return;
    TakeKeys();
    // Needed even when the text is unchanged, because the caret blinks.
    ShowText();
    const bool pressedElsewhere =
        Input::GetMouseButtonDown() && !GetRectTransform()->ContainsScreenPoint(Input::MousePosition());
    if (pressedElsewhere || !IsInteractable() || (!multiLine && Input::GetKeyDown(Key::Enter))) SetFocused(false);
}

void InputField::TakeKeys() {
    _backspaceFrames = Input::GetKey(Key::Backspace) ? _backspaceFrames + 1 : 0;
    // The first press is handled by GetKeyDown; holding on deletes again at frames 24, 27, 30 and
    // so on.
    const bool repeats = _backspaceFrames >= REPEAT_DELAY && _backspaceFrames % REPEAT_INTERVAL == 0;

    std::u32string characters = Unicode::Decode(_text + Input::TypedText());
    // Works on decoded characters, so a deletion never leaves half of a multi-byte one.
    if ((Input::GetKeyDown(Key::Backspace) || repeats) && !characters.empty()) characters.pop_back();
    if (Input::GetKeyDown(Key::Enter)) characters += U'\n';
    SetText(Unicode::Encode(characters));
}

void InputField::ShowText() {
    if (_placeholder) _placeholder->SetActive(_text.empty());
    if (!_label) return;
    _label->text = _text;
    _label->richText = false;
    _label->wrap = multiLine;
    _label->showCaret = _isFocused && Time::Frame() / BLINK_HALF_PERIOD % 2 == 0;

    // A text that has outgrown the box shows its end, where the typing goes on.
    const Vec2 room = _label->GetRectTransform()->Size();
    if (multiLine) {
        _label->align = _label->PreferredHeight() > room.y ? Alignment::BottomLeft : Alignment::TopLeft;
    } else {
        _label->align = _label->PreferredWidth() > room.x ? Alignment::Right : Alignment::Left;
    }
}

}  // namespace engine
