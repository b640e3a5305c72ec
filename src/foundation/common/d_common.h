#pragma once

// Everyday helpers, all in the namespace DCommon.

#include "foundation/common/geometry.h"
#include "foundation/common/numbers.h"
#include "foundation/common/skeletons.h"
#include "foundation/common/tween_presets.h"
