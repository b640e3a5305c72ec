#pragma once

#include "foundation/library.h"

namespace engine {
class BoxCollider;
}

namespace Tuvani::Velvetpaw {

class CatBalloonUI;
class CatListPopupUI;
class CatModel;
class ToyInteractionAirBalloon;

/// The first visit to the garden: a cat lands there all alone, and the child learns to call a friend from the cat list.
class ContentSelectTutorialOutSide : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsCompletedTutorial() const;
    Task ITutorial();

private:
    void ChooseCats();
    void EmptyTheGarden();
    void GiveTheGardenBack();

    Task BallonDown();
    Task LandBalloon();
    Task FollowTheLanding();
    void HoldCat();
    Task UIShow();
    Task CatCallGuide();
    Ref<CatBalloonUI> ShowMissedFriend();
    Task GuideThroughList(Ref<CatListPopupUI> list);
    Task FriendFloatsDown();
    void PointAt(Ref<SceneObject> target);

    Ref<ToyInteractionAirBalloon> _balloon;
    Ref<BoxCollider> _boundray;   // the following camera stays inside this,
    Ref<BoxCollider> _cameraCol;  // taken as a box of this size
    Ref<SceneObject> _hand;
    Subscription _handStays;
    Ref<CatModel> _cat;
    Ref<CatModel> _friendCat;
    bool _hasLanded = false;
    bool _friendHasCheered = false;
};

}  // namespace Tuvani::Velvetpaw
