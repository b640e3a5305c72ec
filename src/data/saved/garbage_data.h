#pragma once

#include <vector>

#include "foundation/records/d_refresh_data.h"
#include "foundation/records/date_time.h"

namespace Tuvani::Velvetpaw {

/// One piece of litter.
struct GarbagePointData {
    int zone = 0;       ///< the world
    int area = 0;       ///< the spot in that world
    int itemindex = 0;  ///< its look
};
BOOST_DESCRIBE_STRUCT(GarbagePointData, (), (zone, area, itemindex))

/// The litter that lies in the two worlds. More of it is scattered when the child comes back on a new day.
class GarbageData : public DRefreshData<GarbageData> {
public:
    static constexpr int LOOKS = 5;

    void Init();
    GarbageData& GetData() override { return *this; }

    /// Takes the stored record. False, with nothing changed, when there is none that can be used.
    bool Load();
    void Save() const;

    /// Adds a piece, as the last of the list. False when every spot is taken, or no world is loaded.
    bool CreateGarbage();
    /// Draws a free spot. False, with both set to -1, when there is none.
    bool GetArea(int& zone, int& area) const;
    void Remove(int zone, int area);

    std::vector<GarbagePointData> GarbagePointList;
    int CreateCount = 0;  ///< pieces made since the day began
    DateTime LastTime;    ///< local: when the last new day was noticed

private:
    void BeginNewDay();
    std::vector<int> FreeSpots(int zone) const;
};

}  // namespace Tuvani::Velvetpaw
