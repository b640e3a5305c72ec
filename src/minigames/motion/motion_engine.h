#pragma once

#include "engine/tween/tween.h"
#include "foundation/input/d_touch_event_handler.h"
#include "minigames/motion/stroke_reader.h"

namespace engine {
class LineRenderer;
}

namespace Tuvani::Velvetpaw {

/// The motion game's input: draws the finger's stroke, and reports its shape when the finger lifts. It also deals out
/// the shapes of new marks.
class MotionEngine : public DTouchEventHandler {
public:
    enum class TOUCH_STATUS { NONE, PRESS, HOLD };

    void Describe(Fields& fields) override;

    /// Takes the shapes' weights from the level.
    void Init();
    void Release() { _motionRandomDictionary.clear(); }
    /// A shape for a new mark.
    MOTION_STATUS GetMotionStatus() const;

    void SetMotionEnable(bool active);
    /// Drops the stroke that is being drawn. The child must touch again.
    void LineCancel();
    void LineHide();

    TOUCH_STATUS TouchStatus() const { return _touchStatus; }
    /// The shape of the last finished stroke.
    MOTION_STATUS MotionStatus() const { return _motionStatus; }

private:
    void Awake() override;
    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnRelease(Vec2 position) override;
    void FollowFinger(Vec2 position);
    void SetLineAlpha(float alpha);

    Ref<LineRenderer> _line;
    Ref<LineRenderer> _bgLine;
    Ref<SceneObject> _circle;
    Ref<SceneObject> _tail;

    StrokeReader _stroke;
    TOUCH_STATUS _touchStatus = TOUCH_STATUS::NONE;
    MOTION_STATUS _motionStatus = MOTION_STATUS::NONE;
    std::map<MOTION_STATUS, int> _motionRandomDictionary;
    Tween _lineTweener;
    bool _iscancel = false;
};

}  // namespace Tuvani::Velvetpaw
