/*
 * Turns one pooled object into any cat or sticker, and handles its dragging, landing and posing.
 * Init clears the former role, sets skeleton, scale and box for the new one, and then listens to
 * the input. The object itself carries place and scale, while its skeleton child carries the lift
 * and the facing. For the photo, OnPose starts a cycle in which PlayPose and OnPoseEnd call each
 * other by way of the animation's completion.
 */
#include "rooms/studio/studio_item.h"

#include <array>

#include "data/cat_clothes.h"
#include "engine/physics/collider.h"
#include "foundation/common/d_common.h"
#include "foundation/input/input_manager.h"
#include "foundation/resolution/resolution_manager.h"
#include "rooms/studio/studio_content.h"
#include "services/sound/extension.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float CAT_SCALE = 0.55f;
constexpr float GUIDE_SCALE = 0.63f;
constexpr float STICKER_SCALE = 0.8f;
// Cats share this fixed box, which reaches from 1 below the object's origin to 2.8 above it.
// Stickers are measured instead.
constexpr Vec2 CAT_BOX_OFFSET{0, 0.9f};
constexpr Vec2 CAT_BOX_SIZE{2.5f, 3.8f};
/// The top right corner of where things appear, in half screens from the middle.
constexpr Vec2 FURTHEST_SPOT{0.1f, 0.7f};

constexpr float HELD_SCALE = 1.1f;
constexpr float HELD_CAT_HEIGHT = 1;
constexpr float LIFT_SECONDS = 0.25f;
// Smaller steps between two drags keep the facing, so a trembling finger doesn't make the item
// flicker.
constexpr float TURNING_STEP = 0.03f;

constexpr int CAT_POSES = 5;
constexpr int PLAYS_OF_A_POSE = 4;
/// One for each of the guide's poses.
constexpr std::array GUIDE_LINES{"studio_pompitto_photo_02", "studio_pompitto_photo_03", "studio_pompitto_photo_01"};
/// The guide never picks the last.
constexpr std::array LANDINGS{"idle", "joy", "meow"};

// One counter serves all items. Each catch takes the next number, so the item caught last is drawn
// in front.
struct SortingOrder {
    int next = 0;
};

float PointerX() { return InputManager::Instance()->GetInputWorldPosition().x; }

}  // namespace

REGISTER_COMPONENT(StudioItem);

void StudioItem::Describe(Fields& fields) {
    fields("skeletonAnimation", _skeletonAnimation)("userInput", _userInput)("studioContent", _studioContent);
    fields("box", _box)("boundary", _boundary);
}

void StudioItem::Init(StudioType type, int entry) {
    // A recycled item may still have listeners and tweens. Without this, one press could be
    // handled twice.
    Release();
    studioType = type;
    index = entry;
    Object()->SetName(fmt::format("{}_{}", type, index));
    // Has to follow the two assignments above, which it reads, and to precede the scaling, which
    // needs its _targetScale.
    IsCat() ? BecomeCat() : BecomeSticker();
    Object()->SetLocalScale(_targetScale);
    // Undoes the lift and the turn that an earlier use may have left.
    _skeletonAnimation->Object()->SetLocalY(0);
    _skeletonAnimation->SetFlipX(false);
    OnCatch();

    _userInput->onPress.Add(this, [this] { OnPress(); });
    _userInput->onDrag.Add(this, [this] { OnDrag(); });
    _userInput->onRelease.Add(this, [this] { OnRelease(); });
    // The place is fitted to the box, whose size is known only once the item has become a cat or a
    // sticker.
    MoveToRandomSpot();
}

void StudioItem::Release() {
    DCommon::AllRelease(_userInput);
    Tween::Kill(Object());
    Tween::Kill(_skeletonAnimation->Object());
}

void StudioItem::BecomeCat() {
    // Set before the IsGuide calls below, which depend on it. An index beyond the list throws.
    _catType = _studioContent->userCatDataList.at(index);
    _skeletonAnimation->SetData(IsGuide() ? "Spine/pompitto_SkeletonData" : "Spine/cat_SkeletonData");
    DCommon::SetSkin(_skeletonAnimation, ToString(_catType));
    Define::SetCatSlotRefresh(_skeletonAnimation, _catType);
    _skeletonAnimation->SetAnimation(0, "idle", true);
    _targetScale = IsGuide() ? GUIDE_SCALE : CAT_SCALE;
    _box->offset = CAT_BOX_OFFSET;
    _box->size = CAT_BOX_SIZE;
}

void StudioItem::BecomeSticker() {
    // Keeps an item that used to be the guide from still counting as one.
    _catType = CAT_TYPE::none;
    _skeletonAnimation->SetData(StudioDB::StickerSkeleton(studioType, index));
    _skeletonAnimation->SetAnimation(0, "move", true);
    _targetScale = STICKER_SCALE;
    _box->offset = {};
    _box->size = _skeletonAnimation->LocalBounds().Size();
}

