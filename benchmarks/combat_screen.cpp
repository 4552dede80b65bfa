// A frame of the combat screen with its fourteen slots cooling down, twelve buffs on its bar and the target frame
// shown costs little more than a frame of the screen at rest; once warm it allocates nothing, and the canvas joins
// the many into as few batches as the few.
#include <cmath>

#include <fmt/format.h>

#include "app/core/client_event_manager.h"
#include "app/core/player_prefs_manager.h"
#include "app/core/timer_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "support/measure.h"
#include "ui/combat/cd_adepter.h"
#include "ui/combat/combat_screen_scene.h"
#include "unit/registry/unit_object_manager.h"

using namespace kage;

namespace {

constexpr double kFrameSeconds = 1.0 / 30;
constexpr int kWarmFrames = 10;

}  // namespace

int main() {
    Engine engine(Engine::ClockKind::Manual);
    Screen::SetDisplaySize(1920, 1080);
    const Ref<SceneObject> launch = SceneObject::Create("Launch");
    launch->AddComponent<PlayerPrefsManager>();
    launch->AddComponent<ClientEventManager>();
    launch->AddComponent<TimerManager>();
    const Ref<UnitObjectManager> units = launch->AddComponent<UnitObjectManager>();
    const Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();

    CombatScreenScene scene(canvas, units);
    const auto frame = [&] {
        scene.Routines();
        engine.Step(kFrameSeconds);
    };
    for (int i = 0; i < kWarmFrames; ++i) frame();
    const double rest = SecondsPerCall(frame);

    scene.Busy(1, 1, true);
    for (int i = 0; i < kWarmFrames; ++i) frame();
    const int fewBatches = scene.Batches(canvas);
    scene.Busy(JoyStickPanel::kSlotCount, CombatScreenScene::kBuffs, true);
    for (int i = 0; i < kWarmFrames; ++i) frame();
    const int manyBatches = scene.Batches(canvas);
    const double busy = SecondsPerCall(frame);

    ReportAtMost("combat_screen", busy / rest, 1.3);
    ReportAtMost("combat_screen.batch_growth", manyBatches - fewBatches, 0);
    // The digits are drawn anew when a whole second turns; the frame counted is one within a second.
    const Shared<CDAdepter> counting = scene.Panel()->mCDDic.Get(CombatScreenScene::kFirstSkill);
    const auto turnsASecond = [&] {
        const double left = counting->EndTime() - counting->CurrentTime();
        return std::ceil(left) != std::ceil(left - kFrameSeconds);
    };
    while (turnsASecond()) frame();
    ReportAtMost("combat_screen.allocations", AllocationsIn(frame), 0);
    fmt::print(stderr, "combat_screen: a frame takes {:.0f} us at rest, {:.0f} us busy; {} batches, {} with one slot\n",
               rest * 1e6, busy * 1e6, manyBatches, fewBatches);
    return BenchmarkStatus();
}
