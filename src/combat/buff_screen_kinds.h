// Buff kinds that drive the local player's screen effects, and two that add nothing to the base for scripts to make.
#pragma once

#include "combat/buff.h"

namespace kage {

// Type 15: fades a black mask over the local player's view from its start to its end.
class BuffBlackCamera : public IBuff {
public:
    void OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) override;
    void OnUpdate() override { IBuff::OnUpdate(); }
    void UpdateState() override { IBuff::UpdateState(); }
    void Excute() override { IBuff::Excute(); }
    void OnDestroy() override;
};

// Type 4: greys the local player's screen for the buff's remaining time; the grey ends with the last such buff.
class BuffColorGray : public IBuff {
public:
    void OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) override {
        IBuff::OnInit(unitId, buffId, owner);
    }
    void OnUpdate() override { IBuff::OnUpdate(); }
    // Restarts the grey's count with the refreshed remaining time.
    void UpdateState() override;
    void Excute() override { IBuff::Excute(); }
    void OnDestroy() override;
    // Starts the grey; the buff component calls it once its times are set.
    void SetBuffEffect();

    // The grey's length in frames for `seconds` at the target frame rate; never negative.
    static int GrayFrames(float seconds);
};

class BuffAttackAdd : public IBuff {
public:
    void OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) override {
        IBuff::OnInit(unitId, buffId, owner);
    }
    void OnUpdate() override { IBuff::OnUpdate(); }
    void Excute() override { IBuff::Excute(); }
    void OnDestroy() override { IBuff::OnDestroy(); }
};

class BuffAttackDel : public IBuff {
public:
    void OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) override {
        IBuff::OnInit(unitId, buffId, owner);
    }
    void OnUpdate() override { IBuff::OnUpdate(); }
    void Excute() override { IBuff::Excute(); }
    void OnDestroy() override { IBuff::OnDestroy(); }
};

}  // namespace kage
