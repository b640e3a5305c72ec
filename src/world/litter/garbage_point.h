#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// Marks a spot where litter may lie. The spot's place among the manager's pivots decides its index; `areaIndex` only
/// names it for whoever reads the scene.
class GarbagePoint : public Component {
public:
    void Describe(Fields& fields) override;

    int areaIndex = 0;
};

}  // namespace Tuvani::Velvetpaw
