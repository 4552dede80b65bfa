// A client-made NPC that walks a fixed route on the navigation mesh, rests at each point for the point's own time, and
// pauses while the local player talks to it.
#pragma once

#include "base/any.h"
#include "config/core/rows.h"
#include "unit/npc/local_unit_object.h"

namespace kage {

class NavMeshAgent;
struct PatrolPathInfo;

class PatrolNpcObject : public LocalUnitObject {
public:
    enum PATROL_MODE : int { PATROL_MODE_ROUND = 0, PATROL_MODE_BACK = 1, PATROL_MODE_RANDOM = 2 };

    static constexpr std::string_view kRestTimer = "PatrolNpcRest";

    // Setting the route walks to the current point.
    PROPERTY Shared<RowList<PatrolPathInfo>> PathList() const { return mPathList; }
    void SetPathList(Shared<RowList<PatrolPathInfo>> pathList);
    PROPERTY int PatrolMode() const { return mPatrolMode; }
    void SetPatrolMode(int mode) { mPatrolMode = mode; }

    void CreateObject() override;
    void OnUpdate() override;
    void DestroyObject() override;

    void ExcutePatrol();
    void Rest();
    // The rest timer's end; the first argument is the NPC it was set for.
    void NextPath(const List<Any>& args);
    void PatrolNpcIsReach(Ref<IUnitObject> unit);
    void ClickPatroleNpc(const Any& arg);
    void TalkOver(const Any& arg);
    void AnimationStart(Vector3 target);
    void AnimationUpdate(Vector3 target);
    void AnimationEnd();

    int mPathIndex = 0;
    Shared<RowList<PatrolPathInfo>> mPathList;
    int mPatrolMode = PATROL_MODE_ROUND;
    // 1 forward, -1 backward, in the back-and-forth mode.
    int mCurrPatrolState = 1;
    bool mIsTalking = false;
    Ref<NavMeshAgent> agent;
    // Arrived and resting, or not started.
    bool mStoped = true;
    // Waits on the beat for a body that stands on it to go.
    bool mHeldByBody = false;

private:
    void KeepRoomOnTheBeat();
    std::string RestTimerName() const;
    void ClampIndex();
    void PutOnGround();
};

}  // namespace kage
