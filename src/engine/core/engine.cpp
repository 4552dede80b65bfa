/*
 * Drives the main loop. FrameSystem objects enter functions in one ordered list, and Step runs
 * them phase by phase between component ticks, routines and posted work. Run repeats Step until an
 * exit code is set, sleeping in between. The loop state is global, and constructing an Engine
 * resets it.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/internal/clock.h"
#include "engine/core/internal/routine_scheduler.h"
#include "engine/core/internal/world.h"
#include "engine/core/scenes.h"

namespace kage {
namespace {

using detail::ResumePoint;

constexpr int kDefaultFrameRate = 30;
constexpr int kPausedFrameRate = 10;

struct System {
    FramePhase phase;
    int order;
    void (*run)();
};

struct LoopState {
    std::optional<int> exitCode;
    int targetFrameRate = kDefaultFrameRate;
    bool paused = false;
    bool focused = true;
};

LoopState gLoop;
std::mutex gPostedMutex;
std::vector<std::function<void()>> gPosted;

// Built at first use, so static FrameSystem objects may register from any file, whatever the order
// of initialization.
std::vector<System>& Systems() {
    static std::vector<System> systems;
    return systems;
}

void RunPhase(FramePhase phase) {
    for (const System& system : Systems()) {
        if (system.phase == phase) Guarded(typeid(Engine), "frame", system.run);
    }
}

// Empties the list under the lock, so the work runs without it. Work that posts more does not
// deadlock, and the addition waits for the next frame.
std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(gPostedMutex);
    return std::exchange(gPosted, {});
}

}  // namespace

FrameSystem::FrameSystem(FramePhase phase, void (*run)(), int order) {
    std::vector<System>& systems = Systems();
    // Inserting behind equal orders keeps systems of the same order in the sequence of their
    // registration.
    systems.insert(std::ranges::upper_bound(systems, order, {}, &System::order), {phase, order, run});
}

Engine::Engine(ClockKind clock) {
    gLoop = {};
    Clock::Get() = {.manual = clock == ClockKind::Manual};
}

Engine::~Engine() {
    World::Get().TellQuit();
    World::Get().DestroyEverything();
    StopEveryRoutine();
    Scenes::Reset();
    RunPhase(FramePhase::Shutdown);
    // Work that is still waiting is dropped without being run.
    TakePosted();
    World::Get().DestroyEverything();
}

int Engine::Run() {
    using SteadyClock = std::chrono::steady_clock;
    SteadyClock::time_point previous = SteadyClock::now();
    SteadyClock::time_point due = previous;
    while (!gLoop.exitCode) {
        const SteadyClock::time_point now = SteadyClock::now();
        Step(std::chrono::duration<double>(now - std::exchange(previous, now)).count());

        // Counting from when the frame was due, not from when it began, keeps late wake-ups from adding up.
        const int rate = gLoop.paused ? kPausedFrameRate : gLoop.targetFrameRate;
        // A rate of 0 or less means no limit.
        if (rate <= 0) continue;
        // Time lost to a slow frame is not made up in a burst. At 30 frames a second, a frame due
        // at 0 ms that takes 50 ms moves the next from 33 to 50 ms.
        due = std::max(due + std::chrono::nanoseconds(std::nano::den / rate), SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
    return *gLoop.exitCode;
}

void Engine::Step(double seconds) {
    World& world = World::Get();
    Clock& clock = Clock::Get();
    clock.Pass(seconds);
    // While paused, only the input systems run. Posted work stays in its list until the loop
    // resumes.
    if (gLoop.paused) return RunPhase(FramePhase::Input);

    clock.BeginFrame(seconds);
    RunPhase(FramePhase::Input);
    for (const auto& work : TakePosted()) Guarded(typeid(Engine), "Post", work);
    RunPhase(FramePhase::Completions);
    world.RunFirstFrames();
    // Runs as many fixed steps as the clock calls for, possibly none, each with its own physics
    // and routines.
    while (clock.NextFixedStep()) {
        world.RunFixedSteps();
        RunPhase(FramePhase::Physics);
        ResumeRoutines(ResumePoint::FixedStep);
    }

    RunPhase(FramePhase::Pointer);
    world.RunFrames();
    ResumeRoutines(ResumePoint::Frame);
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Animation);
    world.RunLateFrames();

    // What was destroyed in this frame is not drawn again.
    world.DestroyDoomed();
    RunPhase(FramePhase::Effects);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Render);
    ResumeRoutines(ResumePoint::EndOfFrame);
    RunPhase(FramePhase::Present);

    Scenes::FinishLoads();
    // Takes what was doomed since the pass before drawing.
    world.DestroyDoomed();
    world.FreeDead();
}

void Engine::PassTime(double seconds) { Clock::Get().Pass(seconds); }

// The first code wins: Quit(1) followed by Quit(0) still exits with 1. Run tests it between
// frames, so the current frame is finished.
void Engine::Quit(int exitCode) { gLoop.exitCode = gLoop.exitCode.value_or(exitCode); }

bool Engine::IsQuitting() { return gLoop.exitCode.has_value(); }

int Engine::TargetFrameRate() { return gLoop.targetFrameRate; }

void Engine::SetTargetFrameRate(int rate) { gLoop.targetFrameRate = rate; }

bool Engine::IsPaused() { return gLoop.paused; }

// Components are told only if the state really changes.
void Engine::Pause(bool paused) {
    if (std::exchange(gLoop.paused, paused) != paused) World::Get().TellPause(paused);
}

bool Engine::HasFocus() { return gLoop.focused; }

void Engine::Focus(bool focused) {
    if (std::exchange(gLoop.focused, focused) != focused) World::Get().TellFocus(focused);
}

// The lock lets other threads post while the loop takes the list.
void Engine::Post(std::function<void()> work) {
    const std::lock_guard lock(gPostedMutex);
    gPosted.push_back(std::move(work));
}

}  // namespace kage
