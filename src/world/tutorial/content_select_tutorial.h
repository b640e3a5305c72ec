#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// The house's lessons for a new player.
class ContentSelectTutorial : public Component {
public:
    /// While a lesson runs, cats decide nothing by themselves and only the combining toy takes them.
    static bool IsTutorial() { return PerRun<State>().isTutorial; }
    static void SetIsTutorial(bool running) { PerRun<State>().isTutorial = running; }

    /// The lessons are over once the orange cat is grown.
    bool CheckTutorial() const;
    /// Ends when they are over.
    Task CoTutorial();

private:
    struct State {
        bool isTutorial = false;
    };
};

}  // namespace Tuvani::Velvetpaw
