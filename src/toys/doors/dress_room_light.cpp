/*
 * Stages a short scene around one returning cat. Play picks the cat and starts CoPlay, which
 * darkens the view, blocks the screen, gathers the grown friends, holds everyone, lets them
 * perform for a timed stretch and then hands them back. The steps share _cat and _cats, so
 * FindFriendCat has to run before the first HoldCats, and the list must stay the same until the
 * second one frees those same cats. End undoes what the opening steps changed: the block, the
 * volume and the alerts.
 */
#include "toys/doors/dress_room_light.h"

#include "data/user_control.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/common/numbers.h"
#include "foundation/common/skeletons.h"
#include "hud/ui_manager.h"
#include "services/sound/sound_manager.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/cats/cat_model_collision.h"
#include "world/cats/cat_model_play_controller.h"
#include "world/content_select_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float DESIGN_CAMERA_SIZE = 3.6f;
constexpr float FADE_SECONDS = 0.25f;
constexpr int DRESS_ROOM_TOY_ID = 2;

void SetCatsAlert(bool alert) {
    CatManager::Instance()->AutoShowCatBalloon(alert);
    CatManager::Instance()->CatColiisionOn(alert);
}

void OfferDailyGift() {
    UserData& player = UserControl::UserData();
    // All three must hold. They are tested from left to right, so ConfirmDay is asked only once
    // the cat and the toy are confirmed.
    if (!player.userCatData.Confirm(CAT_TYPE::orange) || !player.ContentSelectData.ConfirmToyItem(DRESS_ROOM_TOY_ID) ||
        !player.AttendancyData.ConfirmDay())
        return;
    player.AttendancyData.ADDItem();
    UIManager::Instance()->ShowAttendancyPopupUI_Init();
}

}  // namespace

REGISTER_COMPONENT(DressRoomLight);

void DressRoomLight::Describe(Fields& fields) { fields("back", _back)("lightSK", _lightSK)("pivots", _pivots); }

void DressRoomLight::Play() {
    _cat = CatManager::Instance()->GetCatModel(ContentSelectManager::Instance()->SceneChangeData.CatType);
    // Leaves before anything is dimmed or blocked, so there is nothing to undo when no cat of that
    // type is found.
    if (!_cat) return;
    Object()->SetActive(true);
    Run(CoPlay());
}

Task DressRoomLight::CoPlay() {
    DimTheRoom();
    UIManager::Instance()->CreateBlock(true);
    SetCatsAlert(false);
    FindFriendCat();
    HoldCats(true);
    co_await EndOfFrame();

    // Starts the looping "joy" whose length sets the wait below: a clip of 1.5 seconds keeps the
    // party going for 3.
    StartParty();
    // By the clock, so that the lights come back even if something else takes over the cat's animation.
    co_await Seconds(2 * _cat->Skeleton()->AnimationDuration("joy"));

    HoldCats(false);
    co_await Frames(3);
    for (const auto& cat : Everyone()) cat->CatModelPlayController()->SetRandomMove();
    // Not awaited, because it runs alongside the equally long fade of _back, which holds back End.
    Tween::Fade(_lightSK, 0, FADE_SECONDS);
    co_await Tween::Fade(_back, 0, FADE_SECONDS);
    End();
}

void DressRoomLight::DimTheRoom() {
    SoundManager::Instance()->ChangeVolume(0, 1, 1, 1);
    const auto camera = Camera::Main();
    // The scale follows the zoom: an orthographic size of 3.6 gives 1, and 5.4 gives 5.4 / 3.6 =
    // 1.5.
    _back->Object()->SetLocalScale({camera->orthographicSize / DESIGN_CAMERA_SIZE, 1});
    _back->Object()->SetPosition(camera->Object()->Position());
    _back->color.a = 1;
    _lightSK->SetAlpha(1);
}

void DressRoomLight::FindFriendCat() {
    // A copy, so the filtering and shuffling below leave the manager's own list as it is.
    _cats = CatManager::Instance()->CatModels;
    std::erase_if(_cats, [this](const auto& cat) { return cat == _cat || !cat->IsGrown(); });
    DCommon::ShuffleList(_cats);
}

std::vector<Ref<CatModel>> DressRoomLight::Everyone() const {
    auto everyone = _cats;
    everyone.push_back(_cat);
    return everyone;
}

void DressRoomLight::HoldCats(bool hold) {
    for (const auto& cat : Everyone()) {
        const auto controller = cat->CatModelPlayController();
        controller->SpineControllerActive(hold);
        cat->CatModelCollision()->BlockFriendCollision = hold;
        if (hold) {
            cat->CatModelCollision()->ReleaseFriendCat();
        } else {
            controller->SetStatus(CAT_STATUS::none);
            controller->SetAgentActive(true);
        }
    }
}

void DressRoomLight::StartParty() {
    Extension::Play("contents_2_cat_party");
    Extension::Play(fmt::format("contents_{}_party", GetStringCatSoundkey(_cat->Type())));
    const Vec2 stage = _cat->Object()->Position();
    for (size_t i = 0; i < _cats.size(); ++i) {
        // Pivots are dealt out by index in the shuffled order. With 3 pivots and 5 friends, the
        // first three take a pivot and the other two stay where they are.
        const Vec2 place = (i < _pivots.size() ? _pivots[i] : _cats[i]->Object())->Position();
        _cats[i]->CatModelPlayController()->SetAgnetPosition(place);
        _cats[i]->Skeleton()->SetAnimation(0, "look", true);
        // Friends to the left of the stage are flipped, those to the right or level with it are
        // not.
        _cats[i]->Skeleton()->SetFlipX(place.x < stage.x);
    }
    _cat->CatModelPlayController()->SetAgnetPosition(stage);
    _cat->Skeleton()->SetAnimation(0, "joy", true);
}

void DressRoomLight::End() {
    UIManager::Instance()->CloseBlock();
    SoundManager::Instance()->ChangeVolume(1, 1, 1, 1);
    SetCatsAlert(true);
    OfferDailyGift();
    Object()->SetActive(false);
}

}  // namespace Tuvani::Velvetpaw
