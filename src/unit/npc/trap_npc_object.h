// A trap that tells the server (message 525) when the local player comes within its range: during its attack animation
// (a model with a "dc" child), or continuously with a re-arm delay (a model with an "xz" child).
#pragma once

#include "unit/npc/npc_object.h"

namespace kage {

class AnimatorRecieverComponent;

class TrapNpcObject : public NpcObject {
public:
    enum : int { kNoTrap = 0, kWindowTrap = 1, kContinuousTrap = 2 };
    // Ticks a continuous trap stays disarmed after it fired, counted up to this before it re-arms.
    static constexpr int kRearmTicks = 29;

    void CreateObject() override { NpcObject::CreateObject(); }
    void InstantiateComplete(Ref<SceneObject> go) override;
    void OnUpdate() override;
    void DestroyObject() override { NpcObject::DestroyObject(); }

    // The attack window opens and closes.
    void StartEvent() { mCheckHurt = true; }
    void EndEvent() { mCheckHurt = false; }
    void CheckTrigger1();
    void CheckTrigger2();

    // Metres.
    float mRange = 0;
    Ref<AnimatorRecieverComponent> mComponent;
    bool mCheckHurt = false;
    int mType = kNoTrap;
    bool mTrigger2Check = true;
    int mTrigger2Index = 0;

private:
    // The local player is alive and within range.
    bool PlayerInRange() const;
    void SendTrap(std::string_view log);
};

}  // namespace kage
