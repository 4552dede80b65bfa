/*
 * Opens an SDL window with an OpenGL ES context and ties it to the engine's frame. Two static
 * frame systems reach the open Surface through sOpen: Poll runs in the input phase and passes
 * SDL's events on, Present runs in the present phase and puts the finished picture on the window.
 * In headless mode no Surface exists, so both do nothing; offscreen, events are still polled but
 * nothing is presented. mClipboard keeps the system's clipboard and Input's in step.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "engine/render/internal/gpu.h"
#include "engine/window/internal/events.h"
#include "engine/window/internal/machine.h"

namespace kage {
namespace {

constexpr double kSecondsBetweenBatteryReadings = 10;

// SDL_GetError holds the latest message, so call this straight after the SDL call that failed.
[[noreturn]] void Fail(std::string_view what) { throw Error(fmt::format("Cannot {}: {}", what, SDL_GetError())); }

struct VideoSubsystem {
    explicit VideoSubsystem(WindowMode mode) {
        // The driver is chosen when the video system starts, so the hint has to come first; the
        // override priority beats an environment variable.
        if (mode == WindowMode::Offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // The mouse and the fingers each arrive once, as themselves.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // SDL holds the screensaver off by default; here Present decides instead, frame by frame.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("start the video system");
    }
    ~VideoSubsystem() { SDL_Quit(); }
};

SDL_Window* OpenWindow(const WindowSettings& settings) {
    // SDL uses these attributes while creating the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window only ever receives the finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                         settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("open a window");
    return window;
}

// SDL also makes the new context current, which setting the swap interval and drawing both need.
SDL_GLContext CreateContext(SDL_Window* window) {
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("create an OpenGL ES 3.0 context");
    return context;
}

}  // namespace

class Window::Surface {
public:
    explicit Surface(const WindowSettings& settings)
        : mOnScreen(settings.mode == WindowMode::OnScreen),
          mVideo(settings.mode),
          mWindow(OpenWindow(settings), &SDL_DestroyWindow),
          mContext(CreateContext(mWindow.get()), &SDL_GL_DeleteContext) {
        sOpen = this;
        SDL_GL_SetSwapInterval(mOnScreen ? 1 : 0);
        // A desktop has no on-screen keyboard for text input to bring up, so it stays on: keys typed after a tap on
        // a field, before the frame in which the field takes the keyboard, still come as text.
        mOnScreen ? SDL_StartTextInput() : SDL_StopTextInput();
        ReadSize();
        Device::EditFacts().graphicsName = Gpu::RendererName();
        Device::EditFacts().graphicsVendor = Gpu::VendorName();
        if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
        if (mOnScreen) ReadClipboard();
    }
    ~Surface() { sOpen = nullptr; }

private:
    void Poll() {
        int width = 0, height = 0;
        // These are window units, as mouse positions use. ReadSize asks for pixels, which on a
        // high-density display may be 2560 where this gives 1280.
        SDL_GetWindowSize(mWindow.get(), &width, &height);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            const int windowEvent = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
            if (windowEvent == SDL_WINDOWEVENT_SIZE_CHANGED) ReadSize();
            if (windowEvent == SDL_WINDOWEVENT_FOCUS_GAINED || event.type == SDL_CLIPBOARDUPDATE) ReadClipboard();
            HandleEvent(event, width, height);
        }
        if (mOnScreen && Time::RealNow() >= mNextBatteryReading) {
            mNextBatteryReading = Time::RealNow() + kSecondsBetweenBatteryReadings;
            ReadBattery(Device::EditFacts());
        }
    }

    void Present() {
        if (!mOnScreen) return;
        Screen::MaySleep() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
        // Only text that the game changed goes out. mClipboard is updated in the same step, so the
        // next frame finds both equal and writes nothing.
        if (Input::Clipboard() != mClipboard) SDL_SetClipboardText((mClipboard = Input::Clipboard()).c_str());

        mGpu.Show(*Graphics::Picture(), Screen::DisplayWidth(), Screen::DisplayHeight());
        SDL_GL_SwapWindow(mWindow.get());
    }

    void ReadSize() {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(mWindow.get(), &width, &height);
        Screen::SetDisplaySize(width, height);
    }

    void ReadClipboard() {
        // SDL allocates this text, so SDL_free must release it.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), &SDL_free);
        mClipboard = text ? text.get() : "";
        Input::SetClipboard(mClipboard);
    }

    static inline Surface* sOpen = nullptr;
    static const FrameSystem sPoll;
    static const FrameSystem sPresent;

    bool mOnScreen;
    // The order of these members matters: destruction runs backwards, so mGpu goes while the
    // context still exists, then the context, the window and last SDL itself.
    VideoSubsystem mVideo;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(SDL_GLContext)> mContext;
    Gpu mGpu;
    // What the system's clipboard was last known to hold.
    std::string mClipboard;
    // Starting at 0 makes the first on-screen Poll read the battery at once.
    double mNextBatteryReading = 0;
};

const FrameSystem Window::Surface::sPoll(FramePhase::Input, [] {
    if (sOpen) sOpen->Poll();
});
const FrameSystem Window::Surface::sPresent(FramePhase::Present, [] {
    if (sOpen) sOpen->Present();
});

Window::Window(const WindowSettings& settings) {
    ReadMachineFacts(Device::EditFacts());
    // This size stands in headless mode; otherwise Surface replaces it with the drawable's real
    // one.
    Screen::SetDisplaySize(settings.width, settings.height);
    if (settings.mode != WindowMode::Headless) mSurface = std::make_unique<Surface>(settings);
}

// Defined here, where Surface is a complete type, because unique_ptr needs that to delete it.
Window::~Window() = default;

}  // namespace kage
