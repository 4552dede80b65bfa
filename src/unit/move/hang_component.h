// Hangs a unit head down from a tree at its climbing point, and puts it back on the ground afterwards. It follows the
// server's motion type of the unit: climbing starts the hang, anything else while hanging ends it. While the unit
// hangs, a timer plays one of three random idles every five seconds.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"

namespace kage {

class AnimatorComponent;
class IUnitObject;
class MoveComponent;

class HangComponent : public Component {
public:
    // One key for every hanging unit: when one unit stops hanging, the idles stop for all.
    static constexpr std::string_view HangRandomTimeID = "HangRandomTimeID";
    // Seconds between two random idles.
    static constexpr float kIdleInterval = 5;
    static constexpr int kIdles = 3;

    // The idle, from 1 to 3, that the frame number chooses; the game's shared generator is left alone.
    NO_SCRIPT static int IdleOfFrame(uint32_t frame);

    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    // Finds the mover on the same object and the animator driver among the object's children.
    void Initialize();
    void StartHang();
    // Puts the unit on the ground below its climbing point, facing its climbing angle.
    void StopHang();
    // Leaves the unit at rest without putting it down, and lets go of it.
    void Clear();

    Ref<MoveComponent> mMoveComponent;
    Ref<AnimatorComponent> mAnimaComponent;

private:
    // The driver that serves the unit now: a model swap hands the unit another one.
    Ref<AnimatorComponent> Driver();
    // The repeating timer's work; it removes the timer once the driver is gone.
    void PlayRandomIdle();
};

}  // namespace kage
