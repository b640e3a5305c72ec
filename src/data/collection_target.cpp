/*
 * Registers the component and lists its one described field, targetName.
 */
#include "data/collection_target.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(CollectionTarget);

void CollectionTarget::Describe(Fields& fields) { fields("targetName", targetName); }

}  // namespace Tuvani::Velvetpaw
