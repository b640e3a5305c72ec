#pragma once

#include "foundation/scenes/d_content_base.h"

namespace Tuvani::Velvetpaw {

/// The root of the dress room.
class DressRoomScene : public DContentBase {
public:
    /// The last visit changed what the cat wears.
    static bool& CatChanged() { return PerRun<LastVisit>().catChanged; }

private:
    struct LastVisit {
        bool catChanged = false;
    };
};

}  // namespace Tuvani::Velvetpaw
