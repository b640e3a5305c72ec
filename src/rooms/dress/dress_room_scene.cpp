/*
 * Runs a visit to the dress room from loading to leaving. Load reads the chosen cat, sets up its
 * skeleton, starts an idle cycle that renews itself, and opens the shop panel. The panel reports a
 * changed part through CatSlotRefresh, which redraws the cat and may play a reaction; End finishes
 * the visit with a dance and the way back. Idle, reaction and dance share animation track 0, so
 * the one set last replaces what was playing, and a reaction has to start the idle cycle again
 * itself.
 */
#include "rooms/dress/dress_room_scene.h"

#include "data/cat_clothes.h"
#include "devtools/test_menu/m_test.h"
#include "foundation/common/d_common.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/input/user_input.h"
#include "hud/absolute_ui.h"
#include "hud/ui_manager.h"
#include "rooms/dress/dress_room_ui.h"
#include "services/analytics/firebase_manager.h"
#include "services/sound/extension.h"
#include "world/content_select_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr const char* ANALYTICS_NAME = "closet";
constexpr int IDLES_BETWEEN_GESTURES = 4;
constexpr float MIX_SECONDS = 0.1f;
constexpr float RETURN_SECONDS = 0.5f;
constexpr float DANCE_SECONDS = 4;

}  // namespace

REGISTER_COMPONENT(DressRoomScene);

void DressRoomScene::Describe(Fields& fields) {
    DContentBase::Describe(fields);
    fields("dressRoomUI", _dressRoomUI)("catSkeleton", _catSkeleton)("catInput", _catInput)("worldPivot", _worldPivot);
}

Task DressRoomScene::Load() {
    FirebaseManager::Instance()->SessionStart(ANALYTICS_NAME);
    FirebaseManager::Instance()->ContentsPlaytimeStart(ANALYTICS_NAME);
    // Cleared on entry, so that the flag speaks of this visit alone; the panel sets it when it
    // saves a part.
    CatChanged() = false;
    _screenEffectType = ScreenEffectType::Heart;
    UIManager::Instance()->ShowAbsoluteUI();
    UIManager::Instance()->AbsoluteUI->OnlyCoinBox();

    // Read before SetupCatSkeleton, which picks the skeleton, the skin and the list of reactions
    // by it.
    _catType = ContentSelectManager::Instance()->SceneChangeData.CatType;
    SetupCatSkeleton();
    _dressRoomUI->Init();

    for (const std::string label : {"dance", "twinkle", "tilt", "wink ( 폼피토용 )", "kiss ( 폼피토용 )",
                                    "joy ( 고양이용 )", "meow ( 고양이용 )"}) {
        // The animation name is the label up to its first space: "tilt" has none and stays whole,
        // while the label starting with "wink (" gives "wink".
        MTest::AddButton("드레스룸@" + label,
                         {this, [this, label] { TestSetAnimation(label.substr(0, label.find(' '))); }});
    }
    co_await EndOfFrame();
}

Task DressRoomScene::UnLoad() {
    _dressRoomUI->Release();
    co_await EndOfFrame();
}

void DressRoomScene::OnDestroy() { FirebaseManager::Instance()->ContentsPlaytimeEnd(); }

void DressRoomScene::SetupCatSkeleton() {
    if (IsPompitto()) {
        DCommon::ChangeSkeletonDataAsset(_catSkeleton, "Spine/pompitto_SkeletonData");
        _catSkeleton->SetFlipX(true);
        animationList = {"wink", "twinkle", "kiss", "tilt"};
    } else {
        DCommon::ChangeSkeletonDataAsset(_catSkeleton, "Spine/cat_SkeletonData");
        DCommon::SetSkin(_catSkeleton, ToString(_catType));
        animationList = {"twinkle", "joy", "tilt", "meow"};
    }
    _catSkeleton->SetDefaultMix(MIX_SECONDS);
    CatAnimationIdle();
    SetCatSlotRefresh(_catSkeleton, _catType);

    _catInput->onRelease.Add(this, [this](Ref<UserInput> input) {
        if (DCommon::ContainsHandPosition(input->TouchCollider())) CatReaction({});
    });
}

