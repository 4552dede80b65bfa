/*
 * Holds one shared list of round trips: AddPingSample fills it, LastPingMs and MeanPingMs read it,
 * and the engine's shutdown empties it.
 */
#include "net/session/ping_samples.h"

#include <algorithm>
#include <numeric>

#include "base/list.h"
#include "engine/core/engine.h"

namespace kage {
namespace {

constexpr int kLongestPing = 2000;
constexpr int kPingBeforeAnySample = 50;
constexpr int kSamplesKept = 10;

// Oldest first. They are of this engine's connections.
List<int> gLastPings;
const FrameSystem gForget(FramePhase::Shutdown, [] { gLastPings.Clear(); });

}  // namespace

void AddPingSample(int milliseconds) {
    gLastPings.Add(std::min(milliseconds, kLongestPing));
    if (gLastPings.Count() > kSamplesKept) gLastPings.RemoveAt(0);
}

int LastPingMs() { return gLastPings.IsEmpty() ? kPingBeforeAnySample : gLastPings.Last(); }

// Integer division drops the fraction: 30, 40 and 45 add up to 115, and the mean is 38.
int MeanPingMs() {
    return gLastPings.IsEmpty() ? 0 : std::accumulate(gLastPings.begin(), gLastPings.end(), 0) / gLastPings.Count();
}

}  // namespace kage
