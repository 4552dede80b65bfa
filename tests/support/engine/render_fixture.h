// A fixture that really draws, into a small window that needs no display.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/window/window.h"
#include "support/engine/engine_test.h"

namespace kage {

class RenderTest : public EngineTest {
protected:
    explicit RenderTest(int width = 320, int height = 180);

    // Runs a frame and returns its picture. If KAGE_SCREENSHOTS names a folder, the picture is also saved there.
    Shared<Texture> Shoot();

    Window mWindow;

private:
    int mShots = 0;
};

// Compares red, green and blue.
testing::Matcher<Color> IsColor(Color expected, float tolerance = 0.02f);

}  // namespace kage
