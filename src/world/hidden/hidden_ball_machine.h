#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// The capsule machine, laid over the house for one play.
class HiddenBallMachine : public Component {
public:
    void Init();
};

}  // namespace Tuvani::Velvetpaw
