#pragma once

#include "world/content_select.h"

namespace Zelva {
class DMoveToTarget;
}

namespace Tuvani::Velvetpaw {

class ContentSelectTutorialOutSide;
class ToyInteractionAirBalloon;

/// The root of the garden. The first visit is guided; on later ones the balloon lands with a cat, or stands waiting.
class ContentSelectOutside : public ContentSelect {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    Task Load() override;

private:
    void OnBackClick() override;
    Task IStartContent();

    Task ICombackContent() override;
    Task ICombackGame() override;
    Task ICombackBalloon() override;
    Task ICombackToy() override;
    Task ICombackGameReward() override;

    Ref<ContentSelectTutorialOutSide> _tutorial;
    Ref<DMoveToTarget> _moon;
    Ref<SceneObject> _moonPivot;
    Ref<ToyInteractionAirBalloon> _toyInteractionAirBalloon;
};

}  // namespace Tuvani::Velvetpaw