// For a half screen of (8, 5), x falls between -8 and 0.8 and y between -5 and 3.5, before the box
// is fitted into the boundary.
void StudioItem::MoveToRandomSpot() {
    const Vec2 half = ResolutionManager::Instance()->GameRealSize();
    const float x = Random::Range(-half.x, half.x * FURTHEST_SPOT.x);
    const float y = Random::Range(-half.y, half.y * FURTHEST_SPOT.y);
    Object()->SetPosition(DCommon::GetBoxBoundaryMovePosition(_box, _boundary, {x, y}));
}

void StudioItem::OnCatch() {
    _skeletonAnimation->sortingOrder = PerRun<SortingOrder>().next++;
    InputManager::Instance()->SortByZOrder();
}

void StudioItem::SetInteraction(bool interactable) { _userInput->SetInteractable(interactable); }

// The resting scale is the base for the growth, so quick repeated presses don't add up: the guide
// always aims at 0.63 * 1.1 = 0.693. Only the skeleton is lifted, and the object stays with the
// finger.
void StudioItem::OnPress() {
    Tween::Kill(Object());
    Tween::Scale(Object(), _targetScale * HELD_SCALE, LIFT_SECONDS);
    OnCatch();
    _pointerX = PointerX();
    _userInput->RefreshColliderData();
    if (IsCat()) {
        Extension::Play(IsGuide() ? "studio_pompitto_hold" : "studio_cat_select");
        Tween::LocalMoveY(_skeletonAnimation->Object(), HELD_CAT_HEIGHT, LIFT_SECONDS);
    } else {
        Extension::Play("studio_sticker_selct");
    }
    _skeletonAnimation->SetAnimation(0, IsCat() ? "float" : "move", true);
}

void StudioItem::OnDrag() {
    _userInput->RefreshColliderData();
    // The exchange stores the new x and returns the old one. From 1.00 to 1.05 the item turns, and
    // from 1.00 to 1.02 it doesn't. The comparison is with the last drag, not with the press, so a
    // slow drag may never turn it.
    const float before = std::exchange(_pointerX, PointerX());
    if (std::abs(_pointerX - before) > TURNING_STEP) _skeletonAnimation->SetFlipX(_pointerX > before);
}

void StudioItem::OnRelease() {
    Tween::Scale(Object(), _targetScale, LIFT_SECONDS).SetEase(Ease::InBack);
    Extension::Play(IsCat() ? "studio_cat_land" : "studio_sticker_stick");
    if (IsCat()) Land();
}

void StudioItem::Land() {
    Tween::LocalMoveY(_skeletonAnimation->Object(), 0, LIFT_SECONDS);
    // The upper end is excluded, and IsGuide counts as 1: the guide draws from 0 and 1, the other
    // cats from 0 to 2.
    const std::string_view landing = LANDINGS[Random::Range(0, static_cast<int>(LANDINGS.size()) - IsGuide())];
    if (IsGuide() && landing == "joy") Extension::Play("studio_pompitto_joy");
    _skeletonAnimation->SetAnimation(0, landing, false);
    // Queued behind the landing, which plays once, so the cat settles into idling.
    _skeletonAnimation->AddAnimation(0, "idle", true);
}

void StudioItem::OnPose() {
    const int count = IsGuide() ? static_cast<int>(GUIDE_LINES.size()) : CAT_POSES;
    // The guide has three poses, one for each line, and the other cats have five. The order is
    // drawn once here and then repeats.
    _poses = DCommon::GetRandomIndexList(count, count);
    _poseCount = 0;
    PlayPose();
}

void StudioItem::PlayPose() {
    const int pose = _poses[_poseCount];
    if (IsGuide() && !_studioContent->IsCaptured) Extension::Play(GUIDE_LINES[pose]);
    const std::string animation = fmt::format("pose_0{}", pose + 1);
    TrackEntry play = _skeletonAnimation->SetAnimation(0, animation, false);
    for (int i = 1; i < PLAYS_OF_A_POSE; ++i) play = _skeletonAnimation->AddAnimation(0, animation, false);
    // By now play is the last of the four queued runs, so the next pose begins after the fourth
    // and not after the first.
    play.OnComplete({this, &StudioItem::OnPoseEnd});
}

// Several cats may finish close together, so the sound is skipped while it is still playing. After
// the capture the poses go on without voices. The count wraps around: with five poses, 4 is
// followed by 0.
void StudioItem::OnPoseEnd() {
    if (!IsGuide() && !_studioContent->IsCaptured && !Extension::IsPlaying("studio_cat_photo")) {
        Extension::Play("studio_cat_photo");
    }
    _poseCount = (_poseCount + 1) % _poses.size();
    PlayPose();
}

}  // namespace Tuvani::Velvetpaw
