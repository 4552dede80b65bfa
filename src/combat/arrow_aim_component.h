// Aims an archer's bow up and down: turns the local archer to its lock target, blends the attack animation through
// the float "ATK_UD" and reports the aim to the server; other players' archers take the aim the server relays.
#pragma once

#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class Animator;
class IUnitObject;

// The largest elevation, degrees, that the aim follows, and the gain from its share to the animator value.
constexpr float kArcherMaxAngle = 30;
constexpr float kArcherAngleGain = 1.2f;

// The animator value for a target `dy` above the archer at ground distance `ground`: ±0.99 at most, 0 level.
// `ground` must not be 0.
float ArcherAimValue(float dy, float ground, float maxAngle = kArcherMaxAngle, float gain = kArcherAngleGain);

class ArrowAIMComponent : public Component {
public:
    float MAX_ANGLE = kArcherMaxAngle;
    float P_ANGLE = kArcherAngleGain;
    // Set by the unit base before it is initialised.
    Ref<IUnitObject> UnitObject;
    // The animator on the same model.
    Ref<Animator> mAnimator;

    void Init();
    // Called by the unit every frame; the aim follows the attack commands instead.
    void OnUpdate();
    // On each attack command of the local archer: turns it to the lock target, sets "ATK_UD" and sends it. One
    // message goes out per call.
    void PlayAIM();
    // The aim that the server relays for another player's archer.
    void OnSyncPlayerAIM(float atk_ud);
    // Custom message 205: the aim value and the local player's facing.
    void SendAIM2Server(float atk_ud);
    void Clear();

private:
    void SetAim(float value);
};

}  // namespace kage
