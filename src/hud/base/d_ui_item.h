#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// The base of what the DUIManager shows.
class DUIItem : public Component {
public:
    virtual void Release() {}
    /// Returns it to the pool.
    void Close();
};

}  // namespace Tuvani::Velvetpaw
