/*
 * Leads the player through the first visit to the garden. ITutorial runs the steps in a fixed
 * order: pick the cats, clear the garden, land the balloon, show the interface, have a second cat
 * called, and put everything back. The steps share _cat, the passenger, and _friendCat, which
 * starts as a suggestion and becomes the cat that was called. The completion key is saved only in
 * the last step, so a visit broken off earlier is guided again.
 */
#include "world/garden/content_select_tutorial_out_side.h"

#include "data/d_game_key_bundle.h"
#include "data/game_data.h"
#include "data/saved/user_data.h"
#include "data/user_control.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/effects/d_resource_control.h"
#include "foundation/resolution/camera_auto_aspect.h"
#include "hud/absolute_ui.h"
#include "hud/cat_balloon_ui.h"
#include "hud/popups/cat_list_popup_ui.h"
#include "hud/ui_manager.h"
#include "services/sound/extension.h"
#include "toys/toy_item.h"
#include "world/balloon/toy_interaction_air_balloon.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"
#include "world/litter/garbage_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

// An orthographic size is half the visible height: 2.16 against the design's 3.6 shows 60 percent
// of the design's height.
constexpr float CLOSE_UP_SIZE = 2.16f;
constexpr Vec2 BASKET_FROM_BALLOON{0, -1.5f};
constexpr float GARDEN_VIEW_X = -25.5f;
constexpr float FRIEND_ICON_SCALE = 0.65f;
constexpr Vec2 FRIEND_BESIDE_CAT{1, 0};
constexpr Vec2 FRIEND_FLOATS_FROM{0, 1.2f};
constexpr float BEAT = 0.5f;  // seconds: every fade, zoom and pause
constexpr int LIST_DEAF_FRAMES = 10;

Ref<CatListPopupUI> OpenList() {
    return UIManager::Instance()->UICanvas()->Object()->GetComponentInChildren<CatListPopupUI>();
}

void SetBalloonTappable(Ref<ToyInteraction> basket, bool tappable) {
    basket->ToyItem->GetComponent<Collider>()->SetEnabled(tappable);
}

}  // namespace

REGISTER_COMPONENT(ContentSelectTutorialOutSide);

void ContentSelectTutorialOutSide::Describe(Fields& fields) {
    fields("balloon", _balloon)("boundray", _boundray)("cameraCol", _cameraCol)("hand", _hand);
}

bool ContentSelectTutorialOutSide::IsCompletedTutorial() const {
    return Prefs::HasKey(DGameKeyBundle::Content_Outside_Tutorial);
}

Task ContentSelectTutorialOutSide::ITutorial() {
    Extension::Play("narr_kitten_22");
    ChooseCats();
    EmptyTheGarden();
    co_await BallonDown();
    co_await UIShow();
    // Without a second grown cat there is nobody to call, and the visit goes straight to its end.
    if (_friendCat) co_await CatCallGuide();
    GiveTheGardenBack();
}

void ContentSelectTutorialOutSide::ChooseCats() {
    // A reference, so the door cat chosen below is written into the record too, and later readers
    // find the same passenger.
    CAT_TYPE& passenger = ContentSelectManager::Instance()->SceneChangeData.CatType;
    if (passenger == CAT_TYPE::none) passenger = GameData::Instance()->DoorCat();
    _cat = CatManager::Instance()->GetCatModel(passenger);

    const auto& owned = UserControl::UserData().userCatData.CatList;
    // The first match in list order: of two suitable cats, the one listed earlier is suggested. If
    // the passenger is the only grown cat, nothing is found and _friendCat stays empty.
    const auto missed = std::ranges::find_if(owned, [&](const CatData& cat) {
        return cat.type != CAT_TYPE::pompitto && cat.type != passenger && cat.level == GROWN_LEVEL;
    });
    if (missed != owned.end()) _friendCat = CatManager::Instance()->GetCatModel(missed->type);
}

void ContentSelectTutorialOutSide::EmptyTheGarden() {
    const auto cats = CatManager::Instance();
    UIManager::Instance()->AbsoluteUI->GameAutoAlarmOff();
    SetBalloonTappable(_balloon, false);
    cats->CatUnActiveList({_cat});
    cats->CatFadeHide(_cat->Type());
    cats->AutoShowCatBalloon(false);
    GarbageManager::Instance()->Hide();
    UIManager::Instance()->AllFade(0, 0);
    ContentSelectManager::Instance()->SetTouchInteraction(false);
}

