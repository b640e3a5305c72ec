/*
 * Runs the baby stage as a chain of balloons and animations on the cat's skeleton. ShowBallon
 * chooses the next step from the stored milk count: no milk leads to the bottle balloon and
 * EatMilk, which comes back to ShowBallon; milk leads to the balloon for growing, then
 * StartGrowing and Grow. One member holds the open balloon, and Ask fills it while CloseBalloon
 * empties it. The first cat, the door cat and strawberry get extra sounds, speech or locks on the
 * way.
 */
#include "world/cats/cat_baby_model.h"

#include "data/game_data.h"
#include "data/user_control.h"
#include "engine/navigation/nav_surface.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/effects/d_resource_control.h"
#include "hud/absolute_ui.h"
#include "hud/cat_balloon_ui.h"
#include "hud/ui_manager.h"
#include "services/sound/extension.h"
#include "world/cats/cat_balloon.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/house/content_select_inside.h"
#include "world/touch/content_select_touch_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float SECONDS_TO_FIRST_WISH = 3;
constexpr Vec2 GROWTH_EFFECT_OFFSET{0, 0.35f};

void LetGuideTalk() {
    const Ref<CatModel> guide = CatManager::Instance()->GetCatModel(CAT_TYPE::pompitto);
    // The guide need not be among the cats; then nobody talks and the rest goes on.
    if (!guide) return;
    guide->Skeleton()->SetAnimation(0, "talk", false);
    guide->Skeleton()->AddAnimation(0, "fly", true);
}

void SetHudInteraction(bool active) {
    UIManager::Instance()->SetInteractionCanvasGroup(UIManager::Instance()->UICanvasGroup(), active);
}

}  // namespace

REGISTER_COMPONENT(CatBabyModel);

bool CatBabyModel::IsFirstCat() const { return _catModel->dbCatData->id == 0; }

bool CatBabyModel::IsDoorCat() const { return _catModel->Type() == GameData::Instance()->DoorCat(); }

void CatBabyModel::Init(Ref<CatModel> catModel) {
    _catModel = catModel;
    const auto skeleton = _catModel->Skeleton();
    DCommon::SetSkin(skeleton, ToString(GetColorType(_catModel->Type())));

    // A baby that has had milk before simply stands there. One without milk is greeted with a
    // single joy animation first, and strawberry's greeting is also spoken.
    if (_catModel->catData->milkCount != 0) {
        skeleton->SetAnimation(0, "idle", true);
    } else {
        skeleton->SetAnimation(0, "joy", false);
        skeleton->AddAnimation(0, "idle", true);
        if (_catModel->Type() == CAT_TYPE::strawberry) {
            LetGuideTalk();
            Extension::Play("narr_kitten_10");
        }
    }
    DCommon::DelayCallback(SECONDS_TO_FIRST_WISH, {this, &CatBabyModel::ShowBallon});
}

void CatBabyModel::ShowBallon() {
    // The count comes from the stored data, so a baby that had its milk in an earlier session goes
    // straight on to the wish to grow.
    if (_catModel->catData->milkCount <= 0) {
        AskForBottle();
    } else if (_catModel->Type() == CAT_TYPE::strawberry) {
        Run(ExplainGrowing());
    } else {
        OnBalloon();
    }
}

void CatBabyModel::Ask(const std::string& picture, Action onTapped) {
    _balloon = UIManager::Instance()->CreateCatBalloonUI();
    _balloon->SetSprite(DResourceControl::GetAtlas("contentselectAtlas").GetSprite(picture));
    _balloon->FollowTarget(_catModel->CatObject->BalloonPivot);
    OfferBalloon(_balloon, onTapped);
}

// Needs an open balloon. The member is emptied before the balloon closes, so it never points to
// one that is on its way out.
void CatBabyModel::CloseBalloon() { std::exchange(_balloon, {})->Close(IsFirstCat() ? "contents_need_disappear" : ""); }

void CatBabyModel::AskForBottle() {
    if (IsFirstCat()) {
        Extension::Play("contents_need_appear");
        Extension::Play("narr_kitten_11");
        LetGuideTalk();
    }
    Ask("talk_want_bottle", {this, [this] {
                                 CloseBalloon();
                                 EatMilk();
                             }});
}

