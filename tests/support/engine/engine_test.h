// A fixture with a running engine on a manual clock, and no window.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "support/base/folders.h"

namespace kage {

class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 30;

    // The data folder and the packaged one are "data" and "packaged" in mFolder.
    EngineTest();

    void Step(int frames = 1, double seconds = kFrameSeconds);
    void StepSeconds(double seconds);
    // Steps until the condition holds, leaving other threads time to work; false if it never does.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int mostFrames = 10000);

    // A T on a new object.
    template <class T>
    Ref<T> Spawn(std::string name = "Object") {
        return SceneObject::Create(std::move(name))->AddComponent<T>();
    }

    TemporaryFolder mFolder;
    Engine mEngine{Engine::ClockKind::Manual};
};

}  // namespace kage
