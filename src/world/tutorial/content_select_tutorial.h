#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// The house's lessons for a new player.
class ContentSelectTutorial : public Component {
public:
    /// While a lesson runs, cats decide nothing by themselves and only the combining toy takes them.
    static bool IsTutorial() { return PerRun<State>().isTutorial; }
    static void SetIsTutorial(bool running) { PerRun<State>().isTutorial = running; }

private:
    struct State {
        bool isTutorial = false;
    };
};

}  // namespace Tuvani::Velvetpaw
