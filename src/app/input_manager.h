// Keys, axes and touches for the scripts.
#pragma once

#include "engine/core/input.h"
#include "engine/core/manager.h"

namespace kage {

class InputManager : public Manager<InputManager> {
public:
    float GetMouseWheel() const { return Input::Axis("Mouse ScrollWheel"); }
    float GetHorizontal() const { return Input::Axis("Horizontal"); }
    float GetVertical() const { return Input::Axis("Vertical"); }
    // The on-screen joystick.
    float GetHorizontalJoystick() const;
    float GetVerticalJoystick() const;

    bool GetIDown() const { return Input::KeyWentDown(Key::I); }
    bool GetUDown() const { return Input::KeyWentDown(Key::U); }
    bool GetJDown() const { return Input::KeyWentDown(Key::J); }
    bool GetKDown() const { return Input::KeyWentDown(Key::K); }
    bool GetLDown() const { return Input::KeyWentDown(Key::L); }
    bool GetNDown() const { return Input::KeyWentDown(Key::N); }
    int GetTouchCount() const { return Input::TouchCount(); }

    // Turns the player's unit to a direction that is relative to the camera.
    void Rotation(float x, float z);
    void Idle() {}
    void Run() {}
};

}  // namespace kage
