#include "engine/core/input.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <deque>
#include <string>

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
    // In the order fed, touches and keys counted together.
    uint64_t serial = 0;
};

// A key or some text fed while a finger that came down or went up ahead of it still waits to be applied.
struct HeldKey {
    enum class Kind { Down, Up, Text } kind;
    Key key = Key::None;
    std::string text;
    uint64_t serial = 0;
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
    // Keys wait behind the touches fed before them, so that a tap that focuses a text field has done so by the frame
    // in which the keys typed after it show, and none of them reaches the game's keys.
    std::deque<HeldKey> heldKeys;
    uint64_t serial = 0;
    Vector2 pointer{};
    Vector2 hover{};

    bool editingText = false;
    // The keys that were down when a text field let go of the keyboard: they were typed into it (Return or Escape
    // that ended the edit among them), and stay its own until they are let go of.
    Keys typedKeys;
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

void ApplyKeyDown(Key key) {
    KeyState& next = gInput.nextKeys;
    if (!next.held[Bit(key)]) next.wentDown.set(Bit(key));
    next.held.set(Bit(key));
    gInput.lateUps.reset(Bit(key));
    next.keystrokes.Add({.key = key});
}

void ApplyKeyUp(Key key) {
    KeyState& next = gInput.nextKeys;
    if (next.held[Bit(key)] && next.wentDown[Bit(key)]) {
        gInput.lateUps.set(Bit(key));
        return;
    }
    if (next.held[Bit(key)]) next.wentUp.set(Bit(key));
    next.held.reset(Bit(key));
}

void ApplyText(std::string text) { gInput.nextKeys.keystrokes.Add({.text = std::move(text)}); }

// A finger's coming down or going up, which may move the focus; a move never does.
bool MovesFocus(const TouchEvent& event) { return event.phase != TouchPhase::Moved; }

// The serial of the oldest touch that may move the focus and has not been applied yet.
uint64_t OldestWaitingFocusChange() {
    uint64_t oldest = UINT64_MAX;
    for (const TouchEvent& event : gInput.touchEvents) {
        if (MovesFocus(event)) oldest = std::min(oldest, event.serial);
    }
    return oldest;
}

bool KeysMustWait() { return !gInput.heldKeys.empty() || OldestWaitingFocusChange() != UINT64_MAX; }

// Before this frame's touches are applied: the keys whose touches were applied in an earlier frame, and so have been
// through the interface, go on.
void ReleaseHeldKeys() {
    const uint64_t oldest = OldestWaitingFocusChange();
    while (!gInput.heldKeys.empty() && gInput.heldKeys.front().serial < oldest) {
        HeldKey& held = gInput.heldKeys.front();
        switch (held.kind) {
            case HeldKey::Kind::Down:
                ApplyKeyDown(held.key);
                break;
            case HeldKey::Kind::Up:
                ApplyKeyUp(held.key);
                break;
            case HeldKey::Kind::Text:
                ApplyText(std::move(held.text));
                break;
        }
        gInput.heldKeys.pop_front();
    }
}

void FeedKey(HeldKey key) {
    key.serial = ++gInput.serial;
    if (KeysMustWait()) return gInput.heldKeys.push_back(std::move(key));
    switch (key.kind) {
        case HeldKey::Kind::Down:
            return ApplyKeyDown(key.key);
        case HeldKey::Kind::Up:
            return ApplyKeyUp(key.key);
        case HeldKey::Kind::Text:
            return ApplyText(std::move(key.text));
    }
}

void FeedTouch(TouchEvent event) {
    event.serial = ++gInput.serial;
    gInput.touchEvents.push_back(event);
}

void Advance() {
    ReleaseHeldKeys();
    gInput.keys = std::exchange(gInput.nextKeys, {.held = gInput.nextKeys.held});
    gInput.typedKeys &= gInput.keys.held & ~gInput.keys.wentDown;
    gInput.nextKeys.held &= ~gInput.lateUps;
    gInput.nextKeys.wentUp = std::exchange(gInput.lateUps, {});
    AdvanceTouches();
}

float KeyAxis(Key less, Key alsoLess, Key more, Key alsoMore) {
    if (gInput.editingText) return 0;
    const auto held = [](Key key) { return Input::IsKeyHeld(key) && !Input::IsKeyForText(key); };
    const auto either = [&held](Key a, Key b) { return held(a) || held(b) ? 1.0f : 0.0f; };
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
void Input::SetEditingText(bool editing) {
    if (std::exchange(gInput.editingText, editing) && !editing) gInput.typedKeys = gInput.keys.held;
}
bool Input::IsKeyForText(Key key) { return gInput.editingText || gInput.typedKeys[Bit(key)]; }
std::string Input::Clipboard() { return gInput.clipboard; }
void Input::SetClipboard(std::string text) { gInput.clipboard = std::move(text); }

Vector3 Input::Acceleration() { return gInput.acceleration; }
Vector3 Input::Gravity() { return gInput.gravity; }
Quaternion Input::Attitude() { return gInput.attitude; }

void InputFeed::KeyDown(Key key) { FeedKey({.kind = HeldKey::Kind::Down, .key = key}); }
void InputFeed::KeyUp(Key key) { FeedKey({.kind = HeldKey::Kind::Up, .key = key}); }
void InputFeed::Text(std::string text) { FeedKey({.kind = HeldKey::Kind::Text, .text = std::move(text)}); }

void InputFeed::TouchDown(int64_t finger, Vector2 position) { FeedTouch({finger, TouchPhase::Began, position}); }
void InputFeed::TouchMove(int64_t finger, Vector2 position) { FeedTouch({finger, TouchPhase::Moved, position}); }
void InputFeed::TouchUp(int64_t finger, Vector2 position) { FeedTouch({finger, TouchPhase::Ended, position}); }
void InputFeed::Hover(Vector2 position) { gInput.hover = position; }
void InputFeed::Wheel(float notches) { gInput.nextKeys.wheel += notches; }

void InputFeed::ReleaseAll() {
    gInput.nextKeys.wentUp |= std::exchange(gInput.nextKeys.held, {});
    gInput.lateUps.reset();
    gInput.touchEvents.clear();
    gInput.heldKeys.clear();
    for (int index = 0; index < gInput.touches.Count(); ++index)
        FeedTouch({gInput.fingers[index], TouchPhase::Canceled, gInput.touches[index].position});
}

void InputFeed::Motion(Vector3 acceleration, Vector3 gravity, Quaternion attitude) {
    gInput.acceleration = acceleration;
    gInput.gravity = gravity;
    gInput.attitude = attitude;
}

}  // namespace kage
