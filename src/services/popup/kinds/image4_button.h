#pragma once

#include <vector>

#include "services/popup/popup_base.h"

namespace engine {
class Button;
}

namespace Zelva {

/// A picture to choose, with what marks it as chosen.
struct ImageButton {
    void Describe(Fields& fields);

    Ref<Button> button;
    Ref<Image> dim;
    Ref<Image> check;
};

/// A choice of one among several pictures.
class Image4Button : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void OnClickImageButton(int index);

    std::vector<ImageButton> imageButtons;
    Callback<int> onClickButton;

private:
    void Start() override;
};

}  // namespace Zelva
