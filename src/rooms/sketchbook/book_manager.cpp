/*
 * Runs the book as a whole: which two leaves lie open, when the arrows show, and the popup over
 * one photo. The leaves report through events: a turn begins in OnPageClicked and ends in
 * OnPageComplete, and a tapped photo goes to OnImageClicked, which lifts a copy of it and leads by
 * way of ShowPopUp and HidePopUp to FinishPopUp. Touch is shut off at the start of each such path
 * and opened again at its end, so a new path must reach one of those ends. While SaveNewImage is
 * set, the popup closes by itself.
 */
#include "rooms/sketchbook/book_manager.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "foundation/common/tween_presets.h"
#include "rooms/photos/photo_game_data.h"
#include "rooms/photos/photo_store.h"

namespace Tuvani::Velvetpaw {
namespace {

using Core::GameData::SaveNewImage;

constexpr int PHOTOS_A_SPREAD = 4;
constexpr int LAST_SPREAD = 4;
constexpr int TURNING_ORDER = 15;
constexpr float REST_SECONDS = 0.5f;

constexpr float ARROW_TRAVEL = 2;
constexpr float ARROW_SECONDS = 0.5f;

constexpr float LIFT_PEAK_SCALE = 1.82f;
constexpr float LIFTED_SCALE = 1.72f;
constexpr float DELETED_SCALE = 0.3f;
constexpr float RETURN_SECONDS = 0.3f;
constexpr float NEW_PHOTO_SECONDS = 2;
constexpr float BACKDROP_ALPHA = 0.6f;
constexpr float BUTTON_PEAK_SCALE = 1.1f;
constexpr float BUTTON_PRESSED_SCALE = 0.8f;
// The popup moves in long and short beats.
constexpr float LONG_BEAT = 0.2f;
constexpr float SHORT_BEAT = 0.1f;

void EnableTouch(Ref<SceneObject> button, bool enable) { button->GetComponent<Collider>()->SetEnabled(enable); }

Sequence Pop(Ref<SceneObject> button, float swellSeconds, float to, float seconds) {
    return Sequence::Create(button)
        .Append(Tween::Scale(button, BUTTON_PEAK_SCALE, swellSeconds))
        .Append(Tween::Scale(button, to, seconds));
}

}  // namespace

REGISTER_COMPONENT(BookManager);

Vec2 BookManager::Finger() { return Camera::Main()->ScreenToWorldPoint(Input::MousePosition()); }

void BookManager::Describe(Fields& fields) {
    fields("btnBack", btnBack)("objPages", objPages)("objButtons", objButtons)("objCopyImage", objCopyImage);
    fields("objPopUpBack", objPopUpBack)("objPopUpClose", objPopUpClose)("objPopUpTrash", objPopUpTrash);
    fields("colliderPageDragAreas", colliderPageDragAreas);
}

void BookManager::Awake() {
    for (const auto& button : objButtons) {
        // The order in objButtons must match BtnRight and BtnLeft, and the buttons must stand in
        // their hidden places now, since this x is where SlideArrow sends them to hide.
        _arrows.push_back({button, button->Position().x});
        EnableTouch(button, false);
    }
}

void BookManager::OnEnable() {
    for (const auto& leaf : objPages) {
        _leafEvents += leaf->onPageClicked.Add(this, &BookManager::OnPageClicked);
        _leafEvents += leaf->onPageCompleted.Add(this, &BookManager::OnPageComplete);
        _leafEvents += leaf->onImageClicked.Add(this, &BookManager::OnImageClicked);
    }
}

void BookManager::Start() {
    SetPageStatus();
    SetPageTouchEnable(true);
    SetButtonStatus();
    if (!SaveNewImage()) return;
    for (const auto& leaf : objPages) {
        if (leaf->Object()->IsActive()) leaf->SendNewImageData();
    }
}

void BookManager::ReLoadPage() {
    // Reset comes first: it refills the leaves and puts them back in the closed book's pose, which
    // SetPageStatus then replaces, and SetPageStatus asks the right leaf whether it has photos
    // now.
    for (const auto& leaf : objPages) leaf->Reset();
    SetPageStatus();
    SetPageTouchEnable(true);
    SetButtonStatus();
}

// Input

void BookManager::Update() {
    if (Input::GetKeyUp(Key::Escape)) {
        // Escape is ignored while a new photo is shown, because that popup closes on its own timer
        // and would otherwise be closed twice.
        if (_isShowPopUp && !SaveNewImage() && !_isAnimating) OnPopUpCloseClicked();
    } else if (!_isDragging && !_isAnimating) {
        if (Input::GetMouseButtonDown() && !_isTouchBlock) OnPress();
        if (Input::GetMouseButtonUp() && _pressedPopUpButton) OnRelease();
    }
}

Ref<SceneObject> BookManager::CheckColliderTouch() const {
    const auto hit = Physics::OverlapPoint(Finger());
    return hit ? hit->Object() : nullptr;
}

void BookManager::OnPress() {
    const Ref<SceneObject> hit = CheckColliderTouch();
    if (!hit) return;
    // A slide that ends while the popup is open makes its arrow touchable again, so the lifted
    // photo is checked here as well.
    if (hit->Name() == "ButtonRight" && !_sprRenderFromBook) {
        Log::Debug("Sound : LeftButton");
        OnRightButtonClicked();
    } else if (hit->Name() == "ButtonLeft" && !_sprRenderFromBook) {
        Log::Debug("Sound : RightButton");
        OnLeftButtonClicked();
    } else if (hit == objPopUpClose || hit == objPopUpTrash) {
        Log::Debug("Sound : {}", hit == objPopUpClose ? "CloseImageButton" : "TrashImageButton");
        _pressedPopUpButton = hit;
        Tween::Scale(hit, BUTTON_PRESSED_SCALE, LONG_BEAT);
    }
}

void BookManager::OnRelease() {
    // Taken out of the field, so one press gives one release. A release beside the button only
    // brings it back to scale 1, and _isAnimating holds off other input meanwhile.
    const Ref<SceneObject> button = std::exchange(_pressedPopUpButton, nullptr);
    _isAnimating = true;
    if (CheckColliderTouch() != button) {
        Tween::Scale(button, 1, LONG_BEAT).OnComplete(this, [this] { _isAnimating = false; });
    } else if (button == objPopUpClose) {
        OnPopUpCloseClicked();
    } else {
        OnPopUpTrashClicked();
    }
}

// The leaves

void BookManager::SetPageStatus() {
    const int photos = Core::Util::GetSketchbookFileSize();
    // Leaf 0 carries photos 0 and 1, and leaf 1 has 2 and 3 on its front, so 4 photos open at (4 -
    // 1) / 4 = 0 and 5 photos at 1. For an empty store -1 / 4 rounds towards zero and gives 0.
    const int leftLeaf = std::clamp((photos - 1) / PHOTOS_A_SPREAD, 0, LAST_SPREAD);
    LoadPageStage(leftLeaf);
    const Ref<PageController> rightLeaf = objPages.at(leftLeaf + 1);
    // With 6 photos leaf 1 shows 4 and 5 on the left, and leaf 2, which starts at photo 6, stays
    // hidden.
    rightLeaf->Object()->SetActive(rightLeaf->HasImage() || leftLeaf == LAST_SPREAD);
}

void BookManager::LoadPageStage(int leftLeaf) {
    for (int i = 0; i < std::ssize(objPages); ++i) {
        objPages[i]->Object()->SetActive(i == leftLeaf || i == leftLeaf + 1);
        objPages[i]->SetPage(i <= leftLeaf ? EPage::Left : EPage::Right);
    }
}

void BookManager::SetPageTouchEnable(bool enable) {
    for (const auto& leaf : objPages) {
        leaf->SetUseTouchDrag(leaf->Object()->IsActive());
        leaf->SetShowPopUp(!enable);
    }
}

void BookManager::SetPageImageEnable(bool enable) {
    for (const auto& leaf : objPages) leaf->SetBookCollider(enable);
}

void BookManager::EnableDragAreas(bool enable) {
    for (const auto& area : colliderPageDragAreas) area->SetEnabled(enable);
}

Ref<PageController> BookManager::ActiveLeafOn(EPage side) const {
    for (const auto& leaf : objPages) {
        if (leaf->Object()->IsActive() && leaf->eCurrentPage == side) return leaf;
    }
    return {};
}

Ref<PageController> BookManager::LeafUnder(int index, EPage side) const {
    // Leaf 2 lies over leaf 3 while on the right and over leaf 1 once on the left. The same rule
    // thus tells what a starting turn bares and what a finished one hides.
    const int under = side == EPage::Right ? index + 1 : index - 1;
    return under >= 0 && under < std::ssize(objPages) ? objPages[under] : nullptr;
}

void BookManager::OnPageClicked(int index, EPage side) {
    _isDragging = true;
    objPages.at(index)->SetPageSortingOrder(TURNING_ORDER);
    if (const auto under = LeafUnder(index, side); under && under->HasImage()) under->Object()->SetActive(true);
    // Until the book is at rest again: it would ignore a second turn or a tapped photo, but the leaves would not.
    SetPageImageEnable(false);
    EnableDragAreas(false);
}

void BookManager::OnPageComplete(int index, EPage side) {
    // Hidden before SetButtonStatus runs: if leaf 2 has landed on leaf 1, both are active on the
    // left, and ActiveLeafOn would return leaf 1, the first it finds.
    if (const auto under = LeafUnder(index, side)) under->Object()->SetActive(false);
    SetPageTouchEnable(true);
    // SetPageTouchEnable(true) has just switched the photos' colliders on through SetShowPopUp, so
    // they are switched off again here until the rest is over.
    SetPageImageEnable(false);
    SetButtonStatus();
    DCommon::DelayCallback(REST_SECONDS, {this, [this] {
                                              SetPageImageEnable(true);
                                              EnableDragAreas(true);
                                              _isTouchBlock = _isDragging = false;
                                          }});
}

// The arrows

void BookManager::SetButtonStatus() {
    const auto left = ActiveLeafOn(EPage::Left);
    const auto right = ActiveLeafOn(EPage::Right);
    // The arrow at BtnLeft turns the right leaf over to the left, so it depends on that leaf's
    // back; the other one depends on the front of the left leaf.
    StartLeftButtonAnimation(!right || !right->HasImageBack());
    StartRightButtonAnimation(!left || !left->HasImageFront());
}

void BookManager::StartLeftButtonAnimation(bool isHide) { SlideArrow(BtnLeft, isHide, ARROW_TRAVEL, REST_SECONDS); }
void BookManager::StartRightButtonAnimation(bool isHide) { SlideArrow(BtnRight, isHide, -ARROW_TRAVEL, 0); }

void BookManager::SlideArrow(int index, bool isHide, float outwards, float touchDelay) {
    Arrow& arrow = _arrows.at(index);
    if (std::exchange(arrow.isShown, !isHide) == !isHide) return;
    const Ref<SceneObject> button = arrow.object;
    Tween::Kill(button);
    button->SetActive(true);
    EnableTouch(button, false);

    const Sequence slide = Sequence::Create(button).Append(
        Tween::MoveX(button, arrow.hiddenX + (isHide ? 0 : outwards), ARROW_SECONDS).SetEase(Ease::InOutBack));
    if (isHide) {
        slide.AppendCallback(button, [button] { button->SetActive(false); });
    } else {
        slide.AppendInterval(touchDelay).AppendCallback(button, [button] { EnableTouch(button, true); });
    }
}

void BookManager::TurnLeafOn(EPage side) {
    _isTouchBlock = true;
    StartLeftButtonAnimation(true);
    StartRightButtonAnimation(true);
    // The leaf must exist: SetButtonStatus shows an arrow only if there is an active leaf for it
    // to turn. The block set above is lifted by OnPageComplete, half a second after the landing.
    ActiveLeafOn(side)->MovePageAnimation();
}

// The popup

void BookManager::EnableBookTouch(bool enable) {
    EnableDragAreas(enable);
    SetPageTouchEnable(enable);
    for (const Arrow& arrow : _arrows) EnableTouch(arrow.object, enable && arrow.isShown);
}

void BookManager::OnImageClicked(Ref<Sprite> photo) {
    if (_isTouchBlock || _isDragging) return;
    if (!SaveNewImage()) Log::Debug("Sound : ImageClick");
    EnableBookTouch(false);
    _sprRenderFromBook = photo;
    _imgPosition = photo->Object()->Position();
    _imgScale = photo->Object()->LocalScale();
    photo->Object()->SetActive(false);

    const Ref<SceneObject> copy = objCopyImage->Object();
    objCopyImage->picture = photo->picture;
    copy->SetActive(true);
    copy->SetPosition(_imgPosition);
    copy->SetLocalScale(_imgScale);
    Sequence::Create(this)
        .Append(Tween::Scale(copy, LIFT_PEAK_SCALE, LONG_BEAT))
        .Join(Tween::Move(copy, {0, 0}, LONG_BEAT))
        .AppendInterval(SHORT_BEAT)
        .AppendCallback({this, &BookManager::ShowPopUp})
        .Append(Tween::Scale(copy, LIFTED_SCALE, SHORT_BEAT));
}

void BookManager::ShowPopUp() {
    btnBack->SetActive(false);
    _isShowPopUp = true;
    objPopUpBack->Object()->SetActive(true);
    Tween::Fade(objPopUpBack, BACKDROP_ALPHA, SHORT_BEAT);
    if (SaveNewImage()) return DCommon::DelayCallback(NEW_PHOTO_SECONDS, {this, &BookManager::OnPopUpCloseClicked});

    for (const auto& button : {objPopUpClose, objPopUpTrash}) {
        button->SetActive(true);
        Pop(button, LONG_BEAT, 1, SHORT_BEAT);
    }
}

void BookManager::HidePopUp(bool isClose, Action then) {
    _isAnimating = true;
    // Escape can close the popup with a finger still on a button; its release must then do
    // nothing.
    _pressedPopUpButton = nullptr;
    Tween::Fade(objPopUpBack, 0, SHORT_BEAT);
    const Action hidden{this, [this, isClose, then] {
                            if (isClose) Log::Debug("Sound : ClosedImage");
                            for (const auto& part : {objPopUpBack->Object(), objPopUpClose, objPopUpTrash})
                                part->SetActive(false);
                            then();
                            _isShowPopUp = false;
                            btnBack->SetActive(true);
                        }};
    if (SaveNewImage()) return hidden();
    Pop(objPopUpClose, SHORT_BEAT, 0, LONG_BEAT);
    Pop(objPopUpTrash, SHORT_BEAT, 0, LONG_BEAT).OnComplete(hidden);
}

void BookManager::OnPopUpCloseClicked() {
    HidePopUp(true, {this, [this] {
                         Tween::Scale(objCopyImage->Object(), _imgScale, RETURN_SECONDS);
                         Tween::Move(objCopyImage->Object(), _imgPosition, RETURN_SECONDS).OnComplete(this, [this] {
                             // Cleared only now, because ShowPopUp and HidePopUp both choose their
                             // course by it.
                             SaveNewImage() = false;
                             FinishPopUp();
                         });
                     }});
}

void BookManager::OnPopUpTrashClicked() { HidePopUp(false, {this, &BookManager::DeleteLiftedPhoto}); }

void BookManager::DeleteLiftedPhoto() {
    constexpr int ONE_ON_ITS_BACK = 3;
    const Ref<PageController> left = ActiveLeafOn(EPage::Left);
    // Read before Reset, which changes side and count. Three photos mean that one lies on the
    // back: with 5 photos leaf 1 holds 2, 3 and 4, and with one photo fewer its back is empty, so
    // the book reopens at leaf 0 with the 4 that remain. Leaf 0 holds two at most, so the result
    // is not negative.
    const int reopenAt = left->pageIndex - (left->GetSpriteCount() == ONE_ON_ITS_BACK ? 1 : 0);
    Core::Util::DeleteImageFile(_sprRenderFromBook->picture.Name());

    for (const auto& leaf : objPages) leaf->Reset();
    LoadPageStage(reopenAt);
    SetButtonStatus();
    Tween::Scale(objCopyImage->Object(), DELETED_SCALE, LONG_BEAT).OnComplete(this, [this] { FinishPopUp(); });
}

void BookManager::FinishPopUp() {
    EnableBookTouch(true);
    // After a deletion the slot may hold the photo that moved up into it, so it is shown in both
    // cases, and before the copy goes, so that no gap is seen.
    std::exchange(_sprRenderFromBook, nullptr)->Object()->SetActive(true);
    objCopyImage->picture = {};
    objCopyImage->Object()->SetActive(false);
    _isAnimating = false;
}

}  // namespace Tuvani::Velvetpaw
