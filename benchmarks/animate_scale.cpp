// A frame's cost grows in step with the number of animated models, and a steady frame allocates nothing.
//
// A model's share of the frames is counted in instructions under callgrind, in a run of its own for each side
// (`bench_animate_scale --count N` runs a second of frames of N models in `CountedFrames`): work done, which load
// does not change, where the larger side's bones meet the other work's in the shared cache and its time grows with
// the load. The times are printed beside it for information.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "support/measure.h"
#include "support/turns.h"

namespace kage {
namespace {

constexpr int kLimbs = 4;
constexpr int kBonesInALimb = 5;
constexpr int kKeys = 30;
constexpr int kFew = 30;
constexpr int kMany = 300;

std::string BoneName(int limb) { return "Bone" + std::to_string(limb); }

Shared<AnimationClip> Sway(float degrees) {
    const auto clip = MakeShared<AnimationClip>();
    for (int limb = 0; limb < kLimbs; ++limb) {
        std::string path = BoneName(limb);
        for (int bone = 0; bone < kBonesInALimb; ++bone, path += "/" + BoneName(limb)) {
            ClipTrack turn{path, TrackProperty::Rotation};
            ClipTrack shift{path, TrackProperty::Position};
            for (int key = 0; key < kKeys; ++key) {
                const float time = key / (kKeys - 1.0f);
                const Quaternion q = Quaternion::Euler(degrees * time, 0, 0);
                turn.times.Add(time);
                turn.values.AddRange({q.x, q.y, q.z, q.w});
                shift.times.Add(time);
                shift.values.AddRange({0, time, 0});
            }
            clip->tracks.AddRange({turn, shift});
        }
    }
    return clip;
}

// Two states that keep fading into each other.
Shared<AnimatorController> Controller() {
    const auto state = [](std::string name, std::string next, float degrees) {
        return AnimatorState{.name = name,
                             .clip = Sway(degrees),
                             .behaviours = {"StateBehaviour"},
                             .transitions = {{.to = next, .exitTime = 0.8f, .duration = 0.2f}}};
    };
    const auto controller = MakeShared<AnimatorController>();
    controller->layers.Add({.states = {state("Idle", "Run", 20), state("Run", "Idle", 90)}});
    return controller;
}

// The frames counted; kept out of line so that the instruction counter can tell them apart.
[[gnu::noinline]] void CountedFrames(const std::function<void()>& frames) { frames(); }

struct Cost {
    double secondsEach;
    size_t allocations;
};

// Unless only counted, in which case nothing is measured but the counted frames.
Cost Measure(int count, bool isCounted = false) {
    Engine engine(Engine::ClockKind::Manual);
    const Shared<AnimatorController> controller = Controller();
    List<Ref<SceneTransform>> tips;
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> model = SceneObject::Create("Model");
        for (int limb = 0; limb < kLimbs; ++limb) {
            Ref<SceneTransform>& tip = tips.Add(model->Transform());
            for (int bone = 0; bone < kBonesInALimb; ++bone)
                tip = SceneObject::Create(BoneName(limb), tip)->Transform();
        }
        model->AddComponent<Animator>()->SetController(controller);
    }

    // Long enough to take in a whole state and its fade. The world poses are read as skinning would read them.
    const std::function<void()> frames = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            engine.Step(1.0 / 30);
            for (const Ref<SceneTransform> tip : tips) benchmark::DoNotOptimize(tip->LocalToWorld());
        }
    };
    if (isCounted) {
        frames();
        CountedFrames(frames);
        return {};
    }
    return {SecondsPerCall(frames) / count, AllocationsIn(frames)};
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    // `--count N` makes N models, runs a second of frames to warm up, and then another alone for the instruction
    // counter.
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        Measure(std::stoi(argv[2]), true);
        return 0;
    }
    const std::vector<std::optional<double>> counted = CountedInstructionsEach(
        "CountedFrames", {{"--count", std::to_string(kFew)}, {"--count", std::to_string(kMany)}});
    if (!counted[0] || !counted[1]) return 1;
    const double fewCounted = *counted[0] / kFew, manyCounted = *counted[1] / kMany;
    const Cost few = Measure(kFew);
    const Cost many = Measure(kMany);
    fmt::print(stderr,
               "animate_scale: a model's second of frames takes {:.0f} thousand instructions among {} and {:.0f} "
               "thousand among {}; {:.1f} us and {:.1f} us (for information)\n",
               fewCounted / 1e3, kFew, manyCounted / 1e3, kMany, few.secondsEach * 1e6, many.secondsEach * 1e6);
    ReportAtMost("animate_scale", manyCounted / fewCounted, 1.3);
    ReportAtMost("animate_scale.allocations", many.allocations, 0);
    return BenchmarkStatus();
}
