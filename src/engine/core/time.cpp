/*
 * Advances game time and hands it out through Time. BeginFrame moves the frame clocks, then
 * NextFixedStep is called until it returns false, and while it returns true Now and Delta answer
 * for the fixed step instead of the frame.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/internal/clock.h"

namespace kage {
namespace {

constexpr float kMaximumScale = 100;
constexpr float kShortestFixedStep = 0.0001f;

Clock gClock;

}  // namespace

Clock& Clock::Get() { return gClock; }

double Clock::Real() const {
    return manual ? manualReal : std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Clock::BeginFrame(double elapsed) {
    // The limit comes before the scale: a stall of 2 seconds at scale 3 adds 1 second to `now`,
    // but 2 to `unscaledNow`.
    const double scaled = std::min<double>(elapsed, Time::kMaximumDelta) * scale;
    ++frameCount;
    unscaledNow += elapsed;
    unscaledDelta = static_cast<float>(elapsed);
    now += scaled;
    delta = static_cast<float>(scaled);
}

// With `fixedNow` at 0, a step of 0.02 and `now` at 0.05, it returns true at 0.02 and 0.04, then
// false. The remainder waits for later frames.
bool Clock::NextFixedStep() {
    inFixedStep = fixedNow + fixedDelta <= now;
    if (inFixedStep) fixedNow += fixedDelta;
    return inFixedStep;
}

double Time::Now() { return gClock.inFixedStep ? gClock.fixedNow : gClock.now; }
float Time::Delta() { return gClock.inFixedStep ? gClock.fixedDelta : gClock.delta; }
double Time::SinceSceneLoad() { return Now() - gClock.sceneLoadedAt; }
double Time::UnscaledNow() { return gClock.unscaledNow; }
float Time::UnscaledDelta() { return gClock.unscaledDelta; }
double Time::RealNow() { return gClock.Real(); }
float Time::Scale() { return gClock.scale; }
float Time::FixedDelta() { return gClock.fixedDelta; }
int Time::FrameCount() { return gClock.frameCount; }

void Time::SetScale(float scale) {
    // A negative scale or a NaN fails the test and leaves the old scale.
    if (scale >= 0) gClock.scale = std::min(scale, kMaximumScale);
}

// A step of zero would keep NextFixedStep returning true for ever.
void Time::SetFixedDelta(float seconds) { gClock.fixedDelta = std::max(kShortestFixedStep, seconds); }

}  // namespace kage
