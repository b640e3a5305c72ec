/*
 * Plays a step's objects strictly in list order, starting each one only when the one before it
 * reports that it is completed.
 */
#include "foundation/scenes/d_content_step_base.h"

namespace Zelva {

REGISTER_COMPONENT(DContentStepBase);

void DContentStepBase::Describe(Fields& fields) { fields("objectBases", _objectBases); }

void DContentStepBase::Init() {
    Object()->SetActive(true);
    // Cleared before the task starts, since with an empty list the task reaches OnCompleted
    // without waiting.
    _completed = false;
    Run(IEPlay());
}

void DContentStepBase::Release() {
    for (const auto& object : _objectBases) object->Release();
    Object()->SetActive(false);
}

Task DContentStepBase::IEPlay() {
    for (const Ref<DObjectBase>& object : _objectBases) {
        object->Init();
        co_await Until([object] { return object->IsCompleted(); });
    }
    OnCompleted();
}

// Prepares the step as Init does, but does not start IEPlay.
Task DContentStepBase::IInit() {
    Object()->SetActive(true);
    _completed = false;
    co_await NextFrame();
}

Task DContentStepBase::IPlayGame() { co_await NextFrame(); }

}  // namespace Zelva
