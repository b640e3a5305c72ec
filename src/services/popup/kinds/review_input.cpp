/*
 * Takes a written review and keeps the send button in step with it. Every change of the input
 * passes `OnInputTextChanged`, which undoes one that makes too many lines. `Update` reads the
 * input anew in each frame for the counter and the button's state. On sending, the text is copied
 * to `inputedText` before the caller's callback runs.
 */
#include "services/popup/kinds/review_input.h"

#include "engine/text/unicode.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "foundation/buttons/custom_ui_button.h"
#include "services/popup/popup_define.h"
#include "services/popup/popup_style.h"

namespace Zelva {
namespace {

using namespace Popup::Define;
using namespace PopupStyle;

constexpr float ROOM_BESIDE_INPUT = 60;
constexpr float ROOM_ABOVE_INPUT = 20;

// Control characters, such as tabs and line breaks, count as blank too, since they lie below the
// space.
bool IsBlank(char32_t character) { return character <= U' ' || Unicode::IsSpace(character); }

/// As the review service counts: a character beyond the basic plane, such as an emoji, is two.
auto Utf16Length(const std::u32string& text) {
    // The letter a followed by one emoji is two code points, and counts as 2 + 1 = 3.
    return std::ssize(text) + std::ranges::count_if(text, [](char32_t character) { return character > 0xffff; });
}

}  // namespace

REGISTER_COMPONENT(ReviewInput);

void ReviewInput::Describe(Fields& fields) {
    MessagePopup::Describe(fields);
    fields("contentsInput", contentsInput)("textLimitText", textLimitText)("placeholderText", placeholderText);
    fields("buttonImage", buttonImage);
    fields("activeButtonSprite", activeButtonSprite)("inactiveButtonSprite", inactiveButtonSprite);
}

void ReviewInput::Awake() {
    MessagePopup::Awake();
    contentsInput->onValueChanged.Add(this, &ReviewInput::OnInputTextChanged);
}

void ReviewInput::Start() {
    MessagePopup::Start();
    // The field may be empty, so the button starts out off, before the first `Update` has looked
    // at the text.
    SetTouchableSendButton(false);
}

void ReviewInput::Update() {
    MessagePopup::Update();
    const std::u32string text = Unicode::Decode(contentsInput->GetText());
    textLimitText->text = fmt::format("{0}/{1}", Utf16Length(text), LIMITED_INPUT_TEXT_LEN);
    // `all_of` is true for an empty text, so that also keeps the button off. As this runs in every
    // frame, a state set from outside lasts only until the next one.
    SetTouchableSendButton(!std::ranges::all_of(text, IsBlank));
}

void ReviewInput::ResetPadding() {
    const Ref<RectTransform> title = RectOf(titleText);
    const Ref<RectTransform> input = RectOf(contentsInput);
    FitPanel(input->Width() + 2 * ROOM_BESIDE_INPUT, title->Height() + input->Height());
    title->SetAnchoredY(-TOP_PADDING);
    input->SetAnchoredY(-TOP_PADDING - title->Height() - ROOM_ABOVE_INPUT);
}

void ReviewInput::AddListenerButton1(PopupCallback endCallback) {
    confirmButton->onComplete.Add(this, [this, endCallback] {
        // This copy is why the method does not use `Listen`: the callback gets only the popup, and
        // finds the text there.
        inputedText = contentsInput->GetText();
        endCallback(this);
    });
}

void ReviewInput::SetPlaceholderText(const std::string& contents) { placeholderText->text = contents; }

void ReviewInput::SetTouchableSendButton(bool enable) {
    confirmButton->Interactouble = enable;
    confirmText->color = enable ? ACTIVE_TEXT_COLOR : INACTIVE_TEXT_COLOR;
    buttonImage->picture = enable ? activeButtonSprite : inactiveButtonSprite;
}

void ReviewInput::OnInputTextChanged(const std::string& value) {
    // Four line breaks make 5 lines and pass; a fifth makes 6, and the last accepted value
    // returns. `_prevInputFieldValue` is empty or has passed this check itself, so restoring it
    // cannot be refused in turn.
    if (std::ranges::count(value, '\n') + 1 > FORCE_NEWLINE_LIMIT) return contentsInput->SetText(_prevInputFieldValue);
    _prevInputFieldValue = value;
}

}  // namespace Zelva
