#pragma once

#include <string>
#include <string_view>

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// A name tag on a mini game's collider, such as "player" or "boundary", for whatever touches it.
class CollectionTarget : public Component {
public:
    void Describe(Fields& fields) override;
    bool CompareTarget(std::string_view name) const { return targetName == name; }

    std::string targetName;
};

}  // namespace Tuvani::Velvetpaw
