#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// The cabinet that holds the figures from the capsule machine.
class HiddenShowcase : public Component {
public:
    void Open();
    void Close();
};

}  // namespace Tuvani::Velvetpaw
