#pragma once

#include "toys/toy_item.h"

namespace Tuvani::Velvetpaw {

class ToyWindmillWheel;

/// The windmill: a wheel with a chair on each sail, which the child can spin while a cat sits in one.
class ToyItemWindmill : public ToyItem {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Idle() override;
    void Release() override;
    /// A cat has sat down, so the wheel can be spun.
    void CatIn();
    /// A cat has left. After the last it comes to rest.
    void CatOut();
    /// Throws all the cats off.
    void OnStop();

    Ref<ToyWindmillWheel> windmillWheel;
};

}  // namespace Tuvani::Velvetpaw
