#pragma once

#include "foundation/library.h"

namespace engine {
class Toggle;
}

namespace Zelva {

/// A row of dots, one of which is lit to show the carousel's page.
class DotNavigation : public Component {
public:
    void Describe(Fields& fields) override { fields("dotPrefab", _dotPrefab); }

    void Init(int count);
    void On(int index);
    void Clear();

private:
    Ref<SceneObject> _dotPrefab;
    std::vector<Ref<Toggle>> _toggleList;
};

}  // namespace Zelva
