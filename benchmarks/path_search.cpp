// A search over a large walled grid costs about the same for each cell that it closes, whether it closes a few hundred
// or two thousand, and allocates nothing once its pools are warm.
//
// A closed cell's share of a search is counted in instructions under callgrind, in a run of its own for each search
// (`bench_path_search --count X Z` searches from the middle of the grid to the cell X, Z in `CountedSearch`): work
// done, which load does not change, where the long search's open list and cells would meet the other work's in the
// shared cache and its time grow with the load. The times are printed beside it for information.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "common/global_data.h"
#include "support/measure.h"
#include "support/turns.h"
#include "unit/move/maze.h"
#include "unit/move/scene_walkable_data.h"
#include "unit/move/walkable_data_manager.h"

namespace kage {
namespace {

constexpr int kSide = 512;
constexpr int kFewClosed = 200;
constexpr int kManyClosed = 2000;
// Searches that close within this share of their aim count as it.
constexpr double kNearAim = 0.1;
constexpr float kHeight = 1.8f;
constexpr float kClimb = 0.5f;

// Walls every 7 rows, each with a gap of 3 cells every 29 columns at an offset that changes from wall to wall, and
// pillars between them; the ground rises and falls gently.
Shared<SceneWalkableData> WalledGrid() {
    auto data = MakeShared<SceneWalkableData>();
    data->SceneWidth = kSide;
    data->SceneHeight = kSide;
    data->GridSize = 1;
    data->MaxFloor = 1;
    for (int x = 0; x < kSide; ++x) {
        MainWalkDataOneLine& line = data->MainWalkDataList.Add({});
        for (int z = 0; z < kSide; ++z) {
            const bool wall = x % 7 == 3 && (z + x * 5) % 29 > 2;
            const bool pillar = x % 7 == 0 && z % 5 == 2;
            line.WalkMarkerLineList.Add(wall || pillar ? PointWalkableData::UNIT_SIZE : 0);
            line.FloorHeightLineList.Add(0.3f * std::sin(static_cast<float>(x + 2 * z) * 0.05f));
            line.SpaceHeightLineList.Add(10);
        }
    }
    return data;
}

struct Route {
    int toX = 0;
    int toZ = 0;
    int closed = 0;
};

constexpr int kFromX = kSide / 2;
constexpr int kFromZ = kSide / 2;

bool Search(Maze& maze, const Route& route) {
    Shared<Point> start = PointPool::GetPoint();
    start->X = kFromX;
    start->Z = kFromZ;
    const Shared<Point> end = PointPool::GetPoint();
    end->X = route.toX;
    end->Z = route.toZ;
    // Kept, so that the route's list allocates only once.
    static List<Vector3> paths;
    paths.Clear();
    const bool reached = maze.RequestPath(std::move(start), end, paths, true, false, 1, kHeight, kClimb, false, false);
    PointPool::RemovePoint(end);
    return reached;
}

// Of the reachable ends on a lattice around the start, the one whose search closes the number of cells nearest `aim`.
Route RouteClosing(Maze& maze, int aim) {
    constexpr int kReach = 120;
    constexpr int kStride = 3;
    Route best;
    for (int dx = -kReach; dx <= kReach; dx += kStride) {
        for (int dz = -kReach; dz <= kReach; dz += kStride) {
            const Route route{kFromX + dx, kFromZ + dz};
            if (!Search(maze, route)) continue;
            if (std::abs(maze.ClosedCount() - aim) < std::abs(best.closed - aim)) {
                best = {route.toX, route.toZ, maze.ClosedCount()};
            }
        }
    }
    return best;
}

// The search counted; kept out of line so that the instruction counter can tell it apart.
[[gnu::noinline]] void CountedSearch(Maze& maze, const Route& route) { Search(maze, route); }

std::vector<std::string> CountArguments(const Route& route) {
    return {"--count", std::to_string(route.toX), std::to_string(route.toZ)};
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    // A search that gives up writes a line.
    GlobalData::mTrace = false;
    WalkableDataManager::Instance()->Init(Any(WalledGrid()));
    Maze maze;
    // `--count X Z` searches to that end once to warm the pools, and then again alone for the instruction counter.
    if (argc == 4 && std::string_view(argv[1]) == "--count") {
        const Route route{std::stoi(argv[2]), std::stoi(argv[3])};
        if (!Search(maze, route)) {
            fmt::print(stderr, "path_search: no path to {}, {}\n", route.toX, route.toZ);
            return 1;
        }
        CountedSearch(maze, route);
        return 0;
    }
    const Route few = RouteClosing(maze, kFewClosed);
    const Route many = RouteClosing(maze, kManyClosed);
    const bool near = std::abs(few.closed - kFewClosed) <= kFewClosed * kNearAim &&
                      std::abs(many.closed - kManyClosed) <= kManyClosed * kNearAim;
    ReportAtMost("path_search_routes_off_aim", near ? 0 : 1, 0);

    const std::vector<std::optional<double>> counted =
        CountedInstructionsEach("CountedSearch", {CountArguments(few), CountArguments(many)});
    if (!counted[0] || !counted[1]) return 1;
    const double fewCounted = *counted[0] / few.closed, manyCounted = *counted[1] / many.closed;
    // The two take turns, so that both meet the same load.
    Search(maze, many);
    const Turns timed = InTurn([&] { Search(maze, few); }, [&] { Search(maze, many); });
    fmt::print(stderr,
               "path_search: a closed cell takes {:.0f} instructions among {} and {:.0f} among {}; {:.1f} ns and "
               "{:.1f} ns (ratio {:.2f} in turn, for information)\n",
               fewCounted, few.closed, manyCounted, many.closed, Median(timed.first) / few.closed * 1e9,
               Median(timed.second) / many.closed * 1e9, timed.Median([&](double fewSeconds, double manySeconds) {
                   return (manySeconds / many.closed) / (fewSeconds / few.closed);
               }));
    ReportAtMost("path_search", manyCounted / fewCounted, 1.2);
    ReportAtMost("path_search_allocations", static_cast<double>(AllocationsIn([&] { Search(maze, many); })), 0);
    return BenchmarkStatus();
}
