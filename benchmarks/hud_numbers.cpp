// Floating numbers cost the same for each number whether six units or sixty are hit, and allocate nothing once their
// pool and animation cache are warm.
//
// The cost is counted in instructions under callgrind, in a run of its own for each side (`bench_hud_numbers --count
// N` hits N of the sixty units and counts a number's whole run of frames in `CountedFrames`): work done, which load
// does not change, where the side with sixty units meets the other work's in the shared cache and its time grows with
// the load. The times are printed beside it for information.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "common/game_define.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "support/measure.h"
#include "support/turns.h"
#include "ui/hud/hud_image_number.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_num_pool.h"
#include "ui/widgets/gui_sprite_name.h"

namespace kage {
namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kNumbersPerUnit = 5;
constexpr int kColumns = 10;
constexpr int kFewUnits = 6;
constexpr int kManyUnits = 60;
// Frames in a measured round.
constexpr int kRound = 6;
// Frames that a critical number runs. The units start their hits spread evenly over it, however many are hit, so that
// their numbers run out of step as a fight's do: in step, a few units' numbers would all hold still together in some
// frames, which the canvas skips, and their frames would seem cheaper than those of many units.
constexpr int kNumberFrames = 24;
// The amounts shown all have five digits, so that a number is drawn with as many images however long the fight has
// run: with growing amounts, the later rounds would draw more digits for each number than the earlier.
constexpr int64_t kFirstAmount = 10000;
constexpr int64_t kAmounts = 90000;

Ref<SceneObject> Part(const char* name, Ref<SceneObject> parent) {
    const Ref<SceneObject> part = SceneObject::Create(name, parent->Transform());
    part->AddComponent<RectTransform>();
    return part;
}

Ref<SceneObject> Digit() {
    const Ref<SceneObject> digit = SceneObject::CreateDormant("ImageNum");
    digit->AddComponent<RectTransform>()->SetSizeDelta({14, 20});
    digit->AddComponent<Image>();
    digit->AddComponent<GUISpriteName>();
    return digit;
}

// A number shown on a unit, known by its amount, which no other number has.
struct Shown {
    Ref<HUDImageNumber> number;
    int64_t amount = 0;
};

struct Fight {
    Engine engine{Engine::ClockKind::Manual};
    List<Ref<SceneTransform>> heads;
    List<List<Shown>> shown;
    Ref<HUDManager> huds;
    Ref<Canvas> canvas;
    int frame = 0;
    int64_t amount = kFirstAmount;
    // The first this many units are hit.
    int hitting = 0;
    // The frame from which they are hit.
    int hitFrom = 0;

    explicit Fight(int units) {
        Screen::SetDisplaySize(1334, 750);
        const Ref<SceneObject> root = SceneObject::Create("UIRoot");
        const Ref<SceneObject> extend = Part("CanvasExtend", root);
        canvas = extend->AddComponent<Canvas>();
        Part("HUD", extend);
        Part("HUDNum", extend);
        const Ref<Camera> camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
        camera->Object()->SetTag("MainCamera");
        camera->Transform()->SetPosition({0, 0, -20});
        huds = SceneObject::Create("Launch")->AddComponent<HUDManager>();
        huds->GetHudNum()->Init(Digit());
        // A grid over the whole screen, each unit's numbers in a place of their own, as a spread-out fight has them:
        // then a frame costs the canvas the same for each number, however many units are hit.
        for (int i = 0; i < units; ++i) {
            const Ref<SceneObject> head = SceneObject::Create("Head");
            const auto column = static_cast<float>(i % kColumns);
            const auto row = static_cast<float>(i / kColumns);
            head->Transform()->SetPosition({(column - 4.5f) * 4, (row - 2.5f) * 3.5f, 0});
            heads.Add(head->Transform());
            shown.Add({});
            shown.Last().Reserve(kNumbersPerUnit);
        }
        Hitting(units);
    }

    // Until the hit units have their numbers in flight and the pool and the animation cache hold what they need.
    void Hitting(int units) {
        hitting = units;
        hitFrom = frame;
        for (int i = 0; i < 60; ++i) Frame();
    }

    // Every unit with fewer than kNumbersPerUnit numbers is hit again, with critical damage or, every other time, a
    // critical heal on the local player: the kinds that join no stacking group and no cap.
    void Hit() {
        for (int i = 0; i < hitting; ++i) {
            List<Shown>& own = shown[i];
            own.RemoveIf(
                [](const Shown& s) { return !s.number || s.number->Value() != s.amount || !s.number->Running(); });
            if (frame < hitFrom + i * kNumberFrames / hitting || own.Count() >= kNumbersPerUnit) continue;
            amount = kFirstAmount + (amount + 1 - kFirstAmount) % kAmounts;
            const bool heal = amount % 2 == 0;
            huds->ShowBloodNumber(
                heal, heads[i], amount,
                heal ? GameDefine::SkillStageEffectType_AddHPVA : GameDefine::SkillStageEffectType_VA);
            own.Add({Newest(), amount});
        }
    }

