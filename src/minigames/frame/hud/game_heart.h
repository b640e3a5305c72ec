#pragma once

#include "foundation/library.h"

namespace engine {
class SkeletonPlayer;
}

namespace Tuvani::Velvetpaw {

/// The row of hearts that shows the lives.
class GameHeart : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows it, with every heart whole.
    void Init();
    void OnHit();
    /// Refills the heart that broke last.
    void OnFill();

private:
    std::vector<Ref<SkeletonPlayer>> _hearts;  ///< in the order in which they break
    size_t _currentIndex = 0;
};

}  // namespace Tuvani::Velvetpaw
