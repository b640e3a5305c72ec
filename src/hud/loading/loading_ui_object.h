#pragma once

#include "hud/loading/loading_ui.h"

namespace Tuvani::Velvetpaw {

/// Four cats, picked at random, each in another pose.
class LoadingUIObject : public LoadingUI {
public:
    static Ref<LoadingUIObject> GetInstantiate(Ref<SceneObject> parent);
    void Describe(Fields& fields) override { fields("cats", _cats); }

    void Init() override;

private:
    std::vector<Ref<SkeletonGraphic>> _cats;
};

}  // namespace Tuvani::Velvetpaw