    Ref<HUDImageNumber> Newest() const {
        const Ref<RectTransform> root = huds->GetHUDNumRoot();
        return root->GetChild(root->ChildCount() - 1)->Object()->GetComponent<HUDImageNumber>();
    }

    void Frame() {
        ++frame;
        Hit();
        engine.Step(kFrame);
    }

    // At the start of a frame, once the numbers that ended have been replaced.
    int Alive() {
        ++frame;
        Hit();
        int alive = 0;
        for (const List<Shown>& own : shown) {
            for (const Shown& s : own) alive += s.number && s.number->Value() == s.amount && s.number->Running();
        }
        engine.Step(kFrame);
        return alive;
    }

    double SecondsPerNumber() {
        const double perFrame = SecondsPerCall([this] {
                                    for (int i = 0; i < kRound; ++i) Frame();
                                }) /
                                kRound;
        return perFrame / static_cast<double>(hitting * kNumbersPerUnit);
    }
};

// The frames of a number's whole run, in which each unit's numbers pass through every stage once, however they fall
// against the round; kept out of line so that the instruction counter can tell them apart.
[[gnu::noinline]] void CountedFrames(Fight& fight) {
    for (int i = 0; i < kNumberFrames; ++i) fight.Frame();
}

// The same fight of sixty units as the times', of which `units` are hit, each with its numbers in flight.
void StartHitting(Fight& fight, int units) {
    fight.Hitting(kFewUnits);
    if (units != kFewUnits) fight.Hitting(units);
}

}  // namespace
}  // namespace kage

int main(int argc, char** argv) {
    using namespace kage;
    // `--count N` hits N units until their numbers are in flight, runs one more round to warm up, and then counts.
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        Fight fight(kManyUnits);
        StartHitting(fight, std::stoi(argv[2]));
        for (int i = 0; i < kRound; ++i) fight.Frame();
        CountedFrames(fight);
        return 0;
    }
    const std::vector<std::optional<double>> counted = CountedInstructionsEach(
        "CountedFrames", {{"--count", std::to_string(kFewUnits)}, {"--count", std::to_string(kManyUnits)}});
    if (!counted[0] || !counted[1]) return 1;
    const auto perNumber = [](double instructions, int units) {
        return instructions / kNumberFrames / (units * kNumbersPerUnit);
    };
    const double fewInstructions = perNumber(*counted[0], kFewUnits);
    const double manyInstructions = perNumber(*counted[1], kManyUnits);

    // The engine's own frame allocates a little, with or without numbers: that is measured apart and taken off.
    size_t engineOwn = 0;
    {
        Fight none(0);
        engineOwn = AllocationsIn([&] {
            for (int i = 0; i < 2 * kRound; ++i) none.Frame();
        });
    }
    // One fight of sixty units, of which six are hit first and then all: the same scene both times.
    Fight fight(kManyUnits);
    StartHitting(fight, kFewUnits);
    fmt::print(stderr, "hud_numbers: {} numbers alive over {} units\n", fight.Alive(), kFewUnits);
    const double few = fight.SecondsPerNumber();
    fight.Hitting(kManyUnits);
    const int alive = fight.Alive();
    const double many = fight.SecondsPerNumber();
    fmt::print(stderr,
               "hud_numbers: {} numbers alive over {} units; a number's frame takes {:.0f} instructions with {} units "
               "hit and {:.0f} with {}; {:.2f} us and {:.2f} us, a ratio of {:.2f} (for information)\n",
               alive, kManyUnits, fewInstructions, kFewUnits, manyInstructions, kManyUnits, few * 1e6, many * 1e6,
               many / few);
    ReportAtLeast("hud_numbers.alive", alive, kManyUnits * kNumbersPerUnit);
    ReportAtMost("hud_numbers", manyInstructions / fewInstructions, 1.2);
    const size_t withNumbers = AllocationsIn([&] {
        for (int i = 0; i < 2 * kRound; ++i) fight.Frame();
    });
    fmt::print(stderr, "hud_numbers: {} allocations in {} frames, where the engine alone makes {}\n", withNumbers,
               2 * kRound, engineOwn);
    ReportAtMost("hud_numbers.allocations", static_cast<double>(withNumbers) - static_cast<double>(engineOwn), 0);
    // The numbers' own work, without the canvas that draws them, to tell which of the two grows.
    fight.canvas->SetEnabled(false);
    const double manyUndrawn = fight.SecondsPerNumber();
    fight.Hitting(kFewUnits);
    const double fewUndrawn = fight.SecondsPerNumber();
    fmt::print(stderr, "hud_numbers: undrawn, a number costs {:.2f} us with 6 units and {:.2f} us with 60\n",
               fewUndrawn * 1e6, manyUndrawn * 1e6);
    return BenchmarkStatus();
}
