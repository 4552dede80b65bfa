// What the player is doing with keys, fingers and the device itself. It changes only between frames.
#pragma once

#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/list.h"
#include "base/math.h"

namespace kage {

// A key that types a character has that character's code.
// clang-format off
enum class Key {
    None = 0, Backspace = 8, Tab = 9, Return = 13,
    // Also the back key of a phone.
    Escape = 27,
    Space = ' ', Minus = '-', Equals = '=', BackQuote = '`',
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Up, Down, Left, Right, Home, End, PageUp, PageDown, Shift, Control, Alt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels from the lower left corner.
struct Touch {
    // The lowest number that was free when the finger came down.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    // Since the last frame.
    Vector2 deltaPosition{};

    PROPERTY bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// One step of typing: either some text, or a key that went down or repeated.
struct Keystroke {
    std::string text;
    Key key = Key::None;
};

class Input {
public:
    static bool IsKeyHeld(Key key);
    static bool KeyWentDown(Key key);
    static bool KeyWentUp(Key key);

    // "Horizontal" and "Vertical" are -1, 0 or 1, from the arrows and WASD; "Fire1", "Fire2" and "Fire3" are 1 while
    // J, K or L is held; an axis named after a key, "Space" or a capital letter or digit ("U", "7"), is 1 while that
    // key is held; "Mouse ScrollWheel" is 0.1 for each notch turned in this frame. Any other axis is 0, and so is
    // every key axis while text is being edited.
    static float Axis(std::string_view name);

    // Oldest first. The mouse is a finger while its button is held. A touch is Began in one frame and over in a later
    // one, however short it was.
    PROPERTY static const List<Touch>& Touches();
    PROPERTY static int TouchCount() { return Touches().Count(); }
    static Touch GetTouch(int index) { return Touches()[index]; }

    // The pointer is the oldest finger; with none down it is wherever the mouse, or the last finger, was.
    PROPERTY static Vector2 PointerPosition();
    PROPERTY static bool IsPointerHeld();
    PROPERTY static bool PointerWentDown();
    PROPERTY static bool PointerWentUp();

    // This frame's typing, in order.
    PROPERTY static const List<Keystroke>& Keystrokes();
    // While a text field has the keyboard, the keyboard axes rest.
    PROPERTY static bool IsEditingText();
    static void SetEditingText(bool editing);
    // True while text is edited, and for a key that was down when the edit ended until it is let go of: what was
    // typed into a field, and the Return that ended it in the same frame, is not the game's.
    static bool IsKeyForText(Key key);
    PROPERTY static std::string Clipboard();
    static void SetClipboard(std::string text);

    // In units of gravity, along the device's axes. A desktop lies still.
    PROPERTY static Vector3 Acceleration();
    PROPERTY static Vector3 Gravity();
    PROPERTY static Quaternion Attitude();
};

// Where input comes from: the window, or a test. What is fed shows from the next frame on; keys fed after a finger
// came down or went up wait for the frame after the one in which that finger's change shows.
class NO_SCRIPT InputFeed {
public:
    // Feeding a key that is already held is a repeat.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Text(std::string text);

    // `finger` is any number by which the caller tells its fingers apart.
    static void TouchDown(int64_t finger, Vector2 position);
    static void TouchMove(int64_t finger, Vector2 position);
    static void TouchUp(int64_t finger, Vector2 position);
    static void Hover(Vector2 position);
    static void Wheel(float notches);
    // Lets go of every key and cancels every touch.
    static void ReleaseAll();

    static void Motion(Vector3 acceleration, Vector3 gravity, Quaternion attitude);
};

}  // namespace kage
