#pragma once

#include "data/define.h"
#include "engine/tween/tween.h"
#include "world/cats/cat_spine_controller.h"
#include "world/touch/touch_object.h"

namespace Tuvani::Velvetpaw {

class CatBalloonUI;
class ToyInteraction;

/// The child's side of a grown cat: carrying it, seating it on toys, and granting its wishes. It sets the cat's state
/// and goal, which the CatSpineController then plays.
class CatModelPlayController : public TouchObject {
public:
    using Status = Velvetpaw::CAT_STATUS;

    void Init(Ref<Velvetpaw::CatModel> catModel);
    void Release();

    // Carrying. `landing` shows or hides the mark on the floor.
    void OnCatch(bool landing);
    void OffCatch(bool landing);
    void OnMoving(Vec2 position);
    void OnCatchEnd(Vec2 position);
    void ShowLanding();
    void HideLanding(float duration);
    /// Stands, twinkles or walks off, as chance has it.
    void EndCatchMotion();
    /// It is carried, or landing.
    bool IsCatch() const { return CAT_STATUS == Status::oncatch || CAT_STATUS == Status::offcatch; }

    // Toys.
    void GoToToy(Ref<ToyItem> toyItem);
    /// It has walked up to the toy, and gets on.
    void PlayToy(Ref<Velvetpaw::ToyInteraction> interaction);
    /// Hands the cat over to those seats, and pays if it had wished for the toy.
    void ReadyToy(Ref<Velvetpaw::ToyInteraction> toyInteraction);
    /// It has stepped off a toy, and walks on.
    void QuitToy();
    /// Ends its ride from outside.
    void StopToy();
    /// It is free to go to a toy that it passes.
    bool ConfirmCollisionToy() const;

    // Wishes. The type is jelly, game or a toy's.
    void ShowBallon(TOY_TYPE toyType);
    /// Without a balloon nothing happens, and `onCompleted` does not run.
    void HideBallon(Action onCompleted = {});
    void BalloonMotion(TOY_TYPE toyType);
    bool IsEmptyBalloon() const { return !_balloon && BalloonTime <= 0; }
    bool ConfirmCanShowBalloon() const;
    void EatJelly();
    /// Sends the coin for a granted wish to the wallet, and reports it under that name.
    void PayWish(const std::string& name);
    static bool ConfirmInsideDoorCheck();

    // Friends.
    /// Walks to the point, to greet the friend there with that state.
    void FriendMotion(Ref<Velvetpaw::CatModel> friendModel, Vec2 point, Status status);
    void FriendMotionCancel();
    void FriendPlay() { CAT_STATUS = _FRIEND_STATUS; }

    /// Drops the cat in at that point, whatever it was doing.
    void CatCall(Vec2 position);
    void CatCallReset();
    /// Frees it from its toy, its wish and its friend, and shows it again if it was hidden.
    void CatReset();
    void AllStatusReset();
    void WantToyReset();

    /// Moves the skeleton to that local height.
    Tween SkeletonPosition(float value, float seconds = 0.2f);
    void SetSkeletonTweenScale(float scale);
    void SetDefaultScale();
    void SetPompittoTailActive(bool active);
    /// Puts on its coat and its clothes.
    void SkinUpdate();

    void SetWantToyType(TOY_TYPE toyType) { WantToyType = toyType; }
    void SetStatus(Status catStatus) { CAT_STATUS = catStatus; }
    /// True halts the cat's own behaviour.
    void SpineControllerActive(bool active) { _catSpineController->Stop = active; }
    void SetAgentActive(bool active) { _catSpineController->SetAgentActive(active); }
    void SetAgnetPosition(Vec2 position) { _catSpineController->SetAgnetPosition(position); }
    void RandomStatus() { _catSpineController->RandomStatus(); }
    void HuntJump(Vec2 point) { _catSpineController->HuntJump(point); }
    void SetMove(Vec2 target) { _catSpineController->SetMove(target); }
    void AgentStandPosition() { _catSpineController->AgentStandPosition(); }
    void SetRandomMove() { _catSpineController->SetRandomMove(); }
    Ref<Velvetpaw::CatSpineController> CatSpineController() const { return _catSpineController; }

    Status CAT_STATUS = Status::none;
    TOY_TYPE WantToyType = TOY_TYPE::none;          ///< the wish whose balloon was tapped
    Ref<Velvetpaw::ToyInteraction> ToyInteraction;  ///< the seats that it hovers over, heads for or sits in
    Ref<Velvetpaw::CatModel> CatModel;
    float BalloonTime = _balloonDelayTime;  ///< seconds until it may wish again

private:
    static constexpr float _balloonDelayTime = 10;

    void LeaveSeat();
    void ReleaseHighlight();
    void StandUpright();
    Task ResumeSoon();
    void AcceptWish(TOY_TYPE toyType);
    void GrantWish();
    void AcceptGameWish();
    void LeaveForGame();

    Ref<Velvetpaw::CatSpineController> _catSpineController;
    Ref<SkeletonAnimation> _skeletonAnimation;
    Ref<CatBalloonUI> _balloon;
    Status _FRIEND_STATUS = Status::none;
};

}  // namespace Tuvani::Velvetpaw
