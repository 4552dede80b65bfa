/*
 * Keeps the display's size and one scale per axis, and works the picture's size out from the two
 * at each call, so a change to either shows at once.
 */
#include "engine/core/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace kage {
namespace {

// What every GL ES 3 device that the game runs on can draw into.
constexpr double kLargestSide = 8192;

struct State {
    int displayWidth = 1280;
    int displayHeight = 720;
    // Picture pixels for each display pixel.
    double scaleX = 1;
    double scaleY = 1;
    float dpi = 96;
    bool maySleep = true;
} gScreen;

// Clamped while still a double, so that a huge product cannot overflow the cast. The result is
// between 1 and 8192.
int Scaled(int side, double scale) { return static_cast<int>(std::clamp(std::round(side * scale), 1.0, kLargestSide)); }

const FrameSystem gReset(FramePhase::Shutdown, [] { gScreen = {}; });

}  // namespace

int Screen::Width() { return Scaled(gScreen.displayWidth, gScreen.scaleX); }
int Screen::Height() { return Scaled(gScreen.displayHeight, gScreen.scaleY); }

// On a display of 1280 by 720, asking for 640 by 360 stores 0.5 twice; a display then resized to
// 1920 by 1080 gives a picture of 960 by 540.
void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) return;
    gScreen.scaleX = static_cast<double>(width) / gScreen.displayWidth;
    gScreen.scaleY = static_cast<double>(height) / gScreen.displayHeight;
}

int Screen::DisplayWidth() { return gScreen.displayWidth; }
int Screen::DisplayHeight() { return gScreen.displayHeight; }

void Screen::SetDisplaySize(int width, int height) {
    // At least 1, because SetResolution divides by both sides.
    gScreen.displayWidth = std::max(width, 1);
    gScreen.displayHeight = std::max(height, 1);
}

float Screen::Dpi() { return gScreen.dpi; }
void Screen::SetDpi(float dpi) { gScreen.dpi = dpi; }
bool Screen::MaySleep() { return gScreen.maySleep; }
void Screen::SetMaySleep(bool maySleep) { gScreen.maySleep = maySleep; }

}  // namespace kage
