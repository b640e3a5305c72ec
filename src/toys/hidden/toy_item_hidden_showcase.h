#pragma once

#include "toys/toy_item.h"
#include "world/hidden/hidden_showcase.h"

namespace Tuvani::Velvetpaw {

class ToyItemBallMachine;

/// The cabinet of figures as it stands in the living room. A tap zooms in on it.
class ToyItemHiddenShowcase : public ToyItem {
public:
    void Describe(Fields& fields) override;

    void Init() override;
    void OnPress(Ref<UserInput> userInput) override;
    void OnRelease(Ref<UserInput> userInput) override;
    void Release() override { _hiddenShowcase->Release(); }
    void Refresh() override { _hiddenShowcase->Refresh(); }

    Ref<Velvetpaw::HiddenShowcase> HiddenShowcase() const { return _hiddenShowcase; }
    Ref<SceneObject> GetShowcaseSlotTransform(CAT_TYPE catType) const {
        return _hiddenShowcase->GetSlotTransform(catType);
    }

private:
    Ref<Velvetpaw::HiddenShowcase> _hiddenShowcase;
    Ref<ToyItemBallMachine> _ballMachine;
    bool _inputcancel = false;  // this press belongs to a cat that stands in front
};

}  // namespace Tuvani::Velvetpaw
