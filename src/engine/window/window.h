// The game's window: it shows the picture, and feeds Input, Screen and Device.
#pragma once

#include <memory>
#include <string>

#include "base/annotations.h"

namespace kage {

enum class WindowMode {
    OnScreen,
    // A real GL context that needs no display.
    Offscreen,
    // No GL context: everything keeps its state and timing, and nothing is drawn.
    Headless,
};

struct NO_SCRIPT WindowSettings {
    WindowMode mode = WindowMode::OnScreen;
    std::string title = "Kage";
    int width = 1280;
    int height = 720;
};

// There is one at a time. Make it after the Engine, and let it end first.
class NO_SCRIPT Window {
public:
    // Throws Error if the window or its context cannot be made.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

private:
    class Surface;
    std::unique_ptr<Surface> mSurface;
};

}  // namespace kage
