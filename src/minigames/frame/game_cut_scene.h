#pragma once

#include "foundation/library.h"

namespace Tuvani::Velvetpaw {

/// The short film before a mini game. Most need to override only ICutScene.
class GameCutScene : public Component {
public:
    /// The screen starts to turn white when this ends.
    virtual Task ICutScene();
    /// Behind the white screen: hides the object.
    virtual Task IUnLoad();
    /// The child leaves meanwhile: stops its steps and every skeleton below it.
    virtual void Dispose();
};

}  // namespace Tuvani::Velvetpaw
