// The stunt, which hides the caster until the server's flash of that caster and then shows it again in the step's
// action; and the broken-water rotation, a spin of fixed length during which the local player's joystick turns the
// unit, its position and facing go to the server every frame and its hits are reported at the send times.
#pragma once

#include <cstdint>

#include "base/list.h"
#include "base/ref.h"
#include "combat/skill_step.h"
#include "combat/step_helpers.h"

namespace kage {

class Any;
class SceneObject;

class Pallumo_Stunt_Step_1 : public ISkillStep {
public:
    Pallumo_Stunt_Step_1() = default;
    ~Pallumo_Stunt_Step_1() override;
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Hides the caster.
    void PlayAction();
    void PlayEffect();
    // Listener of the flash event; the argument is the flashing unit's ObjID.
    NO_SCRIPT void OnStuntSplash(const Any& obj);

private:
    // Whether this use hears the flash. The listener stays on the bus from the first use on, as the cancel's does.
    bool mListenStunt = false;
    bool mStuntRegistered = false;
    // The caster's animator has left Idle since the start: once back in it, the cast is over without a flash.
    bool mLeftIdle = false;
};

class Pallumo_Stunt_Step_2 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Shows the caster and plays the step's action.
    void PlayAction();
    void PlayEffect();
};

class RoleSkill_BrokenWater_Step_1 : public ISkillStep {
public:
    void OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) override;
    void OnUpdate() override;
    void OnDestroy() override;

    void PlayAction();
    void PlayEffect();
    NO_SCRIPT void LoadEffectComplete(Ref<SceneObject> go);
    // The skill button let go, for skill id `obj`: releases the tier that the spin's length has reached. Nothing
    // subscribes it.
    NO_SCRIPT void OnRoleSkillButtonUp(const Any& obj);
    void SendUseSkill();

    Ref<SceneObject> mEffect;
    float mCompleteTime = 0;
    List<float> mSendTime;
    int mRangeIndex = 0;

private:
    // Whether this use holds the joystick's turning; overlapping spins share it until the last one ends.
    bool mHoldsJoystick = false;
    static inline int sJoystickHolders = 0;
    HeldEffect mHeld;
};

}  // namespace kage
