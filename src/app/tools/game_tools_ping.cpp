/*
 * Feeds ping samples in and reads them back as the last, the mean or a grade.
 */
#include "app/tools/game_tools.h"
#include "net/session/ping_samples.h"

namespace kage {
namespace {

constexpr int kGoodBelow = 200;
constexpr int kMediumBelow = 500;

}  // namespace

void GameTools::SetPing(int p) { ping_samples::Add(p); }

int GameTools::GetPing() {
    const int ping = GetPingTimeMS();
    // 199 gives 3, 200 to 499 give 2, and 500 gives 1.
    return ping < kGoodBelow ? 3 : ping < kMediumBelow ? 2 : 1;
}

int GameTools::GetPingTimeMS() { return ping_samples::Last(); }

int GameTools::GetMeanValuePingTimeMS() { return ping_samples::Mean(); }

}  // namespace kage
