#pragma once

#include "foundation/library.h"
#include "foundation/records/date_time.h"

namespace Tuvani::Velvetpaw {

/// How far the week of daily gifts has come.
struct AttendancyInfoData {
    DateTime lastTime;  ///< local; the next gift can be claimed from this calendar day on
    int lastIndex = 0;  ///< the number of days claimed
};
BOOST_DESCRIBE_STRUCT(AttendancyInfoData, (), (lastTime, lastIndex))

/// Seven gifts, one for each day on which the child comes: special clothes and coins in turn.
class AttendancyData {
public:
    static constexpr int DAYS = 7;
    static constexpr int GIFT_ITEM_INDEX = 12;
    static constexpr int GIFT_COINS = 10;

    void Init();

    /// A gift can be claimed now.
    bool ConfirmDay() const;
    /// Claims today's gift, if there is one.
    void ADDItem();
    /// That day, counted from 0, has been claimed.
    bool ConfirmId(int id) const { return id < _AttendancyInfo.lastIndex; }

    AttendancyInfoData _AttendancyInfo;
};

}  // namespace Tuvani::Velvetpaw
