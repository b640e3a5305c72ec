#pragma once

#include <vector>

#include "data/define.h"
#include "foundation/records/ordered_map.h"

namespace Tuvani::Velvetpaw {

/// The clothes that the player owns. Any cat may wear any of them.
class CustomizeData {
public:
    /// For each part, positions in its store, in the order they were acquired.
    using Wardrobe = OrderedMap<CAT_CUSTOMIZE, std::vector<int>>;

    void Init();

    /// False, with nothing spent, for an item that is not for sale, owned already or too dear.
    bool BuyItem(CAT_CUSTOMIZE part, int index);
    /// False when it is owned already.
    bool AddItem(CAT_CUSTOMIZE part, int index);
    bool Confirm(CAT_CUSTOMIZE part, int index) const;

    Wardrobe Cat_customizeDic;
};

}  // namespace Tuvani::Velvetpaw
