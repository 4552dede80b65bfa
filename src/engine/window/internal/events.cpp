/*
 * Translates SDL events into calls on the engine and its input feed. HandleEvent() picks the case
 * by event type, KeyOf() maps key codes, and ToScreen() turns window shares with y running down
 * into screen positions with y running up. The left mouse button is fed as one more finger, so
 * touch handling serves both. The window's size is needed only for the mouse, which SDL reports in
 * window units.
 */
#include "engine/window/internal/events.h"

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"

namespace kage {
namespace {

// No touch screen numbers a finger so.
constexpr int64_t kMouseFinger = std::numeric_limits<int64_t>::min();

// The left and right forms of a modifier share one Key, keypad Enter counts as Return, and
// Android's back button as Escape.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},    {SDLK_LEFT, Key::Left},       {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},    {SDLK_END, Key::End},      {SDLK_PAGEUP, Key::PageUp},   {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LSHIFT, Key::Shift}, {SDLK_RSHIFT, Key::Shift}, {SDLK_LCTRL, Key::Control},   {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},     {SDLK_RALT, Key::Alt},     {SDLK_KP_ENTER, Key::Return}, {SDLK_AC_BACK, Key::Escape},
};

Key KeyOf(SDL_Keycode code) {
    // Codes up to Delete are cast directly, so Key has to keep the same numbers for them.
    if (code >= 0 && code <= SDLK_DELETE) return static_cast<Key>(code);
    // Needs F1 to F12 to be consecutive in Key as well: SDLK_F3 becomes Key::F1 + 2.
    if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) return key;
    }
    return Key::None;
}

// From shares of the window, measured from its top left corner.
Vector2 ToScreen(float x, float y) { return Vector2::Scale({x, 1 - y}, Screen::Size()); }

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Engine::Focus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A key let go while another window has the focus sends no event here and would stay
            // held, so everything is released first.
            InputFeed::ReleaseAll();
            return Engine::Focus(false);
    }
}

}  // namespace

void HandleEvent(const SDL_Event& event, int windowWidth, int windowHeight) {
    const auto mouseAt = [&](int x, int y) {
        // Aims at the middle of a pixel: in a window 100 wide, x = 0 gives 0.005 and x = 99 gives
        // 0.995. The lower limit of 1 avoids dividing by zero in a window without a size.
        return ToScreen((x + 0.5f) / std::max(windowWidth, 1), (y + 0.5f) / std::max(windowHeight, 1));
    };
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
        case SDL_QUIT:
            return Engine::Quit();
        case SDL_APP_WILLENTERBACKGROUND:
            return Engine::Pause(true);
        case SDL_APP_DIDENTERFOREGROUND:
            return Engine::Pause(false);
        case SDL_WINDOWEVENT:
            return HandleWindowEvent(event.window);

        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Keys without a counterpart are left out.
            if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None) {
                event.type == SDL_KEYDOWN ? InputFeed::KeyDown(key) : InputFeed::KeyUp(key);
            }
            return;
        case SDL_TEXTINPUT:
            return InputFeed::Text(event.text.text);

        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // Both functions take a finger and a position, so one call serves press and
                // release.
                const auto feed = event.type == SDL_MOUSEBUTTONDOWN ? &InputFeed::TouchDown : &InputFeed::TouchUp;
                feed(kMouseFinger, mouseAt(event.button.x, event.button.y));
            }
            return;
        case SDL_MOUSEMOTION:
            InputFeed::Hover(mouseAt(event.motion.x, event.motion.y));
            // Sent whether or not the button is down, so moves also arrive for a mouse finger that
            // is not pressed.
            return InputFeed::TouchMove(kMouseFinger, mouseAt(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return InputFeed::Wheel(event.wheel.preciseY);

        case SDL_FINGERDOWN:
            // SDL already gives finger positions as shares of the window, so they skip the
            // conversion that the mouse needs.
            return InputFeed::TouchDown(finger.fingerId, ToScreen(finger.x, finger.y));
        case SDL_FINGERMOTION:
            return InputFeed::TouchMove(finger.fingerId, ToScreen(finger.x, finger.y));
        case SDL_FINGERUP:
            return InputFeed::TouchUp(finger.fingerId, ToScreen(finger.x, finger.y));
    }
}

}  // namespace kage
