// The standard easing curves. Scripts and templates give them by these numbers.
#pragma once

namespace kage {

enum class Ease {
    // OutQuad.
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // There, back and there again.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Maps progress from 0 to 1 onto a value that is exactly 0 and 1 at the ends. An unknown code counts as Unset.
float Eased(Ease ease, float progress);

}  // namespace kage
