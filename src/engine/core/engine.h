// The frame loop.
#pragma once

#include <functional>

#include "base/annotations.h"

namespace kage {

// The order of a frame. The steps of components and routines run between the phases, as noted.
enum class FramePhase {
    // The window's events. The only phase that also runs while the application is paused.
    Input,
    // Finished loads and requests; work posted by other threads has just run.
    Completions,
    // Once for each fixed step, after OnFixedStep.
    Physics,
    // Pointer events of the interface. OnFrame follows.
    Pointer,
    // After OnFrame and the routines: delayed calls, tweens, agents, timelines.
    Update,
    // Animators. OnLateFrame follows.
    Animation,
    // What must see the final poses: particles, sound, films.
    Effects,
    // Interface layout and geometry.
    Layout,
    // Routines that wait for the end of the frame follow.
    Render,
    // The picture goes to the screen. Scene loads follow.
    Present,
    // Not part of a frame: the engine is ending, and every object has been destroyed.
    Shutdown,
};

// A static one of these makes a function part of every frame. Within a phase, systems run by `order`.
class NO_SCRIPT FrameSystem {
public:
    FrameSystem(FramePhase phase, void (*run)(), int order = 0);
};

// There is one at a time. The world lives as long as it does.
class Engine {
public:
    enum class ClockKind {
        Real,
        // Time passes only by Step(seconds) and PassTime.
        Manual,
    };

    NO_SCRIPT explicit Engine(ClockKind clock = ClockKind::Real);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs frames, no faster than the target rate, until Quit; returns its exit code.
    NO_SCRIPT int Run();
    // Runs one frame, which covers `seconds`.
    NO_SCRIPT void Step(double seconds);
    // Lets real time pass with no frame, as in a pause.
    NO_SCRIPT void PassTime(double seconds);

    // The loop ends after this frame.
    static void Quit(int exitCode = 0);
    PROPERTY static bool IsQuitting();

    // Frames a second; 0 or less means no cap.
    PROPERTY static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    // Components hear only of changes, so pauses and resumes come in pairs. Losing the focus is no pause.
    PROPERTY static bool IsPaused();
    NO_SCRIPT static void Pause(bool paused);
    PROPERTY static bool HasFocus();
    NO_SCRIPT static void Focus(bool focused);

    // From any thread: runs `work` on the main thread, early in the next frame.
    NO_SCRIPT static void Post(std::function<void()> work);
};

}  // namespace kage
