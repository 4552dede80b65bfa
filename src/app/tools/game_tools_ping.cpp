#include <numeric>

#include "app/tools/game_tools.h"
#include "engine/core/engine.h"

namespace kage {
namespace {

constexpr int kGoodBelow = 200;
constexpr int kMediumBelow = 500;
constexpr int kLongestPing = 2000;
constexpr int kPingBeforeAnySample = 50;
constexpr int kSamplesKept = 10;

// Oldest first. They are of this engine's connections.
List<int> gLastPings;
const FrameSystem gForget(FramePhase::Shutdown, [] { gLastPings.Clear(); });

}  // namespace

void GameTools::SetPing(int p) {
    gLastPings.Add(std::min(p, kLongestPing));
    if (gLastPings.Count() > kSamplesKept) gLastPings.RemoveAt(0);
}

int GameTools::GetPing() {
    const int ping = GetPingTimeMS();
    return ping < kGoodBelow ? 3 : ping < kMediumBelow ? 2 : 1;
}

int GameTools::GetPingTimeMS() { return gLastPings.IsEmpty() ? kPingBeforeAnySample : gLastPings.Last(); }

int GameTools::GetMeanValuePingTimeMS() {
    return gLastPings.IsEmpty() ? 0 : std::accumulate(gLastPings.begin(), gLastPings.end(), 0) / gLastPings.Count();
}

}  // namespace kage
