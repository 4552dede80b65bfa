// A scene's spawn point of a client-local NPC, which makes its NPC once, when the local player first comes near, and
// once more after each re-entry into the scene that cleared it; and the orbit that walks such an NPC round a fixed
// centre.
#pragma once

#include "base/any.h"
#include "base/math.h"
#include "config/world/npc_behaviour_data.h"
#include "engine/core/component.h"

namespace kage {

class IUnitObject;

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

    // A local player made anew spends every spawn point that still waits, unless he is made anew by a re-entry into
    // the scene.
    void OnAddObjRole(const Any& arg);
    // A re-entry into the scene clears every unit: a point whose NPC went with them waits to make it again.
    void OnReconnect(const Any& arg);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void Spawn();

    // The NPC it made, once it has made one.
    Ref<IUnitObject> mNpc;
    bool mMadeNpc = false;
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
    // Whether he walked his circle on the last frame, rather than waited in his stand at a body on it or was stopped.
    bool Walks() const { return mWalks; }

protected:
    void OnFrame() override;

private:
    bool mWalks = false;
    // How far from the centre he walks, in metres: where he stood on his first frame. Negative until then.
    float mRadius = -1;
};

}  // namespace kage
