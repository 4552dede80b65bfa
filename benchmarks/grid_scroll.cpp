// A scroll step of a recycling grid costs the same with 100,000 items as with 100, and creates no cells.
//
// A step is counted in instructions under callgrind, in a run of its own for each grid (`bench_grid_scroll --count N`
// swings a grid of N items in `CountedSwing`): work done, which load does not change, where the two grids timed apart
// met different loads and their ratio moved by a third. The times are printed beside it for information.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/canvas/scroll_view.h"
#include "engine/core/engine.h"
#include "support/measure.h"
#include "support/turns.h"
#include "ui/widgets/smart_grid.h"

namespace kage {

namespace {

constexpr int kCells = 32;
constexpr int kSteps = 100;
constexpr int kFew = 100;
constexpr int kMany = 100'000;

struct Grid {
    Ref<ScrollView> view;
    Ref<SmartGridEx> grid;
    float start = 0;
    int bound = 0;

    void ScrollTo(float y) const {
        view->content->SetAnchoredPosition({0, y});
        view->onValueChanged({});
    }

    void Swing() const {
        for (int step = 0; step < kSteps; ++step) ScrollTo(start + Math::PingPong(step * 30.0f, 1500));
    }
};

// The swing counted; kept out of line so that the instruction counter can tell it apart.
[[gnu::noinline]] void CountedSwing(const Grid& grid) { grid.Swing(); }

// A grid of `items`, scrolled to where it swings, and swung once.
Grid Open(int items) {
    const auto view = SceneObject::Create("View")->AddComponent<ScrollView>();
    view->horizontal = false;
    view->Rectangle()->SetSizeDelta({400, 600});
    const auto grid = SceneObject::Create("Grid", view->Transform())->AddComponent<SmartGridEx>();
    view->content = grid->Rectangle();
    for (int i = 0; i < kCells; ++i) SceneObject::Create("Cell", grid->Transform())->AddComponent<RectTransform>();
    grid->ConstraintCount = 4;
    grid->maxIndex = items;
    grid->RePosition();

    // Both grids swing over the last 15 lines that they can scroll to, so that as many cells wrap in each.
    Grid opened{view, grid, grid->Rectangle()->Size().y - 2300};
    for (float y = 0; y < opened.start; y += 100) opened.ScrollTo(y);
    // The grid is returned by value, so the count lives where the handler can always reach it.
    auto bound = MakeShared<int>(0);
    grid->onInitializeItem = [bound](Ref<SceneObject>, int, int) { ++*bound; };
    opened.Swing();
    opened.bound = *bound;
    return opened;
}

struct Result {
    double seconds;
    int cellsCreated;
};

Result Scroll(int items) {
    const Grid grid = Open(items);
    ReportAtLeast(fmt::format("grid_scroll_cells_rebound_of_{}", items), grid.bound, kCells);
    return {SecondsPerCall([&grid] { grid.Swing(); }), grid.grid->Transform()->ChildCount() - kCells};
}

}  // namespace

}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    Engine engine(Engine::ClockKind::Manual);
    // `--count N` opens a grid of N items, swings it once to warm up, and then again alone for the instruction counter.
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        CountedSwing(Open(std::stoi(argv[2])));
        return 0;
    }

    const std::vector<std::optional<double>> counted = CountedInstructionsEach(
        "CountedSwing", {{"--count", std::to_string(kFew)}, {"--count", std::to_string(kMany)}});
    if (!counted[0] || !counted[1]) return 1;
    const Result few = Scroll(kFew), many = Scroll(kMany);
    fmt::print(
        stderr,
        "grid_scroll: a step takes {:.0f} instructions with {} items and {:.0f} with {}; {:.2f} us and {:.2f} us "
        "(for information)\n",
        *counted[0] / kSteps, kFew, *counted[1] / kSteps, kMany, few.seconds / kSteps * 1e6,
        many.seconds / kSteps * 1e6);
    ReportAtMost("grid_scroll", *counted[1] / *counted[0], 1.2);
    ReportAtMost("grid_scroll_cells_created", few.cellsCreated + many.cellsCreated, 0);
    return BenchmarkStatus();
}
