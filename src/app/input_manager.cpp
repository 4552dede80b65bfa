/*
 * Reads the on-screen joystick through TouchInput, and passes a turn to the player's unit. While
 * the registry holds no such unit, the turn is dropped.
 */
#include "app/input_manager.h"

#include "ui/widgets/touch_input.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

float InputManager::GetHorizontalJoystick() const { return TouchInput::GetAxis("HorizontalJoystick"); }

float InputManager::GetVerticalJoystick() const { return TouchInput::GetAxis("VerticalJoystick"); }

void InputManager::Rotation(float x, float z) {
    if (const Ref<RoleObject> role = UnitObjectManager::Instance()->mRoleObject) role->RotationXZ(x, z);
}

}  // namespace kage
