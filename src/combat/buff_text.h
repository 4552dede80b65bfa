// The small texts of the buff table, read as the buffs need them. A piece that is missing or is no number reads as 0.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"

namespace kage {

// "Effect": effect ids separated by ','.
List<int> ParseEffectIds(std::string_view column);

// "BlackCamera": fade-in, fade-out and stay in frames, and the mask's end opacity (0 to 255).
struct BlackCameraFade {
    int fadeIn = 0;
    int fadeOut = 0;
    int stay = 0;
    int endValue = 0;
};
BlackCameraFade ParseBlackCamera(std::string_view column);

// "IsShowUIEffect": the head texts shown as a buff arrives, separated by ','; empty pieces are dropped.
List<std::string> SplitHeadTexts(std::string_view column);

}  // namespace kage
