#pragma once

#include "engine/tween/ease.h"
#include "minigames/jump/jump_course.h"
#include "minigames/jump/jump_platform.h"

namespace Tuvani::Velvetpaw {

/// The climbing cat: it jumps, lands or falls, and is carried back in a bubble. The camera goes along.
class JumpPlayerController : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Back on the ground.
    void Reset();

    void JumpLeft() { OnJump(_currentColumn - 1); }
    void JumpRight() { OnJump(_currentColumn + 1); }
    /// There is nothing under its feet.
    void OnHit();

    /// A continue: before the countdown the bubble is put over a safe platform, and after it the bubble pops.
    void OnContinueReady();
    void OnContinuePlay();

    /// -1 on the ground.
    int CurrentStep() const { return _currentStep; }
    /// Outside the grid after a jump off its edge.
    int CurrentColumn() const { return _currentColumn; }
    bool IsJump() const { return _isJump; }

private:
    void Update() override;

    void OnIdle();
    void OnNotouchGuide(bool active);
    void OnJump(int nextColumn);
    void JumpMoving(Vec2 target, int nextRow, int nextColumn);
    void OnLand();
    void OnEnd();

    void CatchInBubble();
    void FloatToSafety();
    void ChangeSavePlatform();
    void PopBubble();

    void ShowTail(bool shown);
    Ref<SceneObject> Figure() const;
    void ResetFigure();

    Ref<SkeletonPlayer> _skeleton;
    Ref<SkeletonPlayer> _bubbleSkeleton;
    float _jumppower = 2;
    float _jumpduration = 0.5f;
    Ease _jumpEase = Ease::Linear;
    std::vector<Ref<SceneObject>> _tails;  ///< trails of sparkles

    Ref<SceneObject> _tail;
    Ref<JumpPlatform> _currentPlatform;
    Subscription _notouchDisable;
    int _currentStep = -1;
    int _currentColumn = JumpCourse::MIDDLE_COLUMN;
    bool _isJump = false;
    bool _isbubble = false;
};

}  // namespace Tuvani::Velvetpaw
