// The engine's clocks, in seconds. Only the Engine advances them, so a test can step them frame by frame.
#pragma once

#include "base/annotations.h"

namespace kage {

class Time {
public:
    // The longest step that game time takes, so that a stall does not throw things across the world.
    static constexpr float kMaximumDelta = 1.0f / 3;

    // Game time at the start of this frame or fixed step. It follows Scale.
    PROPERTY static double Now();
    // The game time that this frame, or this fixed step, covers.
    PROPERTY static float Delta();
    PROPERTY static double SinceSceneLoad();

    // The same without Scale and without the limit on a step.
    PROPERTY static double UnscaledNow();
    PROPERTY static float UnscaledDelta();

    // Real time since start-up. It also runs within a frame, and while the application is paused.
    PROPERTY static double RealNow();

    PROPERTY static float Scale();
    static void SetScale(float scale);
    PROPERTY static float FixedDelta();
    static void SetFixedDelta(float seconds);

    PROPERTY static int FrameCount();
};

}  // namespace kage
