// A frame's cost grows in step with the number of animated models, and a steady frame allocates nothing.
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "support/measure.h"

namespace kage {
namespace {

constexpr int kLimbs = 4;
constexpr int kBonesInALimb = 5;
constexpr int kKeys = 30;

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

struct Cost {
    double secondsEach;
    size_t allocations;
};

Cost Measure(int count) {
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
    return {SecondsPerCall(frames) / count, AllocationsIn(frames)};
}

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    const Cost few = Measure(30);
    const Cost many = Measure(300);
    ReportAtMost("animate_scale", many.secondsEach / few.secondsEach, 1.3);
    ReportAtMost("animate_scale.allocations", many.allocations, 0);
    return BenchmarkStatus();
}
