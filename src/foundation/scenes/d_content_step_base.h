#pragma once

#include "engine/tween/tween.h"
#include "foundation/library.h"

namespace Zelva {

/// An object that takes its turn in a content.
class DObjectBase : public Component {
public:
    virtual void Init() = 0;
    virtual void Release() = 0;
    virtual void OnCompleted() = 0;
    virtual void Show(Action onendCallback) = 0;
    virtual void Hide(Action onendCallback) = 0;

    bool IsInitialized() const { return _isInitialized; }
    bool IsCompleted() const { return _isCompleted; }

    Sequence notouch;

protected:
    virtual void OnNoneTouch() {}
    virtual void OffNoneTouch() {}

    bool _isInitialized = false;
    bool _isCompleted = false;
};

/// A step of a content: it runs its objects one after another.
class DContentStepBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init();
    virtual void Release();
    virtual Task IInit();
    virtual Task IPlayGame();
    void OnCompleted() { _completed = true; }
    bool Completed() const { return _completed; }

protected:
    virtual Task IEPlay();

    std::vector<Ref<DObjectBase>> _objectBases;
    bool _completed = false;
};

}  // namespace Zelva
