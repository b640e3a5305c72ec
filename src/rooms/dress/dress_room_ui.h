#pragma once

#include "data/define.h"
#include "foundation/records/ordered_map.h"
#include "rooms/dress/category_ui.h"

namespace Tuvani::Velvetpaw {

class DressRoomScene;

/// The dress room's shop. What the child chooses is worn and saved at once. The last item of each store is a gift:
/// it is listed only when owned, and marked as new until it has been tried on.
class DressRoomUI : public CategoryUI {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    using WatchedItems = OrderedMap<CAT_CUSTOMIZE, std::vector<int>>;

    void ItemLoad() override;
    bool ConfirmItem(int index) override;
    bool BuyItem(int index) override;
    void ItemRefresh() override;
    void OnParticle(const CatCustomizeStore& data) override;

    void SlideIn();
    void Save(const CatCustomizeStore& data);
    void ShowCheck();
    void OnCheck();
    const CatCustomizeStore& OpenStore() const;
    int WornItem() const;

    void NewItemWatchedLoad();
    /// Sets the "new" marks, given the index of the gifts.
    void NewItemFocus(int itemIndex);
    void NewItemWatched(CAT_CUSTOMIZE customize, int itemIndex);
    bool NewItemWatchedConfirm(CAT_CUSTOMIZE customize, int itemIndex) const;

    Ref<DressRoomScene> _dressRoomScene;
    CAT_TYPE _catType{};
    WatchedItems _newItemWatchedDictionary;
    int _changeCount = 0;  // since the last praise
    bool _isShowcheck = false;
};

}  // namespace Tuvani::Velvetpaw
