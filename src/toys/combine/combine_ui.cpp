/*
 * Draws a recipe as three pictures and animates the card through its life in the pool. Init fills
 * it in with the button off, Show scales it up and then starts the bobbing, and Close scales it
 * down and recycles it. The animations share one object, and a new one kills those before it, so
 * steps that must follow each other are chained through OnComplete or the single `_pending` timer.
 * A null DBCatData marks a card that is closing.
 */
#include "toys/combine/combine_ui.h"

#include "data/game_data.h"
#include "data/user_control.h"
#include "engine/tween/bezier_curve.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "foundation/buttons/d_ui_button.h"
#include "foundation/effects/d_resource_control.h"
#include "foundation/pool/object_pool_extensions.h"
#include "hud/base/within_view.h"
#include "services/sound/extension.h"
#include "toys/toy_interaction.h"
#include "toys/toy_item.h"
#include "toys/toy_manager.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float SCALE_SECONDS = 0.5f;
constexpr float PICTURE_SCALE = 0.7f;
constexpr float SWOLLEN = 1.2f;

UserCatData& OwnedCats() { return UserControl::UserData().userCatData; }

// A cat missing from the user's data counts as not grown, and so is drawn as an egg.
bool IsGrown(CAT_TYPE type) {
    const auto cat = OwnedCats().GetCatData(type);
    return cat && cat->level >= GROWN_LEVEL;
}

const char* GetCatSign(CAT_TYPE type) { return IsGrown(type) ? "cat" : "egg"; }

Picture GetSprite(CAT_TYPE type) {
    return DResourceControl::GetAtlas("contentselectAtlas").GetSprite(fmt::format("{}_{}", GetCatSign(type), type));
}

void ShowCat(Ref<Image> image, CAT_TYPE type) {
    image->picture = GetSprite(type);
    // The size is taken anew, or a swapped picture would keep the size of the one before.
    image->SetNativeSize();
}

void CallToMachine(CAT_TYPE type, float side) {
    const auto cat = CatManager::Instance()->GetCatModel(type);
    if (!cat || !cat->IsGrown()) return;
    const auto machine = ToyManager::Instance()->GetToyItem(TOY_TYPE::combine);
    const auto controller = cat->CatModelPlayController();
    // A cat already playing at this machine is left alone, as a call would only fetch it to where
    // it is.
    if (cat->IsActiveToy && controller->ToyInteraction && controller->ToyInteraction->ToyItem == machine) return;
    controller->CatCall(machine->PointPosition() + Vec2(side, 0));
}

void ShakeMissing(Ref<SceneObject> picture) {
    Extension::Play("contents_mix_none");
    Tween::Kill(picture);
    // Four passes of a quarter second, 0.7 to 0.84 and back twice, so it ends at the scale it
    // began with.
    Tween::Scale(picture, PICTURE_SCALE * SWOLLEN, 0.25f).From(PICTURE_SCALE).SetLoops(4, LoopType::Yoyo);
}

}  // namespace

REGISTER_COMPONENT(CombineUI);

void CombineUI::Describe(Fields& fields) {
    fields("first", _first)("second", _second)("result", _result)("button", _button);
    fields("focusTail", _focusTail)("bezierCurve", _bezierCurve);
}

// The card must already stand in its place, as its position is remembered here. The recipe is kept
// by address and has to outlive the card's use of it. Old subscriptions are dropped first, so that
// a second Init does not make one tap count twice.
void CombineUI::Init(const Velvetpaw::DBCatData& recipe) {
    DBCatData = &recipe;
    _initPosition = Object()->Position();
    _resultType = recipe.catType;
    for (const int i : {0, 1}) combineTypeList[i] = GameData::Instance()->GetDBCatData(recipe.combine.at(i)).catType;
    ShowPictures();
    SetButtonEnabled(false);

    _listeners.Dispose();
    _listeners += _button->onClick.Add(this, [this] { OnClick(); });
    _listeners += OwnedCats().OnRefreshHandler.Add(
        this, [this](UserCatData&, const std::string& message) { OnRefreshHandler(message); });
}

void CombineUI::LateUpdate() {
    // Sideways only: it bobs, and no shape of window cuts off its top.
    const Vec2 at = Object()->Position();
    // Worked out from the first position, not the present one, so shifts do not add up and the
    // card returns when there is room. With a start at 5 and a shift of -0.5 it stays at 4.5 frame
    // after frame.
    const float x = _initPosition.x + ShiftIntoView(*GetComponent<RectTransform>(), {_initPosition.x, at.y}).x;
    if (x != at.x) Object()->SetPosition({x, at.y});
}

