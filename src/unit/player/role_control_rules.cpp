#include "unit/player/role_control_rules.h"

#include <array>

#include "common/client_const_define.h"

namespace kage {
namespace {

// The tangents of 22.5 and 67.5 degrees, which part the sectors.
constexpr float kNarrow = 0.414f;
constexpr float kWide = 2.415f;
constexpr std::string_view kBowActionPrefix = "AtkRun_";

std::string Sector(int sector, bool reverted) {
    // The opposite sector is four along.
    const int taken = reverted ? (sector + 3) % 8 + 1 : sector;
    return std::string(kBowActionPrefix) + std::to_string(taken);
}

// Of the three sectors that a quarter spans, by the ratio r = f / g: the one at the axis, the middle one, the one at
// the side. `growing` tells whether the ratio grows toward the side.
int SectorInQuarter(float r, bool growing, std::array<int, 3> sectors) {
    const float toSide = growing ? r : -r;
    if (toSide <= kNarrow) return sectors[0];
    if (toSide < kWide) return sectors[1];
    return sectors[2];
}

}  // namespace

std::string QuadrantAction(float f, float g, bool reverted) {
    if (f == 0 && g == 0) return Sector(1, false);
    if (g == 0) return Sector(f >= 0 ? 3 : 7, reverted);
    if (f == 0) return Sector(g >= 0 ? 1 : 5, reverted);
    const float r = f / g;
    if (f > 0 && g > 0) return Sector(SectorInQuarter(r, true, {1, 2, 3}), reverted);
    if (f < 0 && g > 0) return Sector(SectorInQuarter(r, false, {1, 8, 7}), reverted);
    if (f > 0 && g < 0) return Sector(SectorInQuarter(r, false, {5, 4, 3}), reverted);
    if (f < 0 && g < 0) return Sector(SectorInQuarter(r, true, {5, 6, 7}), reverted);
    return Sector(1, false);
}

int QuadrantZW(float x, float y) {
    if (x >= 0 && y >= 0) return 1;
    if (x >= 0 && y < 0) return 4;
    if (x < 0 && y <= 0) return 3;
    if (x < 0 && y > 0) return 2;
    return 1;
}

int LeftOrRightRotation(float x, float y, float x1, float y1, int angle) {
    const int stick = QuadrantZW(x, y);
    const int unit = QuadrantZW(x1, y1);
    const int a = angle;
    // The stick's quadrant by the unit's; 0 where the two share one and the positions decide.
    static constexpr int kTurns[4][4] = {{0, -1, 1, 1}, {1, 0, -1, 1}, {1, 1, 0, -1}, {-1, 1, 1, 0}};
    if (const int turn = kTurns[unit - 1][stick - 1]; turn != 0) return turn * a;
    switch (unit) {
        case 1:
            return y1 < y ? -a : a;
        case 2:
            return y1 >= y ? -a : a;
        case 3:
            return std::abs(y1) < std::abs(y) ? -a : a;
        default:
            return std::abs(x) < std::abs(x1) ? a : -a;
    }
}

BowWalkMode BowWalkModeOf(std::string_view action) {
    if (action.size() == kBowActionPrefix.size() + 1 && action.starts_with(kBowActionPrefix)) {
        const int sector = action.back() - '0';
        if (sector >= 1 && sector <= 8) {
            constexpr int kStep = ClientConstDefine::MMODE_MOTION_ATKMOVE2 - ClientConstDefine::MMODE_MOTION_ATKMOVE1;
            return {ClientConstDefine::MMODE_MOTION_ATKMOVE1 + kStep * (sector - 1), sector >= 4 && sector <= 6};
        }
    }
    return {ClientConstDefine::MMODE_MOTION_ATKMOVE1, false};
}

}  // namespace kage
