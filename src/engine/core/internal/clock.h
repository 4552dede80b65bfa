// The state behind Time.
#pragma once

#include <chrono>

namespace kage {

struct Clock {
    static Clock& Get();

    double Real() const;
    // Lets time pass on a manual clock; a real one needs no help.
    void Pass(double seconds) { manualReal += seconds; }
    void BeginFrame(double elapsed);
    // Enters the next fixed step that this frame owes, or returns to the frame's own time when there is none.
    bool NextFixedStep();

    bool manual = true;
    double manualReal = 0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float fixedDelta = 0.02f;
    float scale = 1;
    int frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace kage
