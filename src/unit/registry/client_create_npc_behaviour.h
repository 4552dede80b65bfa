// A scene's spawn point of a client-local NPC, which makes its NPC once, when the local player first comes near; and
// the orbit that walks such an NPC round a fixed centre.
#pragma once

#include "base/any.h"
#include "base/math.h"
#include "config/world/npc_behaviour_data.h"
#include "engine/core/component.h"

namespace kage {

class ClientCreateNpcBehaviour : public Component {
public:
    // The player makes the NPC from this far, metres.
    static constexpr float kSpawnReach = 30;

    // Its copy of the table row.
    kage::ClientCreateNpcInfo ClientCreateNpcInfo;
    // The row's place in the scene's list, which seeds the NPC's id.
    int Index = 0;
    // Spent: the NPC was made, or was given up.
    bool mCreated = false;

    // A local player made anew spends every spawn point that still waits.
    void OnAddObjRole(const Any& arg);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Spawn();
};

class ClientAroundNpcBehaviour : public Component {
public:
    // Degrees a second; 0 or less keeps it still.
    float AroundSpeed = 0;
    // The centre of the orbit.
    Vector3 Pos;
    bool mAround = true;

    void OnStartAround() { mAround = true; }
    void OnStopAround() { mAround = false; }

protected:
    void OnFrame() override;
};

}  // namespace kage
