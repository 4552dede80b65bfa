// A frame of the combat screen with its fourteen slots cooling down, twelve buffs on its bar and the target frame
// shown costs little more than a frame of the screen at rest; once warm it allocates nothing, and the canvas joins
// the many into as few batches as the few.
//
// The target holds on what the client controls: the update (the panels' routines and the engine's step, which builds
// the canvas and hands its draws on, with no window to draw into), timed in rounds, the screen at rest and the busy one
// in turn, in processes of their own, by the processor time of the thread, the figure the middle of the rounds'
// ratios. The whole frame, which also draws the canvas into a 1280 x 720 picture on the software renderer, is printed
// beside it for information: the renderer's time, which a phone's GPU takes, is not the client's to change.
//
// `bench_combat_screen --count rest` (or `busy`) draws only that screen, warm, its measured second of frames in
// `CountedFrames`, for an instruction count that load does not change:
//     valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*CountedFrames*' bench_combat_screen --count
//     busy
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "app/core/client_event_manager.h"
#include "app/core/player_prefs_manager.h"
#include "app/core/timer_manager.h"
#include "base/files.h"
#include "engine/canvas/canvas.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/window/window.h"
#include "support/base/folders.h"
#include "support/measure.h"
#include "support/turns.h"
#include "ui/combat/cd_adepter.h"
#include "ui/combat/combat_screen_scene.h"
#include "unit/registry/unit_object_manager.h"

using namespace kage;

namespace {

constexpr double kFrameSeconds = 1.0 / 30;
constexpr int kWarmFrames = 10;
constexpr int kCountedFrames = 30;

// The managers that the panels reach, and the screen's canvas, scaled so that the whole 1920 x 1080 design shows.
struct Stage {
    Stage() {
        launch->AddComponent<PlayerPrefsManager>();
        launch->AddComponent<ClientEventManager>();
        launch->AddComponent<TimerManager>();
        canvas->Object()->AddComponent<CanvasScaler>()->referenceResolution = {1920, 1080};
    }
    ~Stage() {
        SceneObject::Destroy(launch);
        SceneObject::Destroy(canvas->Object());
    }

    Ref<SceneObject> launch = SceneObject::Create("Launch");
    Ref<UnitObjectManager> units = launch->AddComponent<UnitObjectManager>();
    Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
};

struct Costs {
    double rest = 0;
    double busy = 0;
};

// The seconds of a frame at rest and of a frame with every slot cooling, all buffs shown and the target framed.
Costs Measure(CombatScreenScene& scene, const std::function<void()>& frame) {
    for (int i = 0; i < kWarmFrames; ++i) frame();
    Costs costs;
    costs.rest = SecondsPerCall(frame);
    scene.Busy(JoyStickPanel::kSlotCount, CombatScreenScene::kBuffs, true);
    for (int i = 0; i < kWarmFrames; ++i) frame();
    costs.busy = SecondsPerCall(frame);
    return costs;
}

// A stretch of frames measured for the instruction counter; kept out of line so that it can be told apart.
[[gnu::noinline]] void CountedFrames(const std::function<void()>& frame, int frames) {
    for (int i = 0; i < frames; ++i) frame();
}

void LoadShaders() {
    for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "sample" / "shaders")) {
        Shader::Register(Shader::Parse(*ReadTextFile(entry.path()), entry.path().filename().string()));
    }
}

