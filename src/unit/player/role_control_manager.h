// Turns the player's input into the actions of the local unit.
#pragma once

#include "base/math.h"
#include "engine/core/manager.h"

namespace kage {

class RoleControlManager : public Manager<RoleControlManager> {
public:
    void OnUpdate();
    void SetUnControl(int frame);
    // The local player's stop: its position and facing; nothing while it flies.
    void SendStop2Server();

    // The local player's run speed, from its "MoveSpeed".
    float mMoveSpeed = 0;

    // The stick's direction.
    Vector3 GetJoyStickForward();
    // Tells the server of a step of the local player, every GlobalData::SendPosFrame frames.
    void SendPosition2Server(Vector3 current, Vector3 target, float speed, float rotateSpeed);
    // Ends a social action that a move breaks; false when none runs.
    bool StopSocialcontact();

    // The stick is held, and it moves the player.
    bool mIsPress = false;
    bool mIsMoving = false;
    // The current move is the server's.
    bool mPassiveMove = false;
    Vector3 mRolePrePos;
};

}  // namespace kage
