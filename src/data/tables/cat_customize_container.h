#pragma once

#include <vector>

#include "data/define.h"

namespace Tuvani::Velvetpaw {

/// Something that a store offers.
struct StoreData {
    void Describe(Fields& fields) { fields("Producttype", Producttype)("cost", cost); }

    PRODUCTTYPE Producttype = PRODUCTTYPE::gold;
    int cost = 0;
    int Index = 0;  ///< its position in its store
};

/// One piece of clothing.
struct CatCustomizeStoreData : StoreData {
    void Init(int index, CAT_CUSTOMIZE part);

    CAT_CUSTOMIZE CustomizeType{};
};

/// The clothes for one part of the cat.
struct CatCustomizeStore {
    void Describe(Fields& fields);
    void Init();

    CAT_CUSTOMIZE CustomizeType{};
    std::vector<CatCustomizeStoreData> CustomizeStoreDatas;
};

/// The clothing shop: one store for each part.
class CatCustomizeContainer {
public:
    void Describe(Fields& fields);
    /// Tells each item its index and its part.
    void Init();

    /// Throws when the part has no store.
    const CatCustomizeStore& GetStore(CAT_CUSTOMIZE part) const;
    /// Null when the store has no such item.
    const CatCustomizeStoreData* GetStoreData(CAT_CUSTOMIZE part, int index) const;

    std::vector<CatCustomizeStore> CustomizeStoreDatas;

private:
    bool _isInitialized = false;
};

}  // namespace Tuvani::Velvetpaw
