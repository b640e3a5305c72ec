#pragma once

#include "foundation/input/input_manager.h"
#include "foundation/singleton/singleton.h"

namespace engine {
class BoxCollider;
}

namespace Tuvani::Velvetpaw {

class CameraMovement;
class ContentSelectNavMesh;
class TouchObject;

/// Follows the finger in a world: a press either picks up a grown cat or drags the camera. It also knows how far the
/// camera and a carried cat may go at each level of the world. A cat that it lifts takes the press from the toys and
/// whatever else stands behind it.
class ContentSelectTouchManager : public Singleton<ContentSelectTouchManager>, public IFrontTouch {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Switching it off drops what the finger holds, without a release.
    void SetDrag(bool dragOn);
    void SetCameraActive(bool active);
    /// Only x moves, and no further than the boundary allows. With no duration the camera is there at once.
    void SetCameraMove(Vec2 position, Action oncompleted, float duration);
    Vec2 GetCatBoundaryPosition(Vec2 position) const;
    Vec2 GetCameraPositionBoundary(Vec2 position) const;
    /// Opens world `area` to level `index`, if that world is the one on screen.
    void ExtentionWorld(int area, int index);
    void NavMeshRebuild();
    Vec2 GetNavRandomPosition(Vec2 orizin, float dist) const;
    /// Lets carried cats reach the bottom of a screen that is taller than the design.
    void BoundaryResolution();
    /// The cat in front among those that show at this point in the world, within `reach`, if it may be picked up.
    Ref<TouchObject> PickAt(Vec2 point, float reach = 0) const;
    /// What a press here lifts: the cat that shows at the point, unless a toy or anything else that takes presses is
    /// drawn in front of it there; only where nothing is drawn at the point, one drawn a fingertip from it.
    Ref<TouchObject> LiftAt(Vec2 point) const;
    bool TakesPressAt(Vec2 point, float reach) override;
    bool TouchesApart(const SceneObject& object) const override;
    /// One frame of following the mouse, in place of the finger.
    void OnEditorUpdate();
    /// The sparkle of a touch, at a point in the world.
    void CreateTouchParticle(float x, float y);

    Ref<BoxCollider> CameraBoundray;
    Ref<BoxCollider> CatBoundray;
    bool IgnoreUI = false;

private:
    void Update() override;
    void OnPress(Vec2 point);
    void OnDrag(Vec2 point);
    void OnRelease(Vec2 point);
    void ScrollAtEdge();
    void FitFirstRoomToView();
    void OnViewResized();
    Ref<TouchObject> LiftAt(Vec2 point, float reach) const;
    /// Whether the cat was set back where it stood by the tap before, over something that waits for a tap.
    bool HandsOver(const Ref<TouchObject>& cat, const Ref<UserInput>& under) const;

    Ref<ContentSelectNavMesh> _navMesh;
    Ref<CameraMovement> _cameraMovement;
    std::vector<Ref<BoxCollider>> _camera_boundrays;
    std::vector<Ref<BoxCollider>> _cat_boundrays;
    Ref<SceneObject> _point;
    Ref<TouchObject> _target;   // empty while the finger drags the camera
    Ref<TouchObject> _setBack;  // lifted by the last tap, and put down again where it stood
    double _setBackTime = 0;    // real seconds
    LayerMask _layerMask;
    std::optional<int> _fingerID;
    float _stretch = 0;  // what the cat boxes have been given so far
    bool _dragOn = false;
    bool _isDrag = false;
};

}  // namespace Tuvani::Velvetpaw
