#pragma once

#include "world/content_select.h"

namespace engine {
class SkeletonAnimation;
class Sprite;
}  // namespace engine
namespace Zelva {
class UserInput;
}

namespace Tuvani::Velvetpaw {

class CatBalloonUI;
class CatModel;
class ContentSelectTutorial;
class DressRoomLight;
class ToyInteractionAirBalloon;
class ToyItem;

/// The root of the house. Its coin box and garden door are in house_gifts.cpp, and the moments in which one thing
/// takes the whole screen in house_views.cpp.
class ContentSelectInside : public ContentSelect {
public:
    /// The house that is on screen; empty in every other scene.
    static Ref<ContentSelectInside> Current();

    void Describe(Fields& fields) override;
    void Init() override;
    Task Load() override;

    /// Leaves only the album button to press.
    void OnAlbumMask();

    // The coin box and the door
    void SetCoinBox(int rewardValue) override;
    void InitCoinBox(int rewardValue);
    void SetupDoorUserInput();
    void DoorOpen() override;

    // The close-ups and the capsule machine
    void KitchenIn(Ref<CatModel> model, Action oncompleted);
    void KitchenOut(Ref<CatModel> catModel);
    void ShowHiddenShowcase();
    void CloseHiddenShowcase();
    void BallMachineReady();
    void ShowBallMachine();
    void CloseBallMachine();
    void ScreenBackBallMachine();
    void HiddenAppear() override;

    /// From the tap that lets the door cat grow up until the door stands open.
    bool IsDoorEvent = false;

private:
    void OnBackClick() override;
    void ShowScene() override;

    static Ref<ToyInteractionAirBalloon> HotAirBalloon();

    Task IStartContent();
    Task PlayTutorial();
    void ScheduleCatListHint();
    Task ICombackContent() override;
    Task ICombackGame() override;
    Task ICombackToy() override;
    void ShowRewardToy(int id);
    Task TravelToGarden();
    Task LandFromGarden();
    void ReturnFromRoom();
    void AnnounceFirstPhoto();

    void ShowCoinBox(int rewardValue);
    void OpenCoinBox(int rewardValue);
    void ShowDoorBalloon();
    void RattleDoor();
    void ClearStageForDoor();
    void PanToDoor();
    void RunToDoor();
    void UnlockDoor(Ref<CatModel> cat);
    void BoardBalloon(Ref<CatModel> cat);

    void ZoomOut(Action onCompleted);
    void OpenShowcase();
    Task CoHiddenAppear();
    Task FlyBoxesIn(std::vector<Ref<ToyItem>> toys, Ref<SceneObject> panel);

    Ref<ContentSelectTutorial> _tutorial;
    Ref<SceneObject> _maskGO;
    Ref<SceneObject> _maskTransform;
    Ref<DressRoomLight> _dressRoomLight;
    float _camera_orthographicSize = 0;

    Ref<UserInput> _coinInput;
    Ref<Sprite> _coinBox;
    Ref<SceneObject> _coinboxparticle;
    Ref<UserInput> _doorInput;
    Ref<SkeletonAnimation> _doorSk;
    Ref<CatBalloonUI> _doorBalloon;

    Ref<SceneObject> _instanceBallMachine;
};

}  // namespace Tuvani::Velvetpaw
