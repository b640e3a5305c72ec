#pragma once

#include <vector>

#include "data/define.h"

namespace Tuvani::Velvetpaw {

/// The figures that the capsule machine has given for the showcase: one of each cat, the guide too.
class HiddenData {
public:
    void Init();

    /// Adds one that is still missing, as the last of the list.
    void AddCat();
    /// Draws one that is still missing; `none` when the collection is complete.
    CAT_TYPE GetRandomCat() const;
    void Clear();
    bool CheckAll() const;
    bool Confirm(CAT_TYPE type) const;

    std::vector<CAT_TYPE> _catList;
};

}  // namespace Tuvani::Velvetpaw
