/*
 * Leads the child through the lessons in order and stores how many are done, so that a later run
 * goes on with the first one that is left. Each lesson is a coroutine that sets something up and
 * then waits, by polling, for the child or the saved data to catch up. The pointing hand is shared
 * between them: ShowHand clears _isAnswered and HideHand, passed as a callback to what the hand
 * points at, sets it, which releases the waiting lesson.
 */
#include "world/tutorial/content_select_tutorial.h"

#include "data/d_game_key_bundle.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/bezier_curve.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/buttons/custom_ui_button.h"
#include "foundation/buttons/d_ui_button.h"
#include "foundation/common/geometry.h"
#include "foundation/guides/hands_guide.h"
#include "hud/absolute_ui.h"
#include "hud/popups/cat_list_popup_ui.h"
#include "hud/popups/cat_list_popup_ui_item.h"
#include "hud/popups/game_list_popup_ui.h"
#include "hud/ui_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "toys/toy_item.h"
#include "toys/toy_manager.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr int COMBINE_TOY_ID = 3;
constexpr int SHERBET_PRICE = 5;
constexpr Vec2 HAND_ON_EGG{0.2f, 0.1f};
constexpr Vec2 HAND_ON_BUTTON{0.2f, 0.2f};
constexpr float POPUP_SETTLES_SECONDS = 1;
constexpr float BUTTON_APPEARS_SECONDS = 0.5f;
constexpr float GAME_ALARM_SECONDS = 5;

template <class Popup>
Ref<Popup> FindPopup() {
    return UIManager::Instance()->UICanvas()->Object()->GetComponentInChildren<Popup>();
}

bool HasOpenedBothPresents() {
    auto& user = UserControl::UserData();
    // The toy must be both owned and opened, and the gold must exceed the price: with 5 the lesson
    // goes on waiting, with 6 it starts.
    return user.ContentSelectData.ConfirmToyItem(COMBINE_TOY_ID) &&
           ToyManager::Instance()->GetToyItem(TOY_TYPE::combine)->IsOpen() && user.protocalData.gold() > SHERBET_PRICE;
}

}  // namespace

REGISTER_COMPONENT(ContentSelectTutorial);

void ContentSelectTutorial::Describe(Fields& fields) {
    fields("curve", _curve)("touch", _touch)("handDrag", _handDrag);
    fields("tutorialPivot", _tutorialPivot)("tutorialDim", _tutorialDim);
}

Task ContentSelectTutorial::CoTutorial() {
    _tutorialIndex = Prefs::GetInt(DGameKeyBundle::InsideTutorialIndex);
    CatManager::Instance()->AutoShowCatBalloon(false);
    // These are separate tests and not a chain of else, so a lesson that raises the index leads
    // straight into the next one in the same run. A stored 2 skips the first two, and a stored 3
    // leaves only EndTutorial.
    if (_tutorialIndex == 0) co_await FirstTutorial();
    if (_tutorialIndex == 1) co_await SecondTutorial();
    if (_tutorialIndex == 2) co_await ThirdTutorial();
    co_await EndTutorial();
}

void ContentSelectTutorial::SaveTutorialIndex() {
    // Raised before it is written, so the stored number is that of the next lesson: finishing
    // lesson 1 stores 2.
    Prefs::SetInt(DGameKeyBundle::InsideTutorialIndex, ++_tutorialIndex);
}

Task ContentSelectTutorial::SecondTutorial() {
    FirebaseManager::Instance()->SessionStart("tutorial_care_babycat");
    if (Owns(CAT_TYPE::sherbet)) {  // the house was left just behind the purchase, which cannot be made again
        SaveTutorialIndex();
        co_return;
    }
    const auto ui = UIManager::Instance();
    // Waits for the saved data, not for a press, so it passes at once if the presents were opened
    // in an earlier run.
    co_await Until(HasOpenedBothPresents);
    co_await ui->AbsoluteUI->CoTutorialSherbet();
    co_await NextFrame();
    co_await Until([] { return static_cast<bool>(FindPopup<CatListPopupUI>()); });

    const auto list = FindPopup<CatListPopupUI>();
    // Without its close button the list stays up until the egg is bought, which is what this
    // lesson waits for.
    list->CloseBtnGO()->SetActive(false);
    list->SetAllBlock(false);
    // Has to follow SetAllBlock, which would otherwise overwrite the setting of this one item.
    list->SetTargetBlock(CAT_TYPE::sherbet, true);
    // Holds off touches for the second in which the list settles, before the hand appears.
    ui->CreateBlock(true);
    co_await Seconds(POPUP_SETTLES_SECONDS);
    ui->CloseBlock();

    const auto egg = list->GetCatListPopupUIItem(CAT_TYPE::sherbet);
    ShowHand(egg->Object(), HAND_ON_EGG);
    egg->OnBuyCompleted = {this, &ContentSelectTutorial::HideHand};
    co_await Until([this] { return _isAnswered; });
    // Saved only after the purchase. If the house is left between the two, the check for the owned
    // cat at the top makes up for it.
    SaveTutorialIndex();
}

