// The quest driver's and the quest-flow manager's frame cost for each quest and each escort is the same with 200
// quests in the records and 20 escorts alive as with 20 quests and 2 escorts, and once warm their frames allocate
// nothing.
//
// The world is tests/quest/quest_world.h: quests in progress with far reach-position steps, and escorts on their way
// with the player beside the one that it follows.
#include <algorithm>
#include <chrono>
#include <limits>

#include "quest/quest_world.h"
#include "support/measure.h"

namespace kage {
namespace {

constexpr int kFewQuests = 20, kFewEscorts = 2;
constexpr int kManyQuests = 200, kManyEscorts = 20;
// Two seconds of frames cover every cadence of both managers several times.
constexpr int kFrames = 60;
constexpr int kSeries = 15;

class World : public QuestWorld {
public:
    using QuestWorld::QuestWorld;
    void TestBody() override {}

    // The best over several series of the seconds that a frame of the two managers takes, per quest and escort.
    double SecondsPerItem() {
        using Clock = std::chrono::steady_clock;
        double best = std::numeric_limits<double>::infinity();
        for (int series = 0; series < kSeries; ++series) {
            Clock::duration spent{};
            for (int frame = 0; frame < kFrames; ++frame) {
                Frame();
                const Clock::time_point start = Clock::now();
                Managers();
                spent += Clock::now() - start;
            }
            best = std::min(best, std::chrono::duration<double>(spent).count() / kFrames / mItems);
        }
        return best;
    }
    size_t Allocations() {
        size_t total = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            Frame();
            total += AllocationsIn([this] { Managers(); });
        }
        return total;
    }
};

struct Measured {
    double seconds;
    size_t allocations;
};

Measured Measure(int quests, int escorts) {
    World world(quests, escorts);
    if (world.Escorts() != escorts || world.Points() != static_cast<size_t>(quests)) {
        fmt::print("quest_tick: the world holds {} escorts and {} points, not {} and {}\n", world.Escorts(),
                   world.Points(), escorts, quests);
    }
    // Warm: every cadence has run and every list has grown to its size.
    for (int frame = 0; frame < 2 * kFrames; ++frame) {
        world.Frame();
        world.Managers();
    }
    return {world.SecondsPerItem(), world.Allocations()};
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    benchmark::Initialize(&argc, argv);
    const Measured few = Measure(kFewQuests, kFewEscorts);
    const Measured many = Measure(kManyQuests, kManyEscorts);
    ReportAtMost("quest_tick.per_item", many.seconds / few.seconds, 1.2);
    ReportAtMost("quest_tick.allocations", static_cast<double>(many.allocations + few.allocations), 0);
    return BenchmarkStatus();
}
