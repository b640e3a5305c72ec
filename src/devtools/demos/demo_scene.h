#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "foundation/library.h"

namespace Zelva {

/// The base of the demonstration scenes, whose plain buttons are named after what they do.
class DemoScene : public Component {
protected:
    template <class Handler>
    void Bind(std::string_view buttonName, Handler handler) {
        Scenes::Find(buttonName)->GetComponent<Button>()->onClick.Add(this, std::move(handler));
    }
};

}  // namespace Zelva