void CombineUI::ShowPictures() {
    ShowCat(_first, combineTypeList[0]);
    ShowCat(_second, combineTypeList[1]);
    ShowCat(_result, _resultType);
}

void CombineUI::OnRefreshHandler(const std::string& message) {
    if (message != "update") return;
    OwnedCats().ConfimrAllCat() ? Close() : ShowPictures();
}

void CombineUI::SetButtonEnabled(bool enabled) { _button->SetEnabled(enabled); }

void CombineUI::Show(const std::string&, Action onCompleted) {
    Extension::Play("contents_mix_guide_open");
    Tween::Kill(Object());
    Tween::Scale(Object(), 1, SCALE_SECONDS).From(0).SetEase(Ease::OutBack).OnComplete(this, [this, onCompleted] {
        SetButtonEnabled(true);
        DongDong();
        onCompleted();
    });
}

void CombineUI::ShowAfter(float seconds) {
    // Scaled to nothing but still active, so a Close during the wait still goes through the full
    // retirement.
    Object()->SetLocalScale(0);
    _pending = Stream::After(this, seconds, [this] { Show(); });
}

void CombineUI::Hide(const std::string&, Action onCompleted) {
    SetButtonEnabled(false);
    Extension::Play("contents_mix_popup_close");
    Tween::Kill(Object());
    Tween::Scale(Object(), 0, SCALE_SECONDS).SetEase(Ease::InBack).OnComplete(onCompleted);
}

void CombineUI::Close(const std::string&, Action oncompleted) {
    // The world's canvas may have sent it back to the pool without the machine's knowing.
    if (!Object()->IsActive()) return oncompleted();
    // Cleared first, so that FocusScalingOff leaves the closing animation alone. The timer has to
    // go as well: a delayed Show or DongDong would kill the tween whose end recycles the card.
    DBCatDataReset();
    HideTail();
    _pending.Dispose();
    const auto retire = [this, oncompleted] {
        Recycle(Object());
        oncompleted();
    };
    Hide({}, {this, retire});
}

// Endless until something kills it. It kills the object's other tweens too, so it must not start
// before a scaling has finished.
void CombineUI::DongDong() {
    Tween::Kill(Object());
    Tween::LocalMoveY(Object(), _initPosition.y + 1.8f, 2)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
}

void CombineUI::OnClick() {
    Tween::Kill(Object());
    Tween::Scale(Object(), 1, SCALE_SECONDS).SetEase(Ease::OutBack);
    for (const int i : {0, 1}) {
        if (IsGrown(combineTypeList[i])) {
            CallToMachine(combineTypeList[i], i == 0 ? -1 : 1);
        } else {
            ShakeMissing((i == 0 ? _first : _second)->Object());
        }
    }
    // The scaling takes half a second and the bobbing waits a whole one. Another tap replaces the
    // timer, so the wait starts over.
    _pending.Dispose();
    _pending = Stream::After(this, 1, &CombineUI::DongDong);
}

void CombineUI::FocusScaling() {
    if (!_focusTail->IsActive()) {
        std::vector<Vec2> round = _bezierCurve->AnchorPositions();
        // The first point closes the ring, so the loop restarts without a jump.
        round.push_back(round.front());
        _focusTail->SetPosition(round.front());
        _focusTail->SetActive(true);
        Tween::Path(_focusTail, round, 2).SetEase(Ease::Linear).SetLoops(-1);
    }
    // A waiting DongDong would kill the pulse.
    _pending.Dispose();
    Tween::Kill(Object());
    Tween::Scale(Object(), SWOLLEN, SCALE_SECONDS).From(1).SetLoops(-1, LoopType::Yoyo);
}

void CombineUI::FocusScalingOff() {
    HideTail();
    if (!DBCatData) return;  // it is closing
    Tween::Kill(Object());
    Tween::Scale(Object(), 1, SCALE_SECONDS).OnComplete(this, &CombineUI::DongDong);
}

void CombineUI::HideTail() {
    Tween::Kill(_focusTail);
    _focusTail->SetActive(false);
}

}  // namespace Tuvani::Velvetpaw
