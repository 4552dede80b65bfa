// An object of the scene: a player, an NPC or the like, with where it stands, goes and hangs.
#pragma once

#include "net/model/game_obj.h"
#include "net/transport/outer_data.h"

namespace kage {

// Positions are in world units, and orientations in radians about the vertical.
class GameSceneObj : public GameObj {
public:
    float GetPosiX() const { return mPosition.x; }
    float GetPosiY() const { return mPosition.y; }
    float GetPosiZ() const { return mPosition.z; }
    float GetOrient() const { return mPosition.orient; }
    int GetPosiIndex() const { return m_nPosiIndex; }

    float GetDestX() const { return mDestination.x; }
    float GetDestY() const { return mDestination.y; }
    float GetDestZ() const { return mDestination.z; }
    float GetDestOrient() const { return mDestination.orient; }
    float GetMoveSpeed() const { return mDestination.MoveSpeed; }
    float GetRotateSpeed() const { return mDestination.RotateSpeed; }
    float GetJumpSpeed() const { return mDestination.JumpSpeed; }
    float GetGravity() const { return mDestination.Gravity; }
    int GetDestIndex() const { return m_nDestIndex; }
    // A MOTION_MODE.
    int GetMode() const { return mDestination.Mode; }
    void SetMode(int mode) { mDestination.Mode = mode; }

    // The null id when it hangs on nothing.
    ObjID GetLinkIdent() const { return m_strLinkIdent; }
    void SetLinkIdent(ObjID target) { m_strLinkIdent = target; }
    float GetLinkX() const { return mLink.x; }
    float GetLinkY() const { return mLink.y; }
    float GetLinkZ() const { return mLink.z; }
    float GetLinkOrient() const { return mLink.orient; }

    bool SetLocation(float x, float y, float z, float orient);
    void SetLocation(int index, float orient);
    bool SetDestination(float x, float y, float z, float orient, float moveSpeed, float rotateSpeed, float jumpSpeed,
                        float gravity);
    void SetDestination(int index, float orient, float moveSpeed);
    bool SetLinkPos(float x, float y, float z, float orient);

    // The blocks as they come off the wire.
    NO_SCRIPT void Apply(const OuterPost& position) { mPosition = position; }
    NO_SCRIPT void Apply(const OuterDest& destination) { mDestination = destination; }

private:
    OuterPost mPosition;
    OuterDest mDestination;
    int m_nPosiIndex = 0;
    int m_nDestIndex = 0;
    ObjID m_strLinkIdent;
    OuterPost mLink;
};

using IGameSceneObj = GameSceneObj;

}  // namespace kage
