// A client-made companion that leads the player to a treasure: it walks there on the navigation mesh, waits for a
// player who falls behind, fetches one who is far away, plays search actions chosen by its distance to the treasure,
// and stays at the spot once it arrives. A routine runs its state machine; the treasure tables hold its tuning.
#pragma once

#include "base/any.h"
#include "engine/core/routine.h"
#include "unit/npc/local_unit_object.h"

namespace kage {

struct TreasureDogActionData;
struct TreasureDogStateData;

class MapItemNpcObject : public LocalUnitObject {
public:
    enum class SearchState : int {
        None = 0,
        InTrace = 1,
        InWaitPlayer = 2,
        InGoPlayer = 3,
        InSearchStay = 4,
        InSearchSlow = 5,
        TraceOver = 6,
        Pause = 10,
    };

    MapItemNpcObject();

    void CreateObject() override { LocalUnitObject::CreateObject(); }
    void InstantiateComplete(Ref<SceneObject> go) override;
    void FreeHUD() override { LocalUnitObject::FreeHUD(); }
    void OnUpdate() override { LocalUnitObject::OnUpdate(); }
    void DestroyObject() override;

    // Starts, or starts again, the trace to the treasure at `target`.
    void StartTraceTreasure(Vector3 target);
    void OnPathEndListener();
    // Client event 110; the NPC goes at the end of the frame, so that the event's other listeners still hear it.
    void HurtOver(const Any& arg);

    PROPERTY SearchState State() const { return mState; }
    void SetState(SearchState state);
    PROPERTY Ref<IUnitObject> Role();
    // Horizontal, to the treasure.
    float GetTargetDistance() const;
    // To the local player; 0 without one.
    float GetRoleDistance();
    static SearchState GetStateByActionId(int id) {
        return id == 2 ? SearchState::InSearchSlow : SearchState::InSearchStay;
    }

    Vector3 mTreasureTarget{0, 0, 0};
    Ref<IUnitObject> mRole;
    SearchState mState = SearchState::None;
    int mActionTime = 0;
    bool mIsOver = false;
    Shared<TreasureDogActionData> mActionData;
    Shared<TreasureDogStateData> mStateData;
    float mSearchActionTime = 0;
    // -1 unlimited, 0 none left.
    float mSearchActionCount = -1;
    float mTraceTime = 0;
    float mWaitTime = 0;
    float mWaitPlayerTime = 0;
    float mGoPlayerTime = 0;
    float mStayTime = 0;
    bool isStayActionPlayed = false;
    float mSlowTime = 0;
    bool isSlowActionPlayed = false;

    // The handlers of the states, each run with the frame's time.
    void InNone();
    void InTrace(float dt);
    void InWaitPlayer(float dt);
    void InGoPlayer(float dt);
    void InSearchStay(float dt);
    void InSearchSlow(float dt);
    void InTraceOver();
    void Tick(float dt);

private:
    Routine TraceTreasure();
    Routine DestroyAtEndOfFrame();
    void GoToPlayer();
    void ArmBand();

    Routine mTrace;
    bool mListensForHurtOver = false;
};

}  // namespace kage
