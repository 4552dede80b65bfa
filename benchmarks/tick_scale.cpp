// A frame's cost grows in step with the number of ticking components, and a steady frame allocates nothing.
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "support/measure.h"

namespace kage {
namespace {

struct Ager : Component {
    float age = 0;
    void OnFrame() override { age += Time::Delta(); }
};

struct Cost {
    double secondsEach;
    size_t allocations;
};

Cost Measure(int count) {
    Engine engine(Engine::ClockKind::Manual);
    for (int i = 0; i < count; ++i) SceneObject::Create("Ager")->AddComponent<Ager>();
    const std::function<void()> frame = [&engine] { engine.Step(1.0 / 30); };
    return {SecondsPerCall(frame) / count, AllocationsIn(frame)};
}

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    const Cost few = Measure(2'000);
    const Cost many = Measure(20'000);
    ReportAtMost("tick_scale", many.secondsEach / few.secondsEach, 1.5);
    ReportAtMost("tick_scale.allocations", many.allocations, 0);
    return BenchmarkStatus();
}
