// The buff kinds: what each buff type adds to the base on screen or to the local player's controls. The server
// decides every buff and its timing; a kind only presents it, and undoes at its end what it did.
// A kind overrides only the steps it adds to; the others are the base's, which every kind answers to alike.
#pragma once

#include "combat/buff.h"

namespace kage {

class Renderer;
// The nine-tail aura: nothing of its own, but a renderer whose rim goes back to normal at the end.
class BuffNineAura : public IBuff {
public:
    void OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) override;
    void OnDestroy() override;
    // Nothing assigns it; a script may.
    Ref<Renderer> mRenderer;
    void SetBuffEffect();
};

// Reverses the local player's joystick while it lasts.
class BuffDirectRevert : public IBuff {
public:
    void OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) override;
    void OnDestroy() override;
    // Turns the local player's reversal on.
    void SetBuffEffect();
};

// Ferret poses at the start and at the end.
class BuffFerret : public IBuff {
public:
    void OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) override;
    void OnDestroy() override;
};

// Lifts the unit 1 m off the ground while it lasts.
class BuffYOffset : public IBuff {
public:
    void OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) override;
    void OnDestroy() override;
    // The owner's height raised by kLift, x and z kept.
    void SetBuffEffect();
    static constexpr float kLift = 1.0f;
};

// Plays an extra effect when it ends.
class BuffEffectAdd : public IBuff {
public:
    void OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) override;
    void OnDestroy() override;
    // The row's EffectAdd, copied at each start; 0 plays nothing.
    int mEffectId = 0;
};

// Makes an idle unit run, every frame it stands idle.
class BuffFear : public IBuff {
public:
    void OnUpdate() override;
};

// Turns the unit to stone once it can no longer move, and slows its animation with its run speed.
class BuffStone : public IBuff {
public:
    void OnUpdate() override;
    void OnDestroy() override;
    // The stone look was put on during this use.
    bool mStonePlayed = false;
    // The playback speed for a run speed of `runSpeed` changed by `runSpeedAdd`: never below 0, and 0 without a base
    // speed.
    static float StoneSpeed(float runSpeed, float runSpeedAdd);
    // The run speed at or below which the stone look comes on.
    static constexpr float kStoneAtSpeed = 0.1f;
};

// A screen overlay while the local player is invisible.
class BuffRoleInvisible : public IBuff {
public:
    void OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) override;
    void OnDestroy() override;
    void PlayInvisibleEffect();
    void LoadInvisibleEffectComplete(Ref<SceneObject> go);
    void DestroyInvisibleEffect();
    // The overlay while it is shown.
    Ref<SceneObject> mInvisibleEffect;
};

// A duel mark with nothing of its own.
class BuffRoleDuel : public IBuff {};

// Tells the combat screen that the unit's will is locked.
class BuffWillLock : public IBuff {
public:
    void OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) override;
    void OnDestroy() override;
};

// Tells the combat screen to grey the local player's skill buttons.
class BuffGreySkill : public IBuff {
public:
    void OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) override;
    void OnDestroy() override;
};

// Kinds that no buff type makes, for scripts to construct; each behaves exactly as a plain IBuff.
class BuffControl1 : public IBuff {};
class BuffControl2 : public IBuff {};
class BuffControl3 : public IBuff {};
class BuffHpAdd1 : public IBuff {};
class BuffHpAdd2 : public IBuff {};
class BuffHpDel : public IBuff {};
class BuffInvincible : public IBuff {};
class BuffShield : public IBuff {};
class BuffSpeedAdd : public IBuff {};
class BuffSpeedDel : public IBuff {};

}  // namespace kage
