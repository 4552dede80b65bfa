// The server properties that a unit reads often, cached on it. Each is refreshed by a handler of its property; a
// property that the server object lacks reads as 0 or the zero id.
#pragma once

#include <cstdint>

#include "net/transport/obj_id.h"

namespace kage {

struct UnitServerCache {
    // "MoveType": a MOTION_MODE such as climbing a tree or following in a handstand.
    int mSMoveType = 0;
    // "ChuangongStatus": the skill-passing state.
    int cgStatus = 0;
    // "Gathering" is 1. The combat screen and the stick clear it on the local player when it acts or moves.
    bool IsGathering = false;
    // "ActionState": the social action being played, 0 for none.
    int saStatus = 0;
    // "SnsActivity", "SnsActStep", "SnsActObj": the two-person social action, its step and its partner.
    int mSocialActionId = 0;
    int mSocialActStep = 0;
    ObjID mEmbreceOjbId;
    // "Gathering" as a number.
    int ClientGathering = 0;
    // "Will" and "MaxWill"; the current will is regained frame by frame on the client.
    float mCurrentWill = 0;
    float mMaxWill = 0;
    int Level = 0;
    // Metres a second; also the speed of every server motion that the unit replays.
    float MoveSpeed = 0;
    // "Job" and "Sex", read once at creation.
    int Job = 0;
    int Sex = 0;

    // PK, camp, team and guild; written only by the unit's own handlers.
    int GroupPKCamp = 0;
    int TeamPKCamp = 0;
    int PKModel = 0;
    // Role guid of the PK opponent.
    int64_t PKOpponent = 0;
    int64_t RGuid = 0;
    int Force = 0;
    int TeamProtect = 0;
    int TeamID = 0;
    int GuildProtect = 0;
    int64_t GuildGuid = 0;
    int PKStatus = 0;

    // "AdventureBookDivision": the adventure-manual rank shown in the title.
    int RiskLevel = 0;
    int mSFCamp = 0;
    // Role guid of the team leader.
    int64_t mLeaderID = 0;
    // "TeamFollowRGUID": the teammate it follows, 0 for none.
    int64_t mFollowGuid = 0;
    int mWorldWarCamp = 0;
    // "WorldWarSquadType".
    int mWorldWarTeamStatus = 0;
    // "WorldWarChargeStatus" is 1.
    bool mChargeStatus = false;
    // Its side in team competitions.
    int mRMForce = 0;
    // "RealSex".
    int mRoleRealSex = 0;
    int mWorldPkFlag = 0;

    // Jump speeds that the mover uses.
    float JumpStep1Speed = 0;
    float JumpStep1SpeedAdd = 0;
    float JumpStep2Speed = 0;
    float JumpStep2SpeedAdd = 0;
    float JumpSpeed = 0;
    float JumpSpeedAdd = 0;
};

}  // namespace kage
