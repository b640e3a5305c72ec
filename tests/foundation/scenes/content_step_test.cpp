/*
 * Checks that a step initialises its objects one after another and completes when the last has.
 * StepPiece finishes just when the test calls OnCompleted, so each hand-over can be observed.
 */
#include "foundation/scenes/d_content_step_base.h"
#include "support/engine_test.h"

namespace {

using namespace Zelva;

class StepPiece : public DObjectBase {
public:
    void Init() override { _isInitialized = true; }
    void Release() override { _isInitialized = false; }
    void OnCompleted() override { _isCompleted = true; }
    void Show(Action) override {}
    void Hide(Action) override {}
};

// Lets the text passed to Build name the class.
REGISTER_COMPONENT(StepPiece);

using ContentStep = EngineTest;

TEST_F(ContentStep, ItsObjectsTakeTurnsAndItCompletesAfterTheLast) {
    const auto object = Build(R"({components: {DContentStepBase: {objectBases: [A, B]}},
                                  children: [{name: $item, each: [A, B], components: {StepPiece: }}]})");
    const auto step = object->GetComponent<DContentStepBase>();
    const auto pieces = object->GetComponentsInChildren<StepPiece>();
    step->Init();
    // Gives the step time to go wrong: the second piece must still be waiting.
    RunFrames(3);
    EXPECT_FALSE(pieces[1]->IsInitialized());

    pieces[0]->OnCompleted();
    RunFrames(3);
    EXPECT_TRUE(pieces[1]->IsInitialized());
    EXPECT_FALSE(step->Completed());

    pieces[1]->OnCompleted();
    RunFrames(3);
    EXPECT_TRUE(step->Completed());
}

}  // namespace
