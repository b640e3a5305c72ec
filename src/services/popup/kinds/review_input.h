#pragma once

#include "services/popup/kinds/one_button_popup.h"

namespace engine {
class InputField;
}

namespace Zelva {

/// Asks for a written review. It can be sent once it holds more than white space, and is then in `inputedText`.
class ReviewInput : public MessagePopup {
public:
    static constexpr int LIMITED_INPUT_TEXT_LEN = 200;
    /// In lines.
    static constexpr int FORCE_NEWLINE_LIMIT = 5;

    void Describe(Fields& fields) override;
    void ResetPadding() override;
    void AddListenerButton1(PopupCallback endCallback) override;

    void SetPlaceholderText(const std::string& contents);
    void SetTouchableSendButton(bool enable);

    Ref<Image> buttonImage;
    Ref<Text> textLimitText;
    Ref<Text> placeholderText;
    Picture activeButtonSprite;
    Picture inactiveButtonSprite;
    Ref<InputField> contentsInput;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnInputTextChanged(const std::string& value);

    std::string _prevInputFieldValue;
};

}  // namespace Zelva
