#pragma once

#include "data/define.h"
#include "foundation/library.h"

namespace engine {
class BezierCurve;
class BoxCollider;
class Sprite;
}  // namespace engine

namespace Zelva {
class HandsGuideDrag;
class HandsGuideTouch;
class UserInput;
}  // namespace Zelva

namespace Tuvani::Velvetpaw {

class CatModel;
class ToyItemCombine;

/// The house's lessons for a new player: raise the first kitten, buy an egg, combine two cats, open the games. A lesson
/// that was left unfinished starts again at the next visit, and passes over what is already done.
class ContentSelectTutorial : public Component {
public:
    /// While the combining lesson is staged, cats decide nothing by themselves and only the combining toy takes them.
    static bool IsTutorial() { return PerRun<State>().isTutorial; }
    static void SetIsTutorial(bool running) { PerRun<State>().isTutorial = running; }

    void Describe(Fields& fields) override;

    /// The lessons are over once the orange cat is grown.
    bool CheckTutorial() const { return IsGrown(CAT_TYPE::orange); }
    /// Ends when they are over.
    Task CoTutorial();
    /// The prize for the last lesson. It is given only once, however often this is called.
    static void UnlockJumpGame();

private:
    struct State {
        bool isTutorial = false;
    };

    static bool Owns(CAT_TYPE type);
    static bool IsGrown(CAT_TYPE type);
    static Ref<CatModel> Cat(CAT_TYPE type);
    /// The cat stands still and repeats the animation, until it is let go.
    static void Halt(Ref<CatModel> cat, std::string_view animation);
    static void LetGo(Ref<CatModel> cat);

    void SaveTutorialIndex();
    /// The hand stays on the target, `offset` from it, until it is hidden or shown elsewhere.
    void ShowHand(Ref<SceneObject> target, Vec2 offset);
    void HideHand();

    // raising_lesson.cpp
    Task FirstTutorial();
    Task PompittoMove();
    Task IntroduceEgg();
    Task FlyUntilGrown(Ref<CatModel> guide);
    Task CelebrateFirstCat(Ref<CatModel> guide);
    void OnPress(Ref<UserInput> userInput);

    Task SecondTutorial();

    // combining_lesson.cpp
    Task ThirdTutorial();
    Task StageCombine(Ref<ToyItemCombine> machine);
    Task GuideBothCats(Ref<ToyItemCombine> machine);
    Task GuideDrag(Ref<CatModel> cat, Ref<ToyItemCombine> machine);
    Task ClearStage();
    Task ShowNewRoom();

    Task GameTutorial();
    Task EndTutorial();

    Ref<BezierCurve> _curve;  // the guide's flight
    Ref<HandsGuideTouch> _touch;
    Ref<HandsGuideDrag> _handDrag;
    std::vector<Ref<BoxCollider>> _setAside;  // the eggs and babies that the combining lesson keeps from the touch
    Ref<SceneObject> _tutorialPivot;          // what hangs below it is drawn over the dim
    Ref<Sprite> _tutorialDim;
    int _tutorialIndex = 0;    // the lessons that are done
    bool _isAnswered = false;  // the child has done what the hand points at
    Subscription _handStays;
};

}  // namespace Tuvani::Velvetpaw
