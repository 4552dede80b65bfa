// The combat screen at its busiest, its fourteen slots cooling down, twelve buffs on its bar and the target frame
// shown, adds little to a drawn frame of the village that it stands over; once warm it allocates nothing in a whole
// second of frames, and the canvas joins the many into as few batches as the few.
//
// The figure compares like with like: the whole frame, drawn into a 1280 x 720 picture on the software renderer and
// waited for, of the village of `world_frame` with the busy screen over it, against the baseline, the same bare village
// drawn without the screen. Each is counted in instructions under callgrind in a run of its own, work done that load
// does not change: the screen's update, the canvas it builds, the draws it hands on and the renderer's work for the
// pixels it covers, on top of the village's. The same two frames timed in turn, in processes of their own by the
// processor time of the main thread (on which the renderer draws), are printed beside it for information.
//
// `bench_combat_screen --count village` (or `screen`) draws only that frame, warm, its measured frames in
// `CountedFrames`, for the instruction count:
//     valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*CountedFrames*' bench_combat_screen --count
//     screen
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/window/window.h"
#include "screens/combat/cd_adepter.h"
#include "screens/combat/combat_screen_scene.h"
#include "support/base/folders.h"
#include "support/measure.h"
#include "support/turns.h"
#include "support/village.h"
#include "unit/registry/unit_object_manager.h"

using namespace kage;

namespace {

constexpr double kFrameSeconds = 1.0 / 30;
constexpr int kWarmFrames = 10;
// Under callgrind, which runs the renderer some fifty times as slowly, a drawn frame is warm after a few, and the
// frames counted are few: the manual clock makes them the same frames in every run.
constexpr int kCountedWarmFrames = 3;
constexpr int kCountedFrames = 2;
// A second of frames, in which every slot's digits turn once.
constexpr int kSecondOfFrames = 30;
constexpr std::string_view kBaseline = "village";
constexpr std::string_view kWithScreen = "screen";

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

// The bare village of `world_frame`, really drawn, with the busy combat screen over it or not.
class DrawnFrame {
public:
    DrawnFrame(Engine& engine, bool withScreen, int warmFrames)
        : mEngine(engine), mWindow({.mode = WindowMode::Offscreen, .width = 1280, .height = 720}) {
        RegisterSampleShaders();
        mVillage = BuildVillage();
        mVillage.pond->SetEnabled(false);
        mVillage.shadows->SetEnabled(false);
        mVillage.chain->SetEnabled(false);
        if (withScreen) {
            mStage.emplace();
            mScene.emplace(mStage->canvas, mStage->units);
            mScene->Busy(JoyStickPanel::kSlotCount, CombatScreenScene::kBuffs, true);
        }
        for (int i = 0; i < warmFrames; ++i) Draw();
    }

