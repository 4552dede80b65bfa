/*
 * Turns a unit's health and absorb into bar fills, and a threat share into a ball colour and a
 * label. Nothing is stored, so each result depends on the arguments alone.
 */
#include "screens/combat/internal/target_frame_rules.h"

#include "base/any.h"
#include "base/numbers.h"

namespace kage::target_frame {

namespace {

constexpr double kGreenEnd = 0.3;
constexpr double kYellowEnd = 0.5;
// Past half the threat the green falls from a third along a slope of 1/1.5.
constexpr double kRedSlope = 1.5;
constexpr double kRedStart = 0.6666667;

}  // namespace

ShieldLook Shields(const StatValue& hp, double absorb) {
    ShieldLook look;
    if (absorb == 0) return look;
    const double current = static_cast<double>(hp.current);
    const double whole = static_cast<double>(hp.ShownTotal());
    // The test takes the total as sent, the fills the shown total. With HP 900 and both totals
    // 1000, an absorb of 50 fills 0.9 and 0.95; 200 shows shield 2 at 0.2.
    if (current + absorb > static_cast<double>(hp.total)) {
        look.shield2 = true;
        look.shield2Fill = static_cast<float>(absorb / whole);
        return look;
    }
    look.hpFill = static_cast<float>(current / whole);
    look.shield1 = true;
    look.shield1Fill = static_cast<float>((current + absorb) / whole);
    return look;
}

std::optional<Color> HateColour(double share) {
    if (share <= kGreenEnd) return Color{static_cast<float>(share / kGreenEnd), 1, 0, 1};
    if (share <= kYellowEnd) return Color{1, static_cast<float>(1 - (share - kGreenEnd) / kGreenEnd), 0, 1};
    // Joins the yellow branch at 0.5, where both give green 1/3, and brings green to about 0 at 1.
    if (share <= 1) return Color{1, static_cast<float>(1 - ((share - kYellowEnd) / kRedSlope + kRedStart)), 0, 1};
    return std::nullopt;
}

std::string HateText(float share) { return FormatNumber(Any(share * 100.f), "G") + "%"; }

}  // namespace kage::target_frame
