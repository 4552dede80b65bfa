// What a scroll step of a recycling grid costs with many items against few, and whether it creates cells.

#include "engine/canvas/scroll_view.h"
#include "engine/core/engine.h"
#include "support/measure.h"
#include "ui/widgets/smart_grid.h"

namespace kage {

namespace {

constexpr int kCells = 32;
constexpr int kSteps = 100;

struct Result {
    double seconds;
    int cellsCreated;
};

Result Scroll(int items) {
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
    const float start = grid->Rectangle()->Size().y - 2300;
    const auto scrollTo = [&](float y) {
        view->content->SetAnchoredPosition({0, y});
        view->onValueChanged({});
    };
    for (float y = 0; y < start; y += 100) scrollTo(y);
    int bound = 0;
    grid->onInitializeItem = [&](Ref<SceneObject>, int, int) { ++bound; };
    const auto swing = [&] {
        for (int step = 0; step < kSteps; ++step) scrollTo(start + Math::PingPong(step * 30.0f, 1500));
    };
    swing();
    ReportAtLeast(fmt::format("grid_scroll_cells_rebound_of_{}", items), bound, kCells);
    return {SecondsPerCall(swing), grid->Transform()->ChildCount() - kCells};
}

}  // namespace

}  // namespace kage

int main() {
    using namespace kage;
    Engine engine(Engine::ClockKind::Manual);
    const Result few = Scroll(100), many = Scroll(100'000);
    ReportAtMost("grid_scroll", many.seconds / few.seconds, 1.2);
    ReportAtMost("grid_scroll_cells_created", few.cellsCreated + many.cellsCreated, 0);
    return BenchmarkStatus();
}
