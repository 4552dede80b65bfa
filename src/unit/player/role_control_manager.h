// Turns the player's input into the actions of the local unit.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class RoleControlManager : public Manager<RoleControlManager> {
public:
    void OnUpdate();
    void SetUnControl(int frame);
    // The local player's stop: its position and facing; nothing while it flies.
    void SendStop2Server();

    // The server moves the local player; input movement waits.
    bool mPassiveMove = false;
    // The local player's previous position.
    Vector3 mRolePrePos;
    // The local player's run speed, from its "MoveSpeed".
    float mMoveSpeed = 0;
};

}  // namespace kage