    void Draw() {
        if (mScene) mScene->Routines();
        mEngine.Step(kFrameSeconds);
        // Waits for the picture, so that the drawing is in the frame's time.
        Graphics::Picture()->ReadBack();
    }

private:
    Engine& mEngine;
    Window mWindow;
    Village mVillage;
    std::optional<Stage> mStage;
    std::optional<CombatScreenScene> mScene;
};

// A stretch of frames measured for the instruction counter; kept out of line so that it can be told apart.
[[gnu::noinline]] void CountedFrames(DrawnFrame& frame, int frames) {
    for (int i = 0; i < frames; ++i) frame.Draw();
}

// The screen's own rows, checked on its update with no window to draw into: its batches, what it shows, and that a
// second of its frames allocates nothing.
void CheckTheScreen(Engine& engine) {
    Stage screen;
    CombatScreenScene scene(screen.canvas, screen.units);
    const auto frame = [&] {
        scene.Routines();
        engine.Step(kFrameSeconds);
    };
    for (int i = 0; i < kWarmFrames; ++i) frame();
    const int restDraws = Graphics::Statistics().drawCalls;
    scene.Busy(1, 1, true);
    for (int i = 0; i < kWarmFrames; ++i) frame();
    const int fewBatches = scene.Batches(screen.canvas);
    scene.Busy(JoyStickPanel::kSlotCount, CombatScreenScene::kBuffs, true);
    for (int i = 0; i < kWarmFrames; ++i) frame();
    const int manyBatches = scene.Batches(screen.canvas);
    const int busyDraws = Graphics::Statistics().drawCalls;
    fmt::print(stderr, "combat_screen: the canvas draws {} batches at rest and {} busy\n", restDraws, busyDraws);
    ReportAtMost("combat_screen.batch_growth", manyBatches - fewBatches, 0);
    ReportAtLeast("combat_screen.shown_counts", scene.ShownCounts(), JoyStickPanel::kSlotCount);
    ReportAtLeast("combat_screen.target_shown", scene.TargetShown() ? 1 : 0, 1);
    // From the middle of a second to the middle of the next, so that the frame in which every slot's digits turn is
    // among them. No count ends in them: a count's end sets its flash timer, which the timer manager makes anew.
    for (int i = 0; i < kSecondOfFrames / 2; ++i) frame();
    const size_t allocations = AllocationsIn([&] {
        for (int i = 0; i < kSecondOfFrames; ++i) frame();
    });
    ReportAtMost("combat_screen.allocations", static_cast<double>(allocations), 0);
}

}  // namespace

int main(int argc, char** argv) {
    // The software renderer then draws on this thread, where the processor time is counted.
    setenv("LP_NUM_THREADS", "0", 1);
    if (argc == 3 && std::string_view(argv[1]) == "--count") {
        const std::string_view which = argv[2];
        if (which != kBaseline && which != kWithScreen) {
            fmt::print(stderr, "combat_screen: no frame {}\n", which);
            return 2;
        }
        Engine engine(Engine::ClockKind::Manual);
        Screen::SetDisplaySize(1920, 1080);
        DrawnFrame frame(engine, which == kWithScreen, kCountedWarmFrames);
        CountedFrames(frame, kCountedFrames);
        return EXIT_SUCCESS;
    }

    const std::vector<std::optional<double>> counted = CountedInstructionsEach(
        "CountedFrames", {{"--count", std::string(kBaseline)}, {"--count", std::string(kWithScreen)}});
    const std::optional<double> baseline = counted[0], withScreen = counted[1];
    if (!baseline || !withScreen) return EXIT_FAILURE;

    // The village alone and with the screen are timed in turn, each in a process of its own.
    TakingTurns turns;
    // Each keeps the player's settings in a folder of its own.
    const TemporaryFolder data;
    Folders::UseData(data.Path());
    Engine engine(Engine::ClockKind::Manual);
    Screen::SetDisplaySize(1920, 1080);
    if (!turns.IsFirst()) {
        CheckTheScreen(engine);
        // The checked screen goes with this frame.
        engine.Step(kFrameSeconds);
    }
    std::optional<Turns> timed;
    {
        DrawnFrame frame(engine, !turns.IsFirst(), kWarmFrames);
        timed = turns.Rounds([&frame] { frame.Draw(); });
    }
    if (!timed) return EXIT_FAILURE;
    if (turns.IsFirst()) return EXIT_SUCCESS;

    fmt::print(stderr,
               "combat_screen: a drawn frame takes {:.1f} million instructions without the screen and {:.1f} million "
               "with it; {:.2f} ms and {:.2f} ms of the main thread's time (ratio {:.2f} in turn, for information)\n",
               *baseline / kCountedFrames / 1e6, *withScreen / kCountedFrames / 1e6, Median(timed->first) * 1e3,
               Median(timed->second) * 1e3,
               timed->Median([](double village, double screen) { return screen / village; }));
    ReportAtMost("combat_screen", *withScreen / *baseline, 1.3);
    return BenchmarkStatus();
}
