/*
 * Registers the marker of a litter spot and its field.
 */
#include "world/litter/garbage_point.h"

namespace Tuvani::Velvetpaw {

void GarbagePoint::Describe(Fields& fields) { fields("areaIndex", areaIndex); }

REGISTER_COMPONENT(GarbagePoint);

}  // namespace Tuvani::Velvetpaw
