#pragma once

#include "data/saved/garbage_data.h"
#include "foundation/singleton/singleton.h"

namespace Tuvani::Velvetpaw {

class GarbageItem;

/// Shows the litter of this world, and scatters more of it as the child plays. There is none before the sherbet cat.
class GarbageManager : public Singleton<GarbageManager> {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// Starts the timer of the batches.
    void OnCreator();
    /// One batch.
    void NewCreate();
    void CreateItme(GarbagePointData data, bool scaling);
    void RemoveItem(Ref<GarbageItem> item);
    void SetInteraction(bool active);
    void Show();
    void Hide();
    void Release();
    int TotalCount() const { return InsideCount + OutsideCount; }

    int InsideCount = 30;
    int OutsideCount = 20;

private:
    void InitCreate();
    void CountWorldTime();

    std::vector<Ref<SceneObject>> _pivot;
    Ref<GarbageItem> _instanceItem;
    std::vector<Ref<GarbageItem>> _garbageItemList;
    Subscription _disposable;
    int zone = 0;
};

}  // namespace Tuvani::Velvetpaw
