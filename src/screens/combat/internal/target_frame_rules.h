// The arithmetic of the target frames, over plain values.
#pragma once

#include <optional>
#include <string>

#include "base/math.h"
#include "net/model/stat_value.h"

namespace kage::target_frame {

// The shields over an HP bar: shield 1 extends the HP by the absorb; shield 2 shows the absorb alone when HP and
// absorb together pass the total as sent. `hpFill` is empty where the HP fill is left as it is.
struct ShieldLook {
    bool shield1 = false;
    float shield1Fill = 0;
    bool shield2 = false;
    float shield2Fill = 0;
    std::optional<float> hpFill;
};
ShieldLook Shields(const StatValue& hp, double absorb);

// The threat ball, green through yellow to red. Empty above 1, where it keeps its colour.
std::optional<Color> HateColour(double share);
// "45%" for 0.45. The share comes as a float, and is printed with a float's digits.
std::string HateText(float share);

}  // namespace kage::target_frame
