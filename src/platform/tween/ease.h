// The standard easing curves.
#pragma once

#include "platform/base/enum_names.h"

namespace Vantrel {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// How far along a motion is when `time` (0 to 1) of it has passed. The ends are exact; between, it may overshoot.
[[nodiscard]] float Eased(Ease ease, float time);

}  // namespace Vantrel