// The whole frame of one screen, drawn and waited for, for the instruction count.
int CountOne(Engine& engine, std::string_view which) {
    Window window({.mode = WindowMode::Offscreen, .width = 1280, .height = 720});
    LoadShaders();
    Stage screen;
    CombatScreenScene scene(screen.canvas, screen.units);
    if (which == "busy") scene.Busy(JoyStickPanel::kSlotCount, CombatScreenScene::kBuffs, true);
    const auto frame = [&] {
        scene.Routines();
        engine.Step(kFrameSeconds);
        Graphics::Picture()->ReadBack();
    };
    for (int i = 0; i < kWarmFrames; ++i) frame();
    CountedFrames(frame, kCountedFrames);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // The software renderer then draws on this thread, where the processor time is counted.
    setenv("LP_NUM_THREADS", "0", 1);
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        Engine engine(Engine::ClockKind::Manual);
        Screen::SetDisplaySize(1920, 1080);
        return CountOne(engine, argv[2]);
    }

    // The screen at rest and the busy one are timed in turn, each in a process of its own.
    TakingTurns turns;
    // Each keeps the player's settings in a folder of its own.
    const TemporaryFolder data;
    Folders::UseData(data.Path());
    Engine engine(Engine::ClockKind::Manual);
    Screen::SetDisplaySize(1920, 1080);
    std::optional<Turns> update;
    {
        Stage screen;
        CombatScreenScene scene(screen.canvas, screen.units);
        const auto frame = [&] {
            scene.Routines();
            engine.Step(kFrameSeconds);
        };
        for (int i = 0; i < kWarmFrames; ++i) frame();
        int fewBatches = 0;
        int manyBatches = 0;
        int restDraws = 0;
        int busyDraws = 0;
        if (!turns.IsFirst()) {
            restDraws = Graphics::Statistics().drawCalls;
            scene.Busy(1, 1, true);
            for (int i = 0; i < kWarmFrames; ++i) frame();
            fewBatches = scene.Batches(screen.canvas);
            scene.Busy(JoyStickPanel::kSlotCount, CombatScreenScene::kBuffs, true);
            for (int i = 0; i < kWarmFrames; ++i) frame();
            manyBatches = scene.Batches(screen.canvas);
            busyDraws = Graphics::Statistics().drawCalls;
        }
        update = turns.Rounds(frame);
        if (!update) return EXIT_FAILURE;
        if (turns.IsFirst()) return EXIT_SUCCESS;
        fmt::print(stderr, "combat_screen: the canvas draws {} batches at rest and {} busy\n", restDraws, busyDraws);
        ReportAtMost("combat_screen.batch_growth", manyBatches - fewBatches, 0);
        ReportAtLeast("combat_screen.shown_counts", scene.ShownCounts(), JoyStickPanel::kSlotCount);
        ReportAtLeast("combat_screen.target_shown", scene.TargetShown() ? 1 : 0, 1);
        // The digits are drawn anew when a whole second turns; the frame counted is one within a second.
        const Shared<CDAdepter> counting = scene.Panel()->mCDDic.Get(CombatScreenScene::kFirstSkill);
        const auto turnsASecond = [&] {
            const double left = counting->EndTime() - counting->CurrentTime();
            return std::ceil(left) != std::ceil(left - kFrameSeconds);
        };
        while (turnsASecond()) frame();
        ReportAtMost("combat_screen.allocations", AllocationsIn(frame), 0);
    }
    // The first scene goes with this frame; the second, alike, is drawn.
    engine.Step(kFrameSeconds);

    Window window({.mode = WindowMode::Offscreen, .width = 1280, .height = 720});
    LoadShaders();
    Costs whole;
    {
        Stage screen;
        CombatScreenScene scene(screen.canvas, screen.units);
        whole = Measure(scene, [&] {
            scene.Routines();
            engine.Step(kFrameSeconds);
            // Waits for the picture, so that the drawing is in the frame's time.
            Graphics::Picture()->ReadBack();
        });
    }

    // What the client controls holds the target: the screen's update with the canvas it builds and the draws it
    // hands on. The software renderer's share of the drawn frame, which a phone's GPU takes, is shown beside it.
    const double rest = Median(update->first), busy = Median(update->second);
    ReportAtMost("combat_screen", update->Median([](double rest, double busy) { return busy / rest; }), 1.3);
    fmt::print(stderr,
               "combat_screen: the update takes {:.1f} us at rest, {:.1f} us busy; the whole frame drawn on the "
               "software renderer {:.0f} us at rest, {:.0f} us busy (ratio {:.2f}, for information)\n",
               rest * 1e6, busy * 1e6, whole.rest * 1e6, whole.busy * 1e6, whole.busy / whole.rest);
    return BenchmarkStatus();
}
