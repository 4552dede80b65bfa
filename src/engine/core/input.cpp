#include "engine/core/input.h"

#include <bitset>
#include <deque>

#include "engine/core/engine.h"

namespace kage {
namespace {

constexpr float kAxisPerNotch = 0.1f;

using Keys = std::bitset<256>;
size_t Bit(Key key) { return static_cast<uint8_t>(key); }

struct TouchEvent {
    int64_t finger;
    TouchPhase phase;
    Vector2 position;
};

struct KeyState {
    Keys held, wentDown, wentUp;
    List<Keystroke> keystrokes;
    float wheel = 0;
};

struct State {
    KeyState keys;
    KeyState nextKeys;
    // Keys let go of in the frame in which they went down: they show held for that frame and go up in the next, so
    // that a tap quicker than a frame still reaches whatever reads a key's state.
    Keys lateUps;

    List<Touch> touches;
    // The feeder's number for each of `touches`.
    List<int64_t> fingers;
    std::deque<TouchEvent> touchEvents;
    Vector2 pointer{};
    Vector2 hover{};

    bool editingText = false;
    std::string clipboard;
    Vector3 acceleration{0, -1, 0};
    Vector3 gravity{0, -1, 0};
    Quaternion attitude{};
} gInput;

int LowestFreeFingerId() {
    int id = 0;
    while (gInput.touches.FindIndex([&](const Touch& touch) { return touch.fingerId == id; }) >= 0) ++id;
    return id;
}

// False if the event must wait for the next frame, because it would hide a beginning or an end.
bool Apply(const TouchEvent& event) {
    const int index = gInput.fingers.IndexOf(event.finger);
    if (index < 0) {
        if (event.phase != TouchPhase::Began) return true;
        gInput.touches.Add({LowestFreeFingerId(), TouchPhase::Began, event.position});
        gInput.fingers.Add(event.finger);
        return true;
    }
    Touch& touch = gInput.touches[index];
    if (touch.phase == TouchPhase::Began || touch.IsOver()) return false;
    touch.deltaPosition += event.position - touch.position;
    touch.position = event.position;
    touch.phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    return true;
}

void AdvanceTouches() {
    for (int index = gInput.touches.Count() - 1; index >= 0; --index) {
        Touch& touch = gInput.touches[index];
        if (touch.IsOver()) {
            gInput.touches.RemoveAt(index);
            gInput.fingers.RemoveAt(index);
        } else {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = {};
        }
    }
    // A finger that waits holds back its own later events, and no other finger's.
    List<int64_t> waiting;
    for (auto event = gInput.touchEvents.begin(); event != gInput.touchEvents.end();) {
        if (!waiting.Contains(event->finger) && Apply(*event)) {
            event = gInput.touchEvents.erase(event);
        } else {
            waiting.AddUnique((event++)->finger);
        }
    }
    if (!gInput.touches.IsEmpty()) gInput.hover = gInput.touches[0].position;
    gInput.pointer = gInput.hover;
}

void Advance() {
    gInput.keys = std::exchange(gInput.nextKeys, {.held = gInput.nextKeys.held});
    gInput.nextKeys.held &= ~gInput.lateUps;
    gInput.nextKeys.wentUp = std::exchange(gInput.lateUps, {});
    AdvanceTouches();
}

float KeyAxis(Key less, Key alsoLess, Key more, Key alsoMore) {
    if (gInput.editingText) return 0;
    const auto either = [](Key a, Key b) { return Input::IsKeyHeld(a) || Input::IsKeyHeld(b) ? 1.0f : 0.0f; };
    return either(more, alsoMore) - either(less, alsoLess);
}

// After the window has fed its events.
const FrameSystem gAdvance(FramePhase::Input, &Advance, 100);
const FrameSystem gReset(FramePhase::Shutdown, [] { gInput = {}; });

}  // namespace

bool Input::IsKeyHeld(Key key) { return gInput.keys.held[Bit(key)]; }
bool Input::KeyWentDown(Key key) { return gInput.keys.wentDown[Bit(key)]; }
bool Input::KeyWentUp(Key key) { return gInput.keys.wentUp[Bit(key)]; }

float Input::Axis(std::string_view name) {
    if (name == "Horizontal") return KeyAxis(Key::Left, Key::A, Key::Right, Key::D);
    if (name == "Vertical") return KeyAxis(Key::Down, Key::S, Key::Up, Key::W);
    if (name == "Mouse ScrollWheel") return gInput.keys.wheel * kAxisPerNotch;
    // The action keys of a keyboard: J, K and L under the right hand, while the left walks.
    if (name == "Fire1") return KeyAxis(Key::None, Key::None, Key::J, Key::J);
    if (name == "Fire2") return KeyAxis(Key::None, Key::None, Key::K, Key::K);
    if (name == "Fire3") return KeyAxis(Key::None, Key::None, Key::L, Key::L);
    // A key by its own name, so that a template can give each of its buttons a key: "U", "7", "Space".
    if (name == "Space") return KeyAxis(Key::None, Key::None, Key::Space, Key::Space);
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z') {
            const Key key = static_cast<Key>(c - 'A' + 'a');
            return KeyAxis(Key::None, Key::None, key, key);
        }
        if (c >= '0' && c <= '9') return KeyAxis(Key::None, Key::None, static_cast<Key>(c), static_cast<Key>(c));
    }
    return 0;
}

