#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/track_entry.h"
#include "world/cats/cat_status.h"

namespace engine {
class NavAgent;
class SkeletonAnimation;
}  // namespace engine

namespace Tuvani::Velvetpaw {

class CatModel;
class CatModelPlayController;
class ToyItem;

/// What a grown cat does by itself. It draws the cat's next state, plays every state's animation, walks the cat about
/// and decides what follows when it arrives.
class CatSpineController : public Component {
public:
    void Init(Ref<CatModelPlayController> controller);
    void Release();
    void Reset() { InitializedAgent(); }
    /// Sets it going again, standing where it is.
    void ResetSpine();

    /// Draws a state other than the present one, and starts it.
    void RandomStatus();
    /// Plays the present state. A change of state does so by itself, unless the cat is stopped.
    void Animation();
    void EndCatchMotion();
    void MotionParticleRelease();
    bool ConfirmCanBalloon() const;
    /// It is carried, or landing.
    bool IsCatch() const;

    void SetRandomMove();
    void SetMove(Vec2 target);
    /// Walks there even while it is stopped.
    Task CoSetMove(Vec2 target, Action oncompleted);
    void MoveToy(Ref<ToyItem> toyItem);
    void HuntJump(Vec2 point);

    Ref<NavAgent> Agent() const { return _agent; }
    void InitializedAgent();
    void SetAgentActive(bool active);
    /// Puts the cat there, and leaves its agent off.
    void SetAgnetPosition(Vec2 position);
    void AgentStandPosition();

    /// Mirrored, it faces right.
    void SetFlip(bool flip);
    void SetFlip(Vec2 towards);

    bool Stop = false;  ///< it decides nothing, and changes of state are not played

private:
    static constexpr float _speed_walk = 1;
    static constexpr float _speed_run = 2.5f;  // and in flight

    CAT_STATUS Status() const;
    void SetStatus(CAT_STATUS status);
    Vec2 Position() const { return Object()->Position(); }
    void ChooseGait(Vec2 target);

    void InitMotion();
    CAT_STATUS DrawStatus() const;
    void Step();
    void StepMoving();
    void StepIdle();
    void Arrive();
    void ArriveAtToy();
    /// Runs aside when it stands in front of what a child must tap to go on. False when it stays.
    bool StepOffWaiting();

    TrackEntry PlayOnce(const std::string& animation, Action onEnd);
    void PlayHunt();
    void PlayMeal();
    void EndMeal();
    void PlayGreeting();
    void PlayLift();
    void PlayLanding();
    int AvoidancePriority() const;

    Ref<CatModel> _catmodel;
    Ref<CatModelPlayController> _catModelPlayController;
    Ref<SkeletonAnimation> _skeletonAnimation;
    Ref<NavAgent> _agent;
    Ref<SceneObject> _motionParticleGo;                          // the last state's effect
    std::vector<std::pair<CAT_STATUS, int>> _catRandDictionary;  // what it does by itself, and how readily
    int _catRandMax = 0;                                         // the sum of those weights
    Subscriptions _compositeDisposable;
    float _standTime = 0;
    float _standEndTime = 0;
    int _toyTryCount = 0;
    int _stepOffCount = 0;  // steps aside in a row, so that one that finds no clear floor gives up
};

}  // namespace Tuvani::Velvetpaw
