#pragma once

#include "data/define.h"
#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

class HiddenShowcaseSlot;

/// The cabinet that holds the figures from the capsule machine.
class HiddenShowcase : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Release();
    void Refresh();

    /// The close-up has begun: the new figures sparkle, and all can be tapped.
    void Open();
    void Close();

    /// The figure is new until the next close-up.
    void ADDCat(CAT_TYPE catType);
    Ref<SceneObject> GetSlotTransform(CAT_TYPE catType) const;

private:
    void Load();
    void Save() const;
    bool IsNew(CAT_TYPE catType) const;

    std::vector<Ref<HiddenShowcaseSlot>> _slots;
    std::vector<CAT_TYPE> _particleTargetList;
};

}  // namespace Tuvani::Velvetpaw
