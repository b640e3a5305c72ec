#pragma once

#include <vector>

#include "data/define.h"
#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

class ToyItemKitchenItem;

/// One row of the fridge's shelf.
class ToyItemKitchenElement : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fills it from that row of the food table onwards.
    void Init(int index);
    void Release();
    void SetInteraction(bool active);
    int FirstFood() const { return _firstFood; }

private:
    std::vector<Ref<ToyItemKitchenItem>> _items;
    int _firstFood = 0;
};

}  // namespace Tuvani::Velvetpaw
