/*
 * Registers the component and passes its order to `Fields` as "order".
 */
#include "engine/render/sorting_group.h"

namespace engine {

REGISTER_COMPONENT(SortingGroup);

void SortingGroup::Describe(Fields& fields) { fields("order", sortingOrder); }

}  // namespace engine
