/*
 * Asks for the three circles in the order in which the title names their colours. `ResetQuestion`
 * draws that order into `_correctList` and writes the title from it, while touches gather in
 * `_touchList` until both lists are equally long. A match calls the success callback; a mismatch
 * shakes the popup, and `OnShaken` then asks anew or gives up. `Parentgate::Open` wraps all this
 * for callers that only want to know the outcome.
 */
#include "services/popup/kinds/kidslock.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/buttons/custom_ui_button.h"
#include "services/localize/translated.h"
#include "services/popup/popup_manager.h"
#include "services/popup/popup_style.h"

namespace Zelva {
namespace {

using namespace PopupStyle;

constexpr int CIRCLE_COUNT = 3;
constexpr int SHUFFLE_MOVES = 10;
constexpr int FORGIVEN_ATTEMPTS = 2;

struct Jolt {
    float x;
    float seconds;
};
// The steps take 0.3 seconds together, and the last one ends at 0, so the popup does not stay
// shifted.
constexpr Jolt SHAKE[] = {{-10, 0.05f}, {10, 0.1f}, {-10, 0.1f}, {0, 0.05f}};

}  // namespace

REGISTER_COMPONENT(Kidslock);

void Kidslock::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("backgroundImage", backgroundImage)("titleText", titleText)("buttonsRect", buttonsRect);
    fields("circle1Button", circle1Button)("circle2Button", circle2Button)("circle3Button", circle3Button);
}

void Kidslock::Awake() {
    PopupBase::Awake();
    for (int i = 0; i < CIRCLE_COUNT; ++i) Circles()[i]->onRelease.Add(this, [this, i] { OnCircleTouched(i); });
}

void Kidslock::ResetPadding() {
    const Ref<RectTransform> title = RectOf(titleText);
    // The circles' distance from the top is also part of the panel's height, so a taller title
    // moves both alike.
    const float aboveCircles = TOP_PADDING + title->Height() + GAP;
    RectOf(backgroundImage)
        ->SetSize({title->Width() + 2 * SIDE_PADDING, aboveCircles + buttonsRect->Height() + BOTTOM_PADDING});
    title->SetAnchoredY(-TOP_PADDING);
    buttonsRect->SetAnchoredY(-aboveCircles);
}

void Kidslock::SetCircle1Sprite(Picture sprite) { circle1Button->scaleTarget->picture = sprite; }
void Kidslock::SetCircle2Sprite(Picture sprite) { circle2Button->scaleTarget->picture = sprite; }
void Kidslock::SetCircle3Sprite(Picture sprite) { circle3Button->scaleTarget->picture = sprite; }

void Kidslock::SetQuestion(const std::string& contents, const std::string& yellow, const std::string& green,
                           const std::string& blue) {
    _contents = contents;
    // The order must match that of `Circles()`, as one index stands for both: 0 is `circle1Button`
    // and the yellow name.
    _colorNames = {yellow, green, blue};
    ResetQuestion();
}

// `_wrongCount` is left alone, so wrong answers add up over all the questions of one popup.
void Kidslock::ResetQuestion() {
    for (const Ref<CustomUIButton>& circle : Circles()) {
        circle->scaleTarget->color = ACTIVE_COLOR;
        circle->PlayedOnce = false;
    }
    _touchList.clear();
    _correctList = {0, 1, 2};
    // Swaps only move entries, so each circle stays in the list exactly once.
    for (int i = 0; i < SHUFFLE_MOVES; ++i)
        std::swap(_correctList[Random::Range(0, CIRCLE_COUNT)], _correctList[i % CIRCLE_COUNT]);
    const auto name = [this](int place) { return _colorNames[_correctList[place]]; };
    // With `_correctList` {2, 0, 1} the title names blue, yellow, green, and only the touches 2,
    // 0, 1 pass. The pattern is known only at run time, hence `fmt::runtime`.
    titleText->text = fmt::format(fmt::runtime(_contents), name(0), name(1), name(2));
    // Only the sibling order changes; the index that `Awake` bound to each button still fits.
    for (int i = 0; i < SHUFFLE_MOVES; ++i) Random::Pick(Circles())->Object()->SetAsFirstSibling();
}

void Kidslock::OnCircleTouched(int index) {
    // Touches during the shake are dropped as well: a fourth one would make the list longer than
    // the answer and start another shake.
    if (_correctList.empty() || _shake.IsActive()) return;  // without a question there is nothing to answer
    Circles()[index]->scaleTarget->color = INACTIVE_COLOR;
    _touchList.push_back(index);
    if (_touchList.size() < _correctList.size()) return;
    if (_touchList == _correctList) return _successCallback(this);
    Shake();
}

void Kidslock::Shake() {
    const Sequence shake = Sequence::Create(this).OnComplete(this, &Kidslock::OnShaken);
    for (const Jolt& jolt : SHAKE)
        shake.Append(Tween::AnchoredMoveX(Object(), jolt.x, jolt.seconds).SetEase(Ease::Linear));
    _shake = shake;
}

void Kidslock::OnShaken() {
    // The first and second wrong answers bring a new order; the third makes the count 3 and goes
    // to the close button.
    if (++_wrongCount <= FORGIVEN_ATTEMPTS) return ResetQuestion();
    exitButton->OnComplete();
}

void Parentgate::Open(Action onSuccess, Action onClose, int track) {
    const Ref<PopupManager> popups = PopupManager::Instance();
    const auto pass = [popups, onSuccess] {
        // The gate must go first: `DestroyPopup` takes no popup to close, so it could hit one that
        // `onSuccess` has just opened.
        popups->DestroyPopup();
        onSuccess();
    };
    const Ref<PopupBase> gate =
        popups->GetExtension().CreateKidslockOrNull(Translated("parents_gate"), Translated("yellow"),
                                                    Translated("green"), Translated("blue"), {popups, pass}, track);
    // If no gate was created, neither `onSuccess` nor `onClose` runs.
    if (gate) gate->onDestroyed.Add(onClose);
}

}  // namespace Zelva