Task ContentSelectTutorial::GameTutorial() {
    FirebaseManager::Instance()->SessionStart("tutorial_Minigame");
    const auto ui = UIManager::Instance();
    const auto hud = ui->AbsoluteUI;
    ui->UI_PopupClose();
    // Ends the block that ShowNewRoom put up for its camera pan.
    ui->CloseBlock();
    Extension::Play("narr_kitten_85");
    Extension::Play("contents_button_appear");

    hud->OpenGame(true);
    // OutBack carries the button a little beyond its full size before it settles at 1.
    Tween::Scale(hud->GameButton()->scaleTarget->Object(), 1, BUTTON_APPEARS_SECONDS).From(0).SetEase(Ease::OutBack);
    hud->OnGameAlarm(GAME_ALARM_SECONDS);
    hud->GameBtnTutorial({this, &ContentSelectTutorial::HideHand});
    ShowHand(hud->GameButton()->Object(), HAND_ON_BUTTON);
    // The press alone is not enough, for the list may open some frames after it, and the code
    // below needs it.
    co_await Until([this] { return _isAnswered && FindPopup<GameListPopupUI>(); });

    const auto list = FindPopup<GameListPopupUI>();
    hud->GameBtnResetParent();
    list->SetActiveCloseBtn(false);
    co_await Seconds(POPUP_SETTLES_SECONDS);

    const auto firstGame = list->Items().front()->Object();
    ShowHand(firstGame, HAND_ON_BUTTON);
    // The lesson does not wait for this press; it ends with the hand still showing. As no later
    // lesson needs the hand, the press destroys it instead of hiding it.
    firstGame->GetComponentInChildren<DUIButton>()->onClick.Add(_touch, [this] {
        Log::Debug("[ContentSelectTutorial] 터치 가이드 삭제 ");
        Destroy(_touch->Object());
    });
}

Task ContentSelectTutorial::EndTutorial() {
    const auto hud = UIManager::Instance()->AbsoluteUI;
    CatManager::Instance()->AutoShowCatBalloon(true);
    // After GameTutorial the button is already there. It is opened here for a run that skipped
    // that lesson, for example when the stored index was already 3.
    if (!hud->GameButton()->Object()->IsActive()) hud->OpenGame(true);
    co_await NextFrame();
    co_await Until([this] { return CheckTutorial(); });

    Extension::Play("narr_kitten_86");
    hud->NewGameAlarm(0, UserControl::UserData().userCatData.GetCatData(CAT_TYPE::orange));
    UnlockJumpGame();
    co_await NextFrame();
}

void ContentSelectTutorial::UnlockJumpGame() {
    UserControl::UserData().miniGameData.AddGame(static_cast<int>(GAME_TYPE::jump));
}

void ContentSelectTutorial::ShowHand(Ref<SceneObject> target, Vec2 offset) {
    _isAnswered = false;
    // The handle keeps the hand on its target until HideHand disposes of it, so each ShowHand
    // needs a HideHand before the next one.
    _handStays = DCommon::StayOn(_touch->Object(), target, offset);
    _touch->Object()->SetActive(true);
}

void ContentSelectTutorial::HideHand() {
    _isAnswered = true;
    _handStays.Dispose();
    // The hand may already have been destroyed by the press on the first game.
    if (_touch) _touch->Object()->SetActive(false);
}

bool ContentSelectTutorial::Owns(CAT_TYPE type) { return UserControl::UserData().userCatData.Confirm(type); }

bool ContentSelectTutorial::IsGrown(CAT_TYPE type) {
    const auto cat = UserControl::UserData().userCatData.GetCatData(type);
    // A cat that the child does not have counts as not grown, so this can be polled before it is
    // bought.
    return cat && cat->level > BABY_LEVEL;
}

Ref<CatModel> ContentSelectTutorial::Cat(CAT_TYPE type) { return CatManager::Instance()->GetCatModel(type); }

// Holds a cat in one looping animation until LetGo, which undoes it; without that call the cat
// would stay under the spine controller.
void ContentSelectTutorial::Halt(Ref<CatModel> cat, std::string_view animation) {
    const auto controller = cat->CatModelPlayController();
    controller->SpineControllerActive(true);
    controller->SetStatus(CAT_STATUS::none);  // whichever state comes next is then played from its start
    controller->FriendMotionCancel();
    controller->AgentStandPosition();
    cat->Skeleton()->SetAnimation(0, animation, true);
}

void ContentSelectTutorial::LetGo(Ref<CatModel> cat) {
    cat->IsActiveToy = false;
    cat->SetInteraction(true);
    cat->CatModelPlayController()->SpineControllerActive(false);
    // Comes last, so that the new state starts on a cat that is already off its toy and out of the
    // spine controller.
    cat->CatModelPlayController()->RandomStatus();
}

}  // namespace Tuvani::Velvetpaw
