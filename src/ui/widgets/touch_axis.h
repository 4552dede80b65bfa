// One value of an on-screen control, and the transform that it may drive directly.
#pragma once

#include "base/curve.h"
#include "engine/core/scene_transform.h"

namespace kage {

class CharacterController;

enum class AxisState {
    None,
    Down,
    Press,
    Up,
    DownUp,
    DownDown,
    DownLeft,
    DownRight,
    PressUp,
    PressDown,
    PressLeft,
    PressRight
};
enum class AxisActionOn { Down, Press };
enum class AxisAction { Rotate, RotateLocally, Move, MoveLocally };

struct TouchAxis {
    // What TouchInput knows it by, and the key axis that can stand in for a finger.
    SAVED std::string name;
    SAVED std::string keyAxis;
    SAVED bool enable = true;
    SAVED bool inverted = false;
    // Deflections up to this count as none.
    SAVED float deadValue = 0.1f;
    // The value at which a direction goes down.
    SAVED float threshold = 0.5f;
    SAVED float speed = 15;
    // With inertia, the value takes inertiaSeconds to fall from 1 to 0 after a release.
    SAVED bool hasInertia = false;
    SAVED float inertiaSeconds = 0.3f;

    SAVED Ref<SceneTransform> directTransform;
    SAVED AxisActionOn actionOn = AxisActionOn::Press;
    SAVED AxisAction directAction = AxisAction::Rotate;
    SAVED Vector3 directAxis{0, 1, 0};
    // These need a character controller on the transform. The first is a speed downwards.
    SAVED float gravity = 0;
    SAVED bool lockInJump = false;

    // From -1 to 1, and what that comes to in this frame at `speed`.
    float value = 0;
    float speedValue = 0;
    AxisState state = AxisState::None;
    // From the deflection to the value.
    NO_SCRIPT AnimationCurve response{};

    void InitAxis();
    void InitDeadCurve();
    void UpdateAxis(float deflection, bool dragging);
    void UpdateButton();
    void ResetAxis() { value = speedValue = 0; }

    void DoDirectAction();
    void DoGravity();
    PROPERTY Ref<CharacterController> Character() const;
    PROPERTY bool IsAirborne() const;

    // The direct movement of the last step on the ground, in units a second.
    NO_SCRIPT Vector3 lastMove{};
};

}  // namespace kage
