#pragma once

#include <boost/describe.hpp>

namespace engine {

/// The ways in which a motion speeds up and slows down.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                        InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                        InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
                        InOutBack, InBounce, OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash)

/// Makes a back ease swing a tenth past its end.
constexpr float DEFAULT_OVERSHOOT = 1.70158f;

/// The progress of a motion when the fraction t of its time has passed. `overshoot` is the swing of the back eases;
/// for the flash eases its whole part counts the runs there and back.
float Eased(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT);

}  // namespace engine
