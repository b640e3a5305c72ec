/*
 * Turns one leaf of the book, by the finger or by itself, and shows the photos on it. A drag goes
 * from OnPress through MovingPage to MovingEnd, a button's turn from MovePageAnimation through the
 * same MovingPage; both finish in Land, which settles the side and raises the event for the book
 * manager. The angle in _degrees decides the visible face and, through SetPose, the width. Update
 * takes no input while a turn is ending, the popup is open or the manager blocks touch.
 */
#include "rooms/sketchbook/page_controller.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "foundation/common/tween_presets.h"
#include "rooms/photos/photo_game_data.h"
#include "rooms/photos/photo_store.h"
#include "rooms/sketchbook/book_manager.h"

namespace Tuvani::Velvetpaw {
namespace {

using EPage = PageController::EPage;

constexpr int LAST_LEAF = 5;
/// Leaf i shows the store's photos from entry i up to entry i + 1.
constexpr std::array<int, LAST_LEAF + 2> FIRST_PHOTOS{0, 2, 6, 10, 14, 18, 20};
constexpr int LEFT_PILE_ORDER = 5;

constexpr float UPRIGHT = 90;
constexpr float TURNED = 180;
constexpr float UPRIGHT_NARROWING = 0.6f;
constexpr int FINGER_LIFT_DEGREES = 10;
constexpr float PIXELS_A_UNIT = 100;
constexpr float SETTLE_SECONDS = 0.5f;
constexpr float REST_SECONDS = 0.5f;

/// The finger that a button's turn imitates, in pixels from the spine.
struct Stroke {
    float grip, from, to;
};
// With the grip at 434 the start at 500 gives a negative travel, so the leaf waits a moment; the
// end at -590 gives 1024 / 434 = 2.36, or 212 degrees, which MovingPage cuts to 180.
constexpr Stroke FORWARD_STROKE{434, 500, -590};
constexpr Stroke BACKWARD_STROKE{-434, -540, 500};
constexpr float STROKE_SECONDS = 0.8f;

float DegreesOf(EPage side) { return side == EPage::Left ? TURNED : 0; }
float FingerX() { return BookManager::Finger().x * PIXELS_A_UNIT; }

}  // namespace

REGISTER_COMPONENT(PageController);

void PageController::Describe(Fields& fields) {
    fields("pageIndex", pageIndex)("bookManager", _bookManager)("objFront", objFront)("objBack", objBack);
    fields("objEdges", objEdges)("objImages", objImages);
}

void PageController::Awake() {
    _sortingGroup = GetComponent<SortingGroup>();
    // Read before the first turn, since SetPageSortingOrder overwrites the group's value.
    _defaultSortingOrder = _sortingGroup->sortingOrder;
    Reset();
}

void PageController::Reset() {
    SetBasePageData();
    SetImages();
}

void PageController::SetBasePageData() {
    SetUseTouchDrag(true);
    eCurrentPage = pageIndex == 0 ? EPage::Left : EPage::Right;
    SetPose(DegreesOf(eCurrentPage), 1);
    objBack->SetActive(pageIndex == 0);
    objFront->SetActive(pageIndex == 1);
    for (const auto& image : objImages) image->picture = {};
    for (const auto& edge : objEdges) edge->SetActive(false);
}

void PageController::SetImages() {
    // The end is at least 2, so the store's special 0 does not arise. With 5 photos leaf 1 asks
    // for 2 to 6 and gets three.
    const auto photos = Core::Util::GetSketchbookSprites(FIRST_PHOTOS.at(pageIndex), FIRST_PHOTOS.at(pageIndex + 1));
    _spriteCount = static_cast<int>(photos.size());
    for (int i = 0; i < _spriteCount; ++i) {
        const Ref<Sprite> slot = objImages.at(i);
        slot->picture = photos[i];
        slot->Object()->SetName(photos[i].Name());
        // A slot gets its collider here with its first photo, so SetBookCollider has to expect
        // images without one.
        slot->Object()->GetOrAddComponent<BoxCollider>()->size = slot->LocalBounds().Size();
        objEdges.at(i)->SetActive(true);
    }
}

void PageController::SetPage(EPage ePage) {
    eCurrentPage = ePage;
    SetPose(DegreesOf(ePage), 1);
    objFront->SetActive(ePage == EPage::Right);
    objBack->SetActive(ePage == EPage::Left);
    SetPageSortingOrder();
}

void PageController::SetPageSortingOrder() {
    // On the left a later leaf lies on top: leaf 3 gets 8 and covers leaf 2 with 7.
    SetPageSortingOrder(eCurrentPage == EPage::Right ? _defaultSortingOrder : LEFT_PILE_ORDER + pageIndex);
}

void PageController::SetPageSortingOrder(int order) { _sortingGroup->sortingOrder = order; }

void PageController::SetUseTouchDrag(bool use) { _useTouchDrag = use && pageIndex > 0 && pageIndex < LAST_LEAF; }

void PageController::SetShowPopUp(bool show) {
    SetBookCollider(!show);
    _showPopup = show;
}

void PageController::SetBookCollider(bool enabled) {
    for (const auto& image : objImages) {
        if (const auto collider = image->GetComponent<BoxCollider>()) collider->SetEnabled(enabled);
    }
}

void PageController::SendNewImageData() {
    for (const auto& image : objImages) {
        if (image->picture && image->picture.Name() == Core::GameData::GetLastImageName()) onImageClicked.Invoke(image);
    }
}

void PageController::Update() {
    if (_isMovingEnd || _showPopup || _bookManager->TouchBlock()) return;
    if (!_isDrag) {
        if (Input::GetMouseButtonDown()) OnPress();
    } else if (Input::GetMouseButton()) {
        MovingPage(FingerX());
    } else {
        _isDrag = false;
        MovingEnd();
    }
}

void PageController::OnPress() {
    const EPage hit = CheckColliderTouch(BookManager::Finger());
    if (hit == EPage::Image) {
        // The touch test does not ask whose photo was hit, so either open leaf may raise this. The
        // manager answers by setting the popup flag on all leaves, and the other one then skips
        // its Update.
        SetShowPopUp(true);
        onImageClicked.Invoke(_sprRenderClicked);
    } else if (hit == eCurrentPage && _useTouchDrag && (hit == EPage::Left || HasImageBack())) {
        _interpolationTouchX = FINGER_LIFT_DEGREES;
        _firstInputX = FingerX();
        onPageClicked.Invoke(pageIndex, eCurrentPage);
        _isDrag = true;
    }
}

EPage PageController::CheckColliderTouch(Vec2 point) {
    EPage hit = EPage::Nothing;
    for (const auto& collider : Physics::OverlapPointAll(point)) {
        const std::string& name = collider->Object()->Name();
        const auto sprite = collider->GetComponent<Sprite>();
        // Reset empties the pictures but leaves the objects' old names, so the name alone does not
        // prove that a photo is there.
        if (name.find("sketch_") != std::string::npos && sprite && sprite->picture) {
            _sprRenderClicked = sprite;
            return EPage::Image;  // photos lie on top of the drag areas
        }
        if (name == "BookLeft") hit = EPage::Left;
        if (name == "BookRight") hit = EPage::Right;
    }
    return hit;
}

void PageController::MovingPage(float x) {
    const float travel = (_firstInputX - x) / _firstInputX;  // 1 at the spine
    if (travel < 0) return;
    // A drag from 300 to 150 travels 0.5: 45 degrees plus the 10 of the finger make 55. From -300
    // to -150 the signs cancel out, and the left leaf stands at 180 - 55 = 125.
    const float lift = std::min(travel * UPRIGHT + static_cast<float>(_interpolationTouchX), TURNED);
    _degrees = eCurrentPage == EPage::Right ? lift : TURNED - lift;
    SetScale();
}

void PageController::SetScale() {
    objFront->SetActive(_degrees < UPRIGHT);
    objBack->SetActive(_degrees > UPRIGHT);
    // At 60 degrees the width is 1 - 0.6 * 60 / 90 = 0.6, and SetPose scales by cos 60 * 0.6 =
    // 0.3.
    SetPose(_degrees, 1 - UPRIGHT_NARROWING * std::min(_degrees, TURNED - _degrees) / UPRIGHT);
}

// Seen from above, a turn about the spine only narrows the leaf, and mirrors it once it is past upright.
void PageController::SetPose(float degrees, float width) {
    _degrees = degrees;
    _width = width;
    Object()->SetLocalScale({std::cos(Radians(degrees)) * width, 1});
}

void PageController::MovingEnd() {
    _isMovingEnd = true;
    // The nearer side wins, so the tween need not pass upright and the visible face needs no
    // switch on the way.
    const EPage side = _degrees >= UPRIGHT ? EPage::Left : EPage::Right;
    Tween::Value(this, Vec2{_degrees, _width}, Vec2{DegreesOf(side), 1}, SETTLE_SECONDS, [this](Vec2 pose) {
        SetPose(pose.x, pose.y);
    }).OnComplete(this, [this, side] { Land(side, false); });
}

void PageController::MovePageAnimation() {
    const bool isForward = eCurrentPage == EPage::Right;
    const Stroke stroke = isForward ? FORWARD_STROKE : BACKWARD_STROKE;
    // An earlier drag may have left its 10 degrees here.
    _interpolationTouchX = 0;
    _firstInputX = stroke.grip;
    _isMovingEnd = true;
    onPageClicked.Invoke(pageIndex, eCurrentPage);
    Tween::Value(this, stroke.from, stroke.to, STROKE_SECONDS, [this](float x) {
        MovingPage(x);
    }).OnComplete(this, [this, isForward] { Land(isForward ? EPage::Left : EPage::Right, true); });
}

void PageController::Land(EPage side, bool clearsPopup) {
    // SetPage goes before the event: the manager looks for leaves by eCurrentPage when it sets the
    // arrows.
    SetPage(side);
    onPageCompleted.Invoke(pageIndex, side);
    DCommon::DelayCallback(REST_SECONDS, {this, [this, clearsPopup] {
                                              if (clearsPopup) SetShowPopUp(false);
                                              _isMovingEnd = false;
                                          }});
}

}  // namespace Tuvani::Velvetpaw
