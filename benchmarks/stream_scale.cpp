// The cost of streaming must follow the density of a scene, not its size.
#include <cmath>
#include <random>

#include "engine/core/engine.h"
#include "scene/scene_object_manager.h"
#include "support/measure.h"

using namespace kage;

namespace {

constexpr float kAreaPerObject = 200;
constexpr float kWalkRadius = 300;
// Long enough for every update to look at the focus, which has moved on by about a cell.
constexpr int kFramesPerUpdate = 2;
constexpr float kRadiansPerUpdate = 0.1f;

double SecondsPerUpdate(Engine& engine, int objects) {
    const float side = std::sqrt(static_cast<float>(objects) * kAreaPerObject);
    const auto scene = MakeShared<SceneObjectDataStruct>();
    scene->Bound = {-side / 2, -side / 2, side, side};
    std::mt19937 random;
    std::uniform_real_distribution<float> place(-side / 2, side / 2);
    for (int index = 0; index < objects; ++index)
        scene->SceneAllObjData.Add({std::to_string(index), {2, 2, 2}, {place(random), 0, place(random)}});

    const Ref<SceneObjectManager> streaming = SceneObjectManager::Instance();
    streaming->ReqLoadAsset = [](const std::string&, const List<Any>&) {};
    streaming->Init(scene);
    float angle = 0;
    const double seconds = SecondsPerCall([&] {
        for (int frame = 0; frame < kFramesPerUpdate; ++frame) engine.Step(0.3);
        angle += kRadiansPerUpdate;
        streaming->OnUpdate(Vector3{std::cos(angle), 0, std::sin(angle)} * kWalkRadius);
    });
    streaming->Destroy();
    return seconds;
}

}  // namespace

int main() {
    Engine engine(Engine::ClockKind::Manual);
    const double small = SecondsPerUpdate(engine, 5'000);
    ReportAtMost("stream_scale", SecondsPerUpdate(engine, 50'000) / small, 2);
    return BenchmarkStatus();
}