void ContentSelectTutorialOutSide::GiveTheGardenBack() {
    const auto cats = CatManager::Instance();
    const auto ui = UIManager::Instance();
    ui->AbsoluteUI->CatBrnFocusReset();
    cats->CatStop(CAT_TYPE::none, false);
    cats->CatColiisionOn(true);
    if (_friendCat) {
        _friendCat->CatModelPlayController()->CatSpineController()->ResetSpine();
        _friendCat->CatModelPlayController()->SetRandomMove();
    }

    ui->AllFade(1, BEAT);
    cats->AutoShowCatBalloon(true);
    GarbageManager::Instance()->Show();
    Prefs::SetInt(DGameKeyBundle::Content_Outside_Tutorial, 1);
    ContentSelectManager::Instance()->SetTouchInteraction(true);
    SetBalloonTappable(_balloon, true);
    ui->AbsoluteUI->GameAutoAlarm();
}

// The landing

Task ContentSelectTutorialOutSide::BallonDown() {
    Extension::Play("contents_cat_out");
    co_await FollowTheLanding();

    const auto agent = _cat->CatModelPlayController()->CatSpineController()->Agent();
    // Holding switches the agent off, so it must have come on first; otherwise the cat could start
    // walking after the hold.
    co_await Until([agent] { return agent->IsEnabled(); });
    HoldCat();
    co_await Frames(3);  // a cat that has left a toy sets itself going once more
    HoldCat();
}

Task ContentSelectTutorialOutSide::LandBalloon() {
    co_await _balloon->BalloonOutSideLand();
    _hasLanded = true;
}

Task ContentSelectTutorialOutSide::FollowTheLanding() {
    // Run alongside instead of awaited, so that the loop below can follow the basket frame by
    // frame until LandBalloon sets _hasLanded.
    Run(LandBalloon());

    const auto camera = Camera::Main();
    camera->GetComponent<DCameraAutoAspect>()->SetEnabled(false);
    const float usualSize = std::exchange(camera->orthographicSize, CLOSE_UP_SIZE);
    while (!_hasLanded) {
        const Vec2 basket = _balloon->Object()->Position() + BASKET_FROM_BALLOON;
        // The target is held inside the boundary, narrowed by the size of the camera's collider,
        // so that the view does not slip past the garden's edge.
        camera->Object()->SetPosition(
            DCommon::GetPositionInBoundary(_boundray, basket, -_cameraCol->size.x, -_cameraCol->size.y));
        co_await NextFrame();
    }
    // Neither tween is awaited, and x is left as it is: the camera drifts back while BallonDown
    // already deals with the cat.
    Tween::LocalMoveY(camera->Object(), 0, BEAT);
    Tween::OrthoSize(camera, usualSize, BEAT);
}

void ContentSelectTutorialOutSide::HoldCat() {
    const auto brain = _cat->CatModelPlayController()->CatSpineController();
    brain->AgentStandPosition();
    brain->SetAgentActive(false);
    brain->Stop = true;
    DCommon::ChangeAnimation(_cat->Skeleton(), 0, "idle", true);
}

// Calling a friend

Task ContentSelectTutorialOutSide::UIShow() {
    const auto ui = UIManager::Instance();
    ui->AllFade(0.5f, BEAT);
    for (const auto& group : {ui->UICanvasGroup(), ui->WorldCanvasGroup()}) {
        // AllFade has just sent everything towards one half; its tween on these two groups has to
        // go, or it would pull against the fade to 1.
        Tween::Kill(group);
        Tween::Fade(group, 1, BEAT);
    }
    // Everything off first and then one group on; the other way round the cat button would be
    // locked too.
    ui->SetInteractionCanvasGroupAll(false);
    ui->SetInteractionCanvasGroup(ui->UICanvasGroup(), true);
    ui->AbsoluteUI->CatBtnFocus();
    co_await Seconds(BEAT);
}

Task ContentSelectTutorialOutSide::CatCallGuide() {
    Extension::Play("narr_kitten_23");
    const auto wish = ShowMissedFriend();
    co_await Seconds(BEAT);
    PointAt(UIManager::Instance()->AbsoluteUI->CatBtnTrasnform());
    co_await Until([] { return static_cast<bool>(OpenList()); });
    const auto list = OpenList();
    co_await GuideThroughList(list);

    const auto cats = CatManager::Instance();
    cats->CatStop(CAT_TYPE::none, true);
    cats->CatColiisionOn(false);
    list->SetAllBlock(true);
    wish->Close("");
    _handStays.Dispose();
    _hand->SetActive(false);
    // Replaces the suggestion with the cat that the list says was called; FriendFloatsDown and
    // GiveTheGardenBack work on that one.
    _friendCat = cats->GetCatModel(list->LastCallCat);
    co_await FriendFloatsDown();
}