const List<Touch>& Input::Touches() { return gInput.touches; }
Vector2 Input::PointerPosition() { return gInput.pointer; }
bool Input::IsPointerHeld() { return TouchCount() > 0 && !GetTouch(0).IsOver(); }
bool Input::PointerWentDown() { return TouchCount() > 0 && GetTouch(0).phase == TouchPhase::Began; }
bool Input::PointerWentUp() { return TouchCount() > 0 && GetTouch(0).IsOver(); }

const List<Keystroke>& Input::Keystrokes() { return gInput.keys.keystrokes; }
bool Input::IsEditingText() { return gInput.editingText; }
void Input::SetEditingText(bool editing) { gInput.editingText = editing; }
std::string Input::Clipboard() { return gInput.clipboard; }
void Input::SetClipboard(std::string text) { gInput.clipboard = std::move(text); }

Vector3 Input::Acceleration() { return gInput.acceleration; }
Vector3 Input::Gravity() { return gInput.gravity; }
Quaternion Input::Attitude() { return gInput.attitude; }

void InputFeed::KeyDown(Key key) {
    KeyState& next = gInput.nextKeys;
    if (!next.held[Bit(key)]) next.wentDown.set(Bit(key));
    next.held.set(Bit(key));
    gInput.lateUps.reset(Bit(key));
    next.keystrokes.Add({.key = key});
}

void InputFeed::KeyUp(Key key) {
    KeyState& next = gInput.nextKeys;
    if (next.held[Bit(key)] && next.wentDown[Bit(key)]) {
        gInput.lateUps.set(Bit(key));
        return;
    }
    if (next.held[Bit(key)]) next.wentUp.set(Bit(key));
    next.held.reset(Bit(key));
}

void InputFeed::Text(std::string text) { gInput.nextKeys.keystrokes.Add({.text = std::move(text)}); }

void InputFeed::TouchDown(int64_t finger, Vector2 position) {
    gInput.touchEvents.push_back({finger, TouchPhase::Began, position});
}
void InputFeed::TouchMove(int64_t finger, Vector2 position) {
    gInput.touchEvents.push_back({finger, TouchPhase::Moved, position});
}
void InputFeed::TouchUp(int64_t finger, Vector2 position) {
    gInput.touchEvents.push_back({finger, TouchPhase::Ended, position});
}
void InputFeed::Hover(Vector2 position) { gInput.hover = position; }
void InputFeed::Wheel(float notches) { gInput.nextKeys.wheel += notches; }

void InputFeed::ReleaseAll() {
    gInput.nextKeys.wentUp |= std::exchange(gInput.nextKeys.held, {});
    gInput.lateUps.reset();
    gInput.touchEvents.clear();
    for (int index = 0; index < gInput.touches.Count(); ++index) {
        gInput.touchEvents.push_back({gInput.fingers[index], TouchPhase::Canceled, gInput.touches[index].position});
    }
}

void InputFeed::Motion(Vector3 acceleration, Vector3 gravity, Quaternion attitude) {
    gInput.acceleration = acceleration;
    gInput.gravity = gravity;
    gInput.attitude = attitude;
}

}  // namespace kage
