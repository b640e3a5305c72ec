/*
 * Registers the touch area as a component; its behaviour comes from HitArea.
 */
#include "hud/base/m_raycast_target.h"

namespace Tuvani::Velvetpaw {

REGISTER_COMPONENT(MRaycastTarget);

}
