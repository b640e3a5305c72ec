#include "world/touch/content_select_touch_manager.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/picking.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/common/geometry.h"
#include "foundation/effects/d_effect_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/input/user_input.h"
#include "foundation/resolution/resolution_manager.h"
#include "world/cats/cat_manager.h"
#include "world/cats/cat_model.h"
#include "world/content_select_nav_mesh.h"
#include "world/current_world.h"
#include "world/touch/scroll_movement.h"
#include "world/touch/touch_manager.h"
#include "world/touch/touch_object.h"

namespace Tuvani::Velvetpaw {
namespace {

constexpr float EDGE_BEGINS = 0.75f;  // as a share of the view's half width
constexpr float EDGE_FORCE = 100;
constexpr float WHOLE_HOUSE_OVERSHOOT = 0.3f;
constexpr const char* TOUCH_EFFECT = "world/touch";
/// A cat that a tap set back hands on the taps that follow within this while, in seconds, one after the other.
constexpr double HANDS_OVER_FOR = 3;

Vec2 HalfView() { return ResolutionManager::Instance()->GameRealSize(); }

}  // namespace

REGISTER_COMPONENT(ContentSelectTouchManager);

void ContentSelectTouchManager::Describe(Fields& fields) {
    fields("navMesh", _navMesh)("cameraMovement", _cameraMovement)("point", _point)("IgnoreUI", IgnoreUI);
    fields("camera_boundrays", _camera_boundrays)("cat_boundrays", _cat_boundrays);
}

void ContentSelectTouchManager::Init() {
    _layerMask = LayerMask::Of({TouchManager::LAYER_TARGET_A, TouchManager::LAYER_TARGET_F});
    InputManager::Instance()->FrontTouch = this;
    _dragOn = true;
    SetCameraActive(true);
    BoundaryResolution();
    Stream::WatchChanges(this, HalfView, [this] { OnViewResized(); });
}

void ContentSelectTouchManager::SetDrag(bool dragOn) {
    _dragOn = dragOn;
    if (dragOn) return;
    _target = nullptr;
    _isDrag = false;
}

void ContentSelectTouchManager::SetCameraActive(bool active) { _cameraMovement->SetEnable(active); }

void ContentSelectTouchManager::SetCameraMove(Vec2 position, Action oncompleted, float duration) {
    _cameraMovement->SetCameraMove(position, oncompleted, duration);
}

Vec2 ContentSelectTouchManager::GetCatBoundaryPosition(Vec2 position) const {
    return CatBoundray ? DCommon::GetPositionInBoundary(CatBoundray, position) : position;
}

Vec2 ContentSelectTouchManager::GetCameraPositionBoundary(Vec2 position) const {
    return _cameraMovement->GetCameraPositionInBoundary(position);
}

void ContentSelectTouchManager::ExtentionWorld(int area, int index) {
    if (area != CurrentWorld()) return;
    const int lastLevel = static_cast<int>(_camera_boundrays.size()) - 1;
    index = std::clamp(index, 0, lastLevel);
    if (area == HOUSE_WORLD && index == 0) FitFirstRoomToView();
    if (area == HOUSE_WORLD && index == lastLevel) _cameraMovement->SetHorizontalOffset(WHOLE_HOUSE_OVERSHOOT);
    CameraBoundray = _camera_boundrays[index];
    CatBoundray = _cat_boundrays.at(index);
    _cameraMovement->SetBoundary(CameraBoundray);
    _navMesh->OnArea(index);
}

void ContentSelectTouchManager::FitFirstRoomToView() {
    for (const auto& box : {_camera_boundrays.front(), _cat_boundrays.front()}) {
        box->offset.x = 0;
        box->size.x = 2 * HalfView().x;
    }
}

void ContentSelectTouchManager::NavMeshRebuild() { _navMesh->ReBuild(); }

Vec2 ContentSelectTouchManager::GetNavRandomPosition(Vec2 orizin, float dist) const {
    return _navMesh->GetNavRandomPosition(orizin, dist);
}

void ContentSelectTouchManager::BoundaryResolution() {
    const float extra = std::max(ExtraHalfHeight(), 0.0f) - _stretch;
    if (extra == 0) return;
    _stretch += extra;
    for (const auto& box : _cat_boundrays) {
        box->size.y += extra;
        box->offset.y -= extra / 2;
    }
    _navMesh->BoundaryResolution();
}

void ContentSelectTouchManager::OnViewResized() {
    if (IsInHouse()) FitFirstRoomToView();
    BoundaryResolution();
    NavMeshRebuild();
    _cameraMovement->KeepInBoundary();
}

void ContentSelectTouchManager::Update() {
    if (!_dragOn) return;
    const std::optional<Touch> touch = Input::CurrentTouch();
    if (!touch) return _fingerID.reset();

    const Vec2 point = Camera::Main()->ScreenToWorldPoint(touch->position);
    if (touch->phase == TouchPhase::Began) {
        // Nor is a finger that goes down while the scene changes, or while a fade covers it, followed.
        if ((!IgnoreUI && Util::IsTouchOverUI()) || Scenes::IsLoading()) return _fingerID.reset();
        _fingerID = touch->fingerId;
        OnPress(point);
    } else if (touch->fingerId == _fingerID && _isDrag) {
        if (!touch->IsLifted()) OnDrag(point);
        if (touch->phase == TouchPhase::Ended) OnRelease(point);
    }
}

void ContentSelectTouchManager::OnEditorUpdate() {
    const Vec2 point = Camera::Main()->ScreenToWorldPoint(Input::MousePosition());
    Guarded([&] {
        if (Input::GetMouseButtonDown()) return OnPress(point);
        if (_isDrag && Input::GetMouseButton()) OnDrag(point);
        if (_isDrag && Input::GetMouseButtonUp()) OnRelease(point);
    });
}

void ContentSelectTouchManager::CreateTouchParticle(float x, float y) {
    DEffectManager::Instance()->PlayInatantiate(TOUCH_EFFECT, {}, {x, y}, 1, true);
}

void ContentSelectTouchManager::OnPress(Vec2 point) {
    _isDrag = !Util::IsTouchOverUI();
    if (!_isDrag) return;
    _target = LiftAt(point);
    if (_setBack && (_target || std::ranges::none_of(InputManager::REACHES,
                                                     [&](float reach) { return PickAt(point, reach) == _setBack; })))
        _setBack = nullptr;
    if (!_target) return _cameraMovement->OnPress(point);
    _point->SetPosition(GetCatBoundaryPosition(point));
    _target->OnPress(point);
}

void ContentSelectTouchManager::OnDrag(Vec2 point) {
    if (!_target) return _cameraMovement->OnDrag(point);
    _point->SetPosition(GetCatBoundaryPosition(point));
    _target->OnDrag(point);
    ScrollAtEdge();
}

void ContentSelectTouchManager::OnRelease(Vec2 point) {
    if (!_target) {
        _setBackTime = Time::Real();  // a tap handed on hands on the next one too
        return _cameraMovement->OnRelease(point);
    }
    // Lifted and let go without moving: the cat stands where it stood, and may stand over what waits for a tap. A
    // cat let go on a door may be gone once it is let go.
    const bool moved = _target->WasCarried();
    _target->OnRelease(point);
    _setBack = moved ? nullptr : _target;
    _setBackTime = Time::Real();
}

bool ContentSelectTouchManager::TakesPressAt(Vec2 point, float reach) { return _dragOn && LiftAt(point, reach); }

bool ContentSelectTouchManager::TouchesApart(const SceneObject& object) const {
    return static_cast<bool>(object.GetComponent<CatModel>());
}

Ref<TouchObject> ContentSelectTouchManager::LiftAt(Vec2 point) const {
    for (const float reach : InputManager::REACHES) {
        if (PickAt(point, reach) || InputManager::Instance()->PressableAt(point, reach)) return LiftAt(point, reach);
    }
    return nullptr;
}

// A small child taps again and again where it tapped: a cat that the last tap lifted and set back over a present,
// an egg or a toy for sale lets the next taps through to it, or the child could never reach it.
bool ContentSelectTouchManager::HandsOver(const Ref<TouchObject>& cat, const Ref<UserInput>& under) const {
    return cat == _setBack && under->waitsForTap && Time::Real() - _setBackTime <= HANDS_OVER_FOR;
}

// One touch has one receiver: a cat and a toy, or anything else that takes presses, share the finger by how they are
// drawn. The one in front takes it, and the cat where both stand level.
Ref<TouchObject> ContentSelectTouchManager::LiftAt(Vec2 point, float reach) const {
    const Ref<TouchObject> picked = PickAt(point, reach);
    const Ref<UserInput> other = picked ? InputManager::Instance()->PressableAt(point, reach) : nullptr;
    if (!other) return picked;
    if (HandsOver(picked, other)) return nullptr;
    const auto cat = picked->GetComponent<CatModel>();
    const int catOrder = cat->sortingGroup->sortingOrder;
    const int otherOrder = other->DrawnOrder();
    const bool isInFront =
        catOrder != otherOrder ? catOrder > otherOrder : cat->Object()->Position().y <= other->Object()->Position().y;
    return isInFront ? picked : nullptr;
}

// Only the cat in front counts, so an egg or a baby hides those behind it. Each counts only where it shows, and
// wherever its body shows, as its ears and its tail reach past its touch box.
Ref<TouchObject> ContentSelectTouchManager::PickAt(Vec2 point, float reach) const {
    Ref<CatModel> front;
    const auto consider = [&](const Ref<CatModel>& cat) {
        if (cat && (!front || cat->Object()->Position().y < front->Object()->Position().y)) front = cat;
    };
    const Ref<InputManager> input = InputManager::Instance();
    for (const auto& hit : Physics::OverlapPointAll(point, _layerMask)) {
        if (!input->ShowsAt(*hit->Object(), point, reach)) continue;
        if (hit->Object()->GetLayer().Name() == TouchManager::LAYER_TARGET_F) return {};
        consider(hit->GetComponent<CatModel>());
    }
    if (const auto cats = CatManager::Instance(); cats && reach != InputManager::ANYWHERE) {
        for (const auto& cat : cats->CatModels) {
            const Ref<BoxCollider> box = cat ? cat->TouchBox() : nullptr;
            const auto skeleton = box && box->IsActiveAndEnabled() ? cat->Skeleton() : nullptr;
            if (skeleton && skeleton->IsActiveAndEnabled() && DrawsOpaqueAt(*skeleton, point, reach)) consider(cat);
        }
    }
    if (!front || front->catData->level < GROWN_LEVEL) return {};
    const auto picked = front->GetComponent<TouchObject>();
    return picked && !picked->Block() ? picked : nullptr;
}

void ContentSelectTouchManager::ScrollAtEdge() {
    const Vec2 offCentre = _point->Position() - _cameraMovement->Object()->Position();
    if (Length(offCentre) <= EDGE_BEGINS * HalfView().x) return;
    _cameraMovement->SetDirectionForce({std::copysign(EDGE_FORCE * Time::Delta(), offCentre.x), 0});
}

}  // namespace Tuvani::Velvetpaw