void CatBabyModel::EatMilk() {
    // The milk is noted before the animations start, because ShowBallon looks at the count again
    // when they are over.
    UserControl::UserData().userCatData.CatMilkCount(_catModel->Type());
    Extension::Play3D("contents_kitten_milk", Object()->Position());

    const auto skeleton = _catModel->Skeleton();
    // Five animations queue on one track: milk, sleep, joy, look, idle. The entries for milk and
    // sleep are kept because the snoring effect hangs on them; the start of idle brings up the
    // next balloon.
    const TrackEntry milk = skeleton->SetAnimation(0, "milk", false);
    const TrackEntry sleep = skeleton->AddAnimation(0, "sleep", false);
    skeleton->AddAnimation(0, "joy", false);
    skeleton->AddAnimation(0, "look", false);
    skeleton->AddAnimation(0, "idle", true).OnStart({this, &CatBabyModel::ShowBallon});

    // The end of the milk is the start of the sleep, so the effect appears then and goes when the
    // sleep completes. The second handler is added inside the first because it needs the effect,
    // which does not exist earlier.
    milk.OnComplete({this, [skeleton, sleep] {
                         const auto snores = PlayEffect("character/09_mini_fly_up", skeleton->Object()->Position());
                         sleep.OnComplete({snores, [snores] { Destroy(snores); }});
                     }});
}

Task CatBabyModel::ExplainGrowing() {
    Extension::Play("contents_need_appear");
    LetGuideTalk();
    // The balloon waits for the end of the speech, so the child cannot start the growing in the
    // middle of the explanation.
    co_await Extension::PlayAndWait("narr_kitten_12");
    _catModel->SetInteraction(true);
    OnBalloon();
}

void CatBabyModel::OnBalloon() {
    Ask("talk_want_growup", {this, &CatBabyModel::StartGrowing});
    // Other cats need no lock. For the door cat, the HUD is blocked from press to release, while
    // OfferBalloon's own listeners handle the swelling.
    if (!IsDoorCat()) return;

    // No popup may open over the door's scene. A finger that slides off has started nothing.
    _balloon->onPress.Add(this, [] { SetHudInteraction(false); });
    _balloon->onRelease.Add(this, [] { SetHudInteraction(true); });
}

void CatBabyModel::StartGrowing() {
    if (IsDoorCat()) {
        // From here the door cat's scene owns the screen: the world canvas takes no input and the
        // inside view is told that the door event is running.
        UIManager::Instance()->SetInteractionCanvasGroup(UIManager::Instance()->WorldCanvasGroup(), false);
        ContentSelectInside::Current()->IsDoorEvent = true;
    }
    // Must come before CloseBalloon, which empties the member. A disabled balloon cannot be tapped
    // again while it closes.
    _balloon->SetEnabled(false);
    CloseBalloon();
    // The obstacle goes now, a whole animation before Grow rebuilds the navigation mesh, so that
    // the rebuilt floor is open where the baby sat.
    Destroy(Object()->GetComponentInChildren<NavObstacle>()->Object());

    Extension::Play("contents_kitten_joy");
    _catModel->Skeleton()->SetAnimation(0, "joy", false).OnComplete({this, &CatBabyModel::Grow});
}

void CatBabyModel::Grow() {
    Extension::Play("contents_kitten_grow");
    // The new level is stored before Refresh at the end, so the model is refreshed with the grown
    // cat's data.
    UserControl::UserData().userCatData.CatLevelUp(_catModel->Type());
    if (IsFirstCat()) {
        UIManager::Instance()->AbsoluteUI->OpenJelly();
        UIManager::Instance()->AbsoluteUI->OpenCoinBox();
    }
    PlayEffect("character/04_mini_spread_burst", _catModel->Skeleton()->Object()->Position() + GROWTH_EFFECT_OFFSET);
    ContentSelectTouchManager::Instance()->NavMeshRebuild();
    _catModel->Refresh();
}

}  // namespace Tuvani::Velvetpaw