Ref<CatBalloonUI> ContentSelectTutorialOutSide::ShowMissedFriend() {
    const auto wish = UIManager::Instance()->CreateCatBalloonUI(false);
    const std::string portrait = fmt::format("cat_{}", _friendCat->Type());
    wish->SetSprite(DResourceControl::GetAtlas("contentselectAtlas").GetSprite(portrait), FRIEND_ICON_SCALE);
    wish->FollowTarget(_cat->CatObject->BalloonPivot);
    // The handlers are added in the callback of Show, so a press does not change the scale while
    // the balloon is still opening.
    wish->Show("", {this, [this, wish] {
                        wish->DongDong();
                        wish->onPress.Add(this, [wish] { DCommon::SetScale(wish->Object(), 1.2f, 0.3f); });
                        wish->onRelease.Add(this, [wish] { DCommon::SetScale(wish->Object(), 1, 0.3f); });
                    }});
    return wish;
}

Task ContentSelectTutorialOutSide::GuideThroughList(Ref<CatListPopupUI> list) {
    // At once: a list that closed without a choice would leave nobody to call.
    list->NoCall = true;
    list->SetTargetBlock(_cat->Type(), false);
    list->SetEggBlock(false);
    list->CloseBtnGO()->SetActive(false);

    const auto ui = UIManager::Instance();
    _hand->SetActive(false);
    // Deaf for ten frames, so that the touch that opened the list does not also choose from it.
    ui->SetInteractionCanvasGroup(ui->UICanvasGroup(), false);
    co_await Frames(LIST_DEAF_FRAMES);
    ui->SetInteractionCanvasGroup(ui->UICanvasGroup(), true);
    co_await Seconds(BEAT);

    // A list that is not ready yet gets no pointing hand, but the wait for the choice goes on all
    // the same.
    if (list->IsReady()) PointAt(list->GetCatListPopupUIItem(_friendCat->Type())->Object());
    co_await Until([] { return !OpenList(); });
}

Task ContentSelectTutorialOutSide::FriendFloatsDown() {
    const auto controller = _friendCat->CatModelPlayController();
    const auto skeleton = _friendCat->Skeleton();
    _friendCat->Object()->SetActive(true);
    // The cat itself is put at its final place from the start, one unit along x from the
    // passenger; only the skeleton is raised by 1.2 and sinks, so the place on the floor does not
    // depend on the fall.
    controller->SetAgnetPosition(_cat->Object()->Position() + FRIEND_BESIDE_CAT);
    controller->SetStatus(CAT_STATUS::idle);
    skeleton->Object()->SetLocalPosition(FRIEND_FLOATS_FROM);
    skeleton->SetAnimation(0, "float", false);
    PlayEffect("character/14_mini_spread_spin", skeleton->Object()->Position());
    co_await Seconds(BEAT / 2);

    Tween::LocalMoveX(Camera::Main()->Object(), GARDEN_VIEW_X, 1);
    CatManager::Instance()->CatFadeShow(_friendCat->Type(), BEAT / 2);
    Tween::LocalMoveY(skeleton->Object(), CatModel::STANDING_HEIGHT, BEAT).OnComplete(this, [this] {
        PlayEffect("character/07_mini_spread_burst", Object()->Position(), "contents_cat_land");
    });
    // The agent comes on only once the landing motion has ended, so the cat does not walk off
    // while it is still coming down.
    skeleton->SetAnimation(0, "land", false).OnComplete({this, [controller] {
                                                             controller->SetAgentActive(true);
                                                             controller->SetStatus(CAT_STATUS::joy);
                                                         }});
    // Queued behind land and looping; its first completed round sets the flag that ends the wait
    // below.
    skeleton->AddAnimation(0, "joy", true).OnComplete({this, [this] { _friendHasCheered = true; }});
    co_await Until([this] { return _friendHasCheered; });
}

void ContentSelectTutorialOutSide::PointAt(Ref<SceneObject> target) {
    _handStays = DCommon::StayOn(_hand, target);
    _hand->SetActive(true);
}

}  // namespace Tuvani::Velvetpaw