// Plays idle four times, one set and three queued, then a gesture whose end calls this method
// again. A draw of 70 gives "tilt", one of 30 the greeting. The sound hangs on the gesture's
// start, because the whole queue is built before the first idle has played.
void DressRoomScene::CatAnimationIdle() {
    _catSkeleton->SetAnimation(0, "idle", false);
    for (int i = 1; i < IDLES_BETWEEN_GESTURES; ++i) _catSkeleton->AddAnimation(0, "idle", false);

    const char* greeting = IsPompitto() ? "wink" : "meow";
    const char* gesture = Random::Range(0, 100) > 50 ? "tilt" : greeting;
    _catSkeleton->AddAnimation(0, gesture, false)
        .OnStart({this, [this, gesture] { PlayCatSound(gesture); }})
        .OnComplete({this, &DressRoomScene::CatAnimationIdle});
}

// Setting track 0 drops the queued idles and the gesture that would renew the cycle, hence the
// call to CatAnimationIdle at the end. Input stays off until then, so that tapping the cat cannot
// restart its reaction.
void DressRoomScene::CatReaction(Action oncompleted) {
    const std::string reaction = Random::Pick(animationList);
    PlayCatSound(reaction);
    _catInput->SetEnabled(false);
    _catSkeleton->SetAnimation(0, reaction, false).OnComplete({this, [this, oncompleted] {
                                                                   _catInput->SetEnabled(true);
                                                                   oncompleted();
                                                                   CatAnimationIdle();
                                                               }});
}

void DressRoomScene::CatSlotRefresh(int index) {
    SetCatSlotRefresh(_catSkeleton, _catType);
    // Taking a part off (-1) still redraws the cat, but earns no reaction. Nor does a change made
    // while the cat is still admiring the previous one.
    if (index < 0 || _isCatReaction) return;
    _isCatReaction = true;
    CatReaction({this, [this] { _isCatReaction = false; }});
}

void DressRoomScene::MatchScrollPosition(float duration) { Tween::LocalMoveX(_worldPivot, BESIDE_SHOP_X, duration); }

void DressRoomScene::End() {
    _dressRoomUI->UnSelect();
    Tween::LocalMoveX(_worldPivot, 0, RETURN_SECONDS).OnComplete(this, [this] { Dance(); });
}

void DressRoomScene::Dance() {
    DEffectManager::Instance()->PlayInatantiate("dressroom/08_full_pop", "dress_particle");
    UIManager::Instance()->SetInteractionCanvasGroupAll(false);
    _catInput->SetEnabled(false);
    PlayCatSound("dance");
    _catSkeleton->SetEmptyAnimation(0);
    _catSkeleton->SetAnimation(0, "dance", true);
    // The dance loops and has no end of its own, so this delay is what ends the visit.
    DCommon::DelayCallback(DANCE_SECONDS, {this, &DressRoomScene::OnBackClick});
}

void DressRoomScene::OnBackClick() {
    if (DSceneLoadManager::Instance()->IsSceneLoading()) return;  // it will not leave, so nothing may stop
    UIManager::Instance()->SetInteractionCanvasGroupAll(false);
    _catSkeleton->SetEmptyAnimation(0);
    DContentBase::OnBackClick();
}

void DressRoomScene::TestSetAnimation(const std::string& animationName) {
    DCommon::SetAnimation(_catSkeleton, 0, animationName, false, {this, &DressRoomScene::CatAnimationIdle});
}

// The sound name is built from the kind of cat and the animation: "tilt" gives dress_cat_tilt or
// dress_pompitto_tilt.
void DressRoomScene::PlayCatSound(std::string_view animationName) const {
    Extension::Play(fmt::format("dress_{}_{}", IsPompitto() ? "pompitto" : "cat", animationName));
}

}  // namespace Tuvani::Velvetpaw
