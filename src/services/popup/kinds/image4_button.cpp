/*
 * Ties each picture's button to its index in Start; a click then moves the marks to that picture
 * and reports the index through `onClickButton`.
 */
#include "services/popup/kinds/image4_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Zelva {

REGISTER_COMPONENT(Image4Button);

void ImageButton::Describe(Fields& fields) { fields("button", button)("dim", dim)("check", check); }

void Image4Button::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("imageButtons", imageButtons);
}

void Image4Button::Start() {
    PopupBase::Start();
    for (int i = 0; i < std::ssize(imageButtons); ++i) {
        // `i` is captured by value, as the loop is over when a click comes.
        imageButtons[i].button->onClick.Add(this, [this, i] { OnClickImageButton(i); });
    }
}

void Image4Button::OnClickImageButton(int index) {
    for (int i = 0; i < std::ssize(imageButtons); ++i) {
        imageButtons[i].dim->Object()->SetActive(i == index);
        imageButtons[i].check->Object()->SetActive(i == index);
    }
    onClickButton(index);
}

}  // namespace Zelva
