/*
 * Turns a press on a star into a rating and reports it on release. `Select` is the one place that
 * changes the choice, and it repaints all the stars with it, so the index and the picture agree.
 */
#include "services/popup/kinds/review_star.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/buttons/custom_ui_button.h"
#include "services/popup/popup_style.h"

namespace Zelva {
namespace {

using namespace PopupStyle;

constexpr float ROOM_BELOW_STARS = 68;

}  // namespace

REGISTER_COMPONENT(ReviewStar);

void ReviewStar::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("backgroundImage", backgroundImage)("startButtons", startButtons);
    fields("titleText", titleText)("starsRectTr", starsRectTr);
    fields("colorStarSprite", _colorStarSprite)("emptyStarSprite", _emptyStarSprite);
}

void ReviewStar::Awake() {
    PopupBase::Awake();
    for (int i = 0; i < std::ssize(startButtons); ++i) {
        startButtons[i]->activeSize = 1;
        startButtons[i]->onPress.Add(this, [this, i] { Select(i); });
        // Reports the stored choice rather than its own `i`, so listeners get the same value as
        // `CurSelectedStarIndex`.
        startButtons[i]->onRelease.Add(this, [this] { onClickStar.Invoke(_curSelectedStarIndex); });
    }
}

void ReviewStar::ResetPadding() {
    const Ref<RectTransform> title = RectOf(titleText);
    // The first value is added to the stars' width, the second to their height.
    const Vec2 roomRoundStars{2 * SIDE_PADDING, TOP_PADDING + title->Height() + GAP + ROOM_BELOW_STARS};
    RectOf(backgroundImage)->SetSize(starsRectTr->Size() + roomRoundStars);
    title->SetAnchoredY(-TOP_PADDING);
}

void ReviewStar::SetTitleText(const std::string& contents) { titleText->text = contents; }

void ReviewStar::SetEmptyStarSpirte(Picture sprite) {
    _emptyStarSprite = sprite;
    // No index is at or below -1, so every star is repainted empty. `SetColorStarSprite` repaints
    // nothing; its picture shows from the next press.
    Select(NO_STAR);
}

void ReviewStar::Select(int index) {
    _curSelectedStarIndex = index;
    for (int i = 0; i < std::ssize(startButtons); ++i) {
        // For index 2 the stars 0, 1 and 2 are coloured, and the rest are empty.
        startButtons[i]->scaleTarget->picture = i <= index ? _colorStarSprite : _emptyStarSprite;
    }
}

}  // namespace Zelva
