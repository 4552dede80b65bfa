// A frame's cost grows in step with the number of ticking components, and a steady frame allocates nothing.
//
// A component's share of a frame is counted in instructions under callgrind, in a run of its own for each side
// (`bench_tick_scale --count N` steps a frame of N components in `CountedFrame`): work done, which load does not
// change, where the larger side's components meet the other work's in the shared cache and its time grows with the
// load. The times are printed beside it for information.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "support/measure.h"
#include "support/turns.h"

namespace kage {
namespace {

struct Ager : Component {
    float age = 0;
    void OnFrame() override { age += Time::Delta(); }
};

constexpr int kFew = 2'000;
constexpr int kMany = 20'000;

// The frame counted; kept out of line so that the instruction counter can tell it apart.
[[gnu::noinline]] void CountedFrame(const std::function<void()>& frame) { frame(); }

struct Cost {
    double secondsEach;
    size_t allocations;
};

// Unless only counted, in which case nothing is measured but the counted frame.
Cost Measure(int count, bool isCounted = false) {
    Engine engine(Engine::ClockKind::Manual);
    for (int i = 0; i < count; ++i) SceneObject::Create("Ager")->AddComponent<Ager>();
    const std::function<void()> frame = [&engine] { engine.Step(1.0 / 30); };
    if (isCounted) {
        frame();
        CountedFrame(frame);
        return {};
    }
    return {SecondsPerCall(frame) / count, AllocationsIn(frame)};
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    // `--count N` makes N components, steps a frame to warm up, and then another alone for the instruction counter.
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        Measure(std::stoi(argv[2]), true);
        return 0;
    }
    const std::vector<std::optional<double>> counted = CountedInstructionsEach(
        "CountedFrame", {{"--count", std::to_string(kFew)}, {"--count", std::to_string(kMany)}});
    if (!counted[0] || !counted[1]) return 1;
    const double fewCounted = *counted[0] / kFew, manyCounted = *counted[1] / kMany;
    const Cost few = Measure(kFew);
    const Cost many = Measure(kMany);
    fmt::print(stderr,
               "tick_scale: a component takes {:.0f} instructions a frame among {} and {:.0f} among {}; {:.1f} ns and "
               "{:.1f} ns (for information)\n",
               fewCounted, kFew, manyCounted, kMany, few.secondsEach * 1e9, many.secondsEach * 1e9);
    ReportAtMost("tick_scale", manyCounted / fewCounted, 1.5);
    ReportAtMost("tick_scale.allocations", many.allocations, 0);
    return BenchmarkStatus();
}
