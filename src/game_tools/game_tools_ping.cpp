/*
 * Records ping samples and reads back the latest and the mean; the latest is graded 3 below 200
 * ms, 2 below 500, otherwise 1.
 */
#include "game_tools/game_tools.h"
#include "net/session/ping_samples.h"

namespace kage {
namespace {

constexpr int kGoodBelow = 200;
constexpr int kMediumBelow = 500;

}  // namespace

void GameTools::SetPing(int p) { AddPingSample(p); }

int GameTools::GetPing() {
    const int ping = GetPingTimeMS();
    return ping < kGoodBelow ? 3 : ping < kMediumBelow ? 2 : 1;
}

int GameTools::GetPingTimeMS() { return LastPingMs(); }

int GameTools::GetMeanValuePingTimeMS() { return MeanPingMs(); }

}  // namespace kage
