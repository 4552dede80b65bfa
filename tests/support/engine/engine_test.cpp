/*
 * Points the engine's folders into the test's temporary one and advances its manual clock, so game
 * time passes only when a test steps.
 */
#include "support/engine/engine_test.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/folders.h"

namespace kage {

EngineTest::EngineTest() {
    Folders::UseData(mFolder / "data");
    Folders::UsePackaged(mFolder / "packaged");
}

void EngineTest::Step(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) mEngine.Step(seconds);
}

// Rounds to whole frames: 0.5 seconds makes 15 steps, and less than half a frame makes none.
void EngineTest::StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, int mostFrames) {
    for (int i = 0; i < mostFrames && !condition(); ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

}  // namespace kage
