#pragma once

#include "engine/scene/component.h"

namespace engine {

/// While enabled, the renderers on and below its object sort among themselves, and as one against everything else.
class SortingGroup : public Component {
public:
    void Describe(Fields& fields) override;

    int sortingOrder = 0;
};

}  // namespace engine
