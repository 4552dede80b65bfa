// The picture that the game draws, and the display that shows it.
#pragma once

#include "base/annotations.h"
#include "base/math.h"

namespace kage {

// Screen pixels count from the lower left corner. The picture is stretched over the display.
class Screen {
public:
    PROPERTY static int Width();
    PROPERTY static int Height();
    PROPERTY static Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    // Draws at this size from now on. A display that is then resized keeps the same share of its pixels.
    static void SetResolution(int width, int height);

    // 1280 by 720 until the window, or a test, says otherwise.
    PROPERTY static int DisplayWidth();
    PROPERTY static int DisplayHeight();
    NO_SCRIPT static void SetDisplaySize(int width, int height);
    PROPERTY static float Dpi();
    NO_SCRIPT static void SetDpi(float dpi);

    // Whether the display may dim when nobody touches it.
    PROPERTY static bool MaySleep();
    static void SetMaySleep(bool maySleep);
};

}  // namespace kage
