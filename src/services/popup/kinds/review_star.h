#pragma once

#include <vector>

#include "services/popup/popup_base.h"

namespace Zelva {

/// Asks for a rating. A press colours the stars up to the pressed one, and the release reports its index, from 0.
class ReviewStar : public PopupBase {
public:
    static constexpr int NO_STAR = -1;

    void Describe(Fields& fields) override;
    void ResetPadding() override;
    void SetTitleText(const std::string& contents) override;

    void SetColorStarSprite(Picture sprite) { _colorStarSprite = sprite; }
    /// Also clears the choice.
    void SetEmptyStarSpirte(Picture sprite);
    void AddListenerStar(Callback<int> callback) { onClickStar.Add(std::move(callback)); }
    int CurSelectedStarIndex() const { return _curSelectedStarIndex; }

    Ref<Image> backgroundImage;
    std::vector<Ref<CustomUIButton>> startButtons;
    Ref<Text> titleText;
    Ref<RectTransform> starsRectTr;
    Event<int> onClickStar;

private:
    void Awake() override;
    void Select(int index);

    Picture _colorStarSprite;
    Picture _emptyStarSprite;
    int _curSelectedStarIndex = NO_STAR;
};

}  // namespace Zelva
