/*
 * Runs the treasure trace as a state machine: StartTraceTreasure loads the tuning row and starts a
 * routine, the routine passes the frame time to Tick, and Tick runs the handler of the current
 * state. Handlers change state through SetState, which also starts or drops the walk that goes
 * with the new state. The usual course is trace, search action, trace again, until
 * OnPathEndListener finds the treasure close. The player's distance breaks into it with waiting
 * and fetching, and mIsOver carries an arrival across those.
 */
#include "unit/npc/map_item_npc_object.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "config/activity/treasure_data.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "net/model/game_scene_obj.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/internal/client_events.h"
#include "unit/player/player_behaviour_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using State = MapItemNpcObject::SearchState;

constexpr int kStateRow = 1;
constexpr float kGroundLift = 200;
constexpr float kStepOffset = 1.2f;
constexpr float kRadius = 0.2f;
// InTrace looks up the action band this often, not on each frame.
constexpr float kLookUpSeconds = 0.5f;
constexpr float kFetchSeconds = 0.5f;
constexpr float kSlowStopSeconds = 0.5f;
// Compared with GetTargetDistance, so it is a horizontal distance.
constexpr float kArrival = 1.0f;
// The slow search walks at this speed, not the row's SearchMoveSpeed.
constexpr float kSlowSpeed = 1;
constexpr int kStartLine = 10001;
constexpr int kFetchedLine = 10004;
constexpr int kSearchedLine = 10005;
constexpr int kArrivedLine = 10006;

bool Looking() {
    const Shared<PlayerBehaviourManager> behaviour = PlayerBehaviourManager::Instance();
    return behaviour && behaviour->GetAction() == ActionBehaviour::LOOK_FOR_MAP_ITEM;
}

}  // namespace

// The base constructor has already made the local data object, so the property can be written
// here.
MapItemNpcObject::MapItemNpcObject() {
    if (DataObject) DataObject->UpdateProperty("Script", Var(VarType::String, std::string("MapNpc")));
}

void MapItemNpcObject::InstantiateComplete(Ref<SceneObject> go) {
    LocalUnitObject::InstantiateComplete(go);
    RaiseClientEvent(ClientEventDefine::MapItem_Creat, Any(Ref<IUnitObject>(this)));
    // The flag keeps a repeated model-ready step from registering the handler twice; DestroyObject
    // clears it.
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance(); events && !mListensForHurtOver) {
        events->AddEventListener(ClientEventDefine::MapItem_Hurt_Over, {this, &MapItemNpcObject::HurtOver});
        mListensForHurtOver = true;
    }
    if (!MoveComponent) return;
    if (const Ref<CharacterController> controller = MoveComponent->CharacterCtrl) {
        controller->stepOffset = kStepOffset;
        controller->SetRadius(kRadius);
    }
    // Removing first leaves one entry however often this step runs; two would speak the arrival
    // line twice.
    MoveComponent->pathEndListener.Remove({this, &MapItemNpcObject::OnPathEndListener});
    MoveComponent->pathEndListener.Add({this, &MapItemNpcObject::OnPathEndListener});
}

// Looks the player up until one is found, then keeps that reference.
Ref<IUnitObject> MapItemNpcObject::Role() {
    if (!mRole) {
        const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
        if (units && units->mRoleObject) mRole = units->mRoleObject;
    }
    return mRole;
}

// Height is left out: from (0, 5, 0) to a treasure at (3, 0, 4) the result is 5.
float MapItemNpcObject::GetTargetDistance() const {
    const Vector3 at = Position();
    return Vector2::Distance({at.x, at.z}, {mTreasureTarget.x, mTreasureTarget.z});
}

// The 0 without a player reads as "close by", so the trace goes on instead of waiting for nobody.
float MapItemNpcObject::GetRoleDistance() {
    const Ref<IUnitObject> role = Role();
    return role ? Vector3::Distance(Position(), role->Position()) : 0;
}

void MapItemNpcObject::StartTraceTreasure(Vector3 target) {
    const Shared<TreasureDogStateData> row = TreasureData::GetDogStateData(kStateRow);
    // Every handler reads the row.
    if (!row) {
        LogManager::LogWarning("treasure trace: no state row ", kStateRow);
        return;
    }
    if (const Shared<PlayerBehaviourManager> behaviour = PlayerBehaviourManager::Instance())
        behaviour->SetAction(ActionBehaviour::LOOK_FOR_MAP_ITEM);
    // Set before the routine starts, because Tick does nothing without a row and the handlers read
    // it unchecked.
    mStateData = row;
    SetState(State::None);
    mTreasureTarget = target;
    // Only the height is replaced; without the mesh manager the caller's own y stays.
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance())
        mTreasureTarget.y = nav->GetGroundHeight(target, kGroundLift);
    mIsOver = false;
    // A second trace replaces the first, or every handler would run twice a frame.
    mTrace.Stop();
    mTrace = TraceTreasure();
}

Routine MapItemNpcObject::TraceTreasure() {
    // The first tick, and with it the start line or the first wait, comes a second after the
    // start.
    co_await Seconds{1};
    while (Transform()) {
        if (!Looking()) co_await NextFrame{};
        Tick(static_cast<float>(Time::Delta()));
        co_await NextFrame{};
    }
}

void MapItemNpcObject::Tick(float dt) {
    if (!mStateData) return;
    switch (mState) {
        case State::None:
            return InNone();
        case State::InTrace:
            return InTrace(dt);
        case State::InWaitPlayer:
            return InWaitPlayer(dt);
        case State::InGoPlayer:
            return InGoPlayer(dt);
        case State::InSearchStay:
            return InSearchStay(dt);
        case State::InSearchSlow:
            return InSearchSlow(dt);
        case State::TraceOver:
            return InTraceOver();
        // Pause has no handler, so the machine stands still until SetState is called from
        // elsewhere.
        default:
            return;
    }
}

// Does the entry work of the new state and writes mState last. None and TraceOver have none, so a
// caller that wants a walk there must ask for it itself.
void MapItemNpcObject::SetState(SearchState state) {
    switch (state) {
        case State::InTrace:
            // The path is asked for on each entry, since the waiting and searching states dropped
            // the one before.
            if (mStateData) SetFindPathMove(mTreasureTarget, mStateData->MoveSpeed1, true, false, true);
            break;
        case State::InGoPlayer:
            GoToPlayer();
            break;
        case State::InWaitPlayer:
        case State::InSearchStay:
        case State::InSearchSlow:
            ForcePlayAction("Idle");
            // A walk that the trace or the fetch asked for starts only on a later fifth frame, which on a slow
            // client comes after the dog has begun to wait or sniff: it is dropped with the walk in progress, or
            // the dog would walk off while it stands.
            StopAutoMoveAndClearData(false, false);
            break;
        default:
            break;
    }
    mState = state;
}

// Aims at where the player stands now; a moving player is followed only because InGoPlayer calls
// this again.
void MapItemNpcObject::GoToPlayer() {
    const Ref<IUnitObject> role = Role();
    if (!role || !mStateData) return;
    const Vector3 to = role->Position();
    const float d = Vector3::Distance(Position(), to);
    // Standing on the NPC, the player is the target itself.
    Vector3 target = to;
    if (d > 0) {
        const Vector3 unit = (to - Position()) * (1 / d);
        target = to - Vector3{unit.x / d, 0, unit.z / d};
    }
    SetFindPathMove(target, mStateData->MoveSpeed1, true, false, true);
}

// Sets how many search actions the band allows and the delay before the first. An IsOnce of 2
// gives two actions; 0 or less gives -1, which never runs out.
void MapItemNpcObject::ArmBand() {
    if (!mActionData) return;
    mSearchActionCount = mActionData->IsOnce >= 1 ? static_cast<float>(mActionData->IsOnce) : -1;
    mSearchActionTime = mActionData->GetRandomCd();
}

void MapItemNpcObject::InNone() {
    // A player too far off at the start is waited for first; the trace then begins without the
    // start line, and InTrace looks up the band.
    if (GetRoleDistance() > mStateData->RoleDistance2) {
        SetState(State::InWaitPlayer);
        mWaitPlayerTime = mStateData->WaitPlayerTime;
        return;
    }
    mActionData = TreasureData::GetDogActionDataByDistance(GetTargetDistance());
    ArmBand();
    SetSpeak(kStartLine);
    SetState(State::InTrace);
}

void MapItemNpcObject::InTrace(float dt) {
    if (GetRoleDistance() > mStateData->RoleDistance1) {
        SetState(State::InWaitPlayer);
        mWaitPlayerTime = mStateData->WaitPlayerTime;
        return;
    }
    mTraceTime += dt;
    if (mTraceTime > kLookUpSeconds) {
        mTraceTime = 0;
        const Shared<TreasureDogActionData> band = TreasureData::GetDogActionDataByDistance(GetTargetDistance());
        // Arming only on a change keeps the remaining count while the dog stays in one band;
        // otherwise each lookup would refill it.
        if (band != mActionData) {
            mActionData = band;
            if (band) {
                ArmBand();
                LogManager::LogError("InTraceAction mSearchActionCount ", mSearchActionCount);
            }
        }
    }
    // The delay runs down only while tracing, not while waiting or searching. With a count of 2,
    // two actions take it to 0, and no more follow until another band arms it.
    mSearchActionTime -= dt;
    if (mSearchActionTime >= 0 || mSearchActionCount == 0 || !mActionData) return;
    const int action = mActionData->GetActionId();
    mSearchActionTime = mActionData->GetRandomCd();
    if (mSearchActionCount > 0) --mSearchActionCount;
    SetSpeak(mActionData->GetTextId());
    SetState(GetStateByActionId(action));
}

void MapItemNpcObject::InWaitPlayer(float dt) {
    mWaitTime += dt;
    if (mWaitTime < mWaitPlayerTime) return;
    mWaitTime = 0;
    if (GetRoleDistance() < mStateData->RoleDistance2) {
        // After an arrival the dog walks back to the treasure instead of tracing anew. The path is
        // asked for here because entering TraceOver starts none.
        if (mIsOver) {
            SetFindPathMove(mTreasureTarget, mStateData->MoveSpeed1, true, false, true);
            SetState(State::TraceOver);
        } else {
            SetState(State::InTrace);
        }
        return;
    }
    SetState(State::InGoPlayer);
}

// Twice a second it either renews the path to the player or, once closer than RoleDistance2, ends
// the fetch.
void MapItemNpcObject::InGoPlayer(float dt) {
    mGoPlayerTime += dt;
    if (mGoPlayerTime < kFetchSeconds) return;
    mGoPlayerTime = 0;
    if (GetRoleDistance() >= mStateData->RoleDistance2) {
        GoToPlayer();
        return;
    }
    SetSpeak(kFetchedLine);
    SetState(State::InWaitPlayer);
    // The wait after a fetch lasts GoPlayerTime instead of WaitPlayerTime; InWaitPlayer then
    // measures the distance again before the trace resumes.
    mWaitPlayerTime = mStateData->GoPlayerTime;
}

// Both times count from entry into the state: with a wait of 1 and a stay of 4, the dog idles for
// 1 second and has 3 for "Find".
void MapItemNpcObject::InSearchStay(float dt) {
    mStayTime += dt;
    if (mStayTime < mStateData->SearchStayWaitTime) return;
    if (mStayTime < mStateData->SearchStayTime) {
        // The flag asks for the action once, not on each frame of the stay.
        if (!std::exchange(isStayActionPlayed, true)) ForcePlayAction("Find");
        return;
    }
    isStayActionPlayed = false;
    mStayTime = 0;
    SetSpeak(kSearchedLine);
    SetState(State::InTrace);
}

// Times count from entry here too: with a wait of 1 and a slow time of 5, it idles to 1, walks
// slowly to 5, stands to 5.5, then traces again.
void MapItemNpcObject::InSearchSlow(float dt) {
    mSlowTime += dt;
    if (mSlowTime < mStateData->SearchSlowWaitTime) return;
    if (mSlowTime < mStateData->SearchSlowTime) {
        if (!std::exchange(isSlowActionPlayed, true)) {
            SetMoveAni("Search");
            SetFindPathMove(mTreasureTarget, kSlowSpeed, true, false, true);
        }
        return;
    }
    if (mSlowTime < mStateData->SearchSlowTime + kSlowStopSeconds) {
        // Stops the slow walk if one is still held, and puts "Run" back for the faster trace that
        // follows.
        if (MoveComponent && (!MoveComponent->mFindingPaths.IsEmpty() || MoveComponent->mFindingPathMoveData)) {
            SetMoveAni("Run");
            StopAutoMoveAndClearData(true, false);
        }
        return;
    }
    isSlowActionPlayed = false;
    mSlowTime = 0;
    SetSpeak(kSearchedLine);
    SetState(State::InTrace);
}

// mIsOver stays set through the wait, which is how InWaitPlayer knows to send the dog back here.
void MapItemNpcObject::InTraceOver() {
    if (GetRoleDistance() > mStateData->RoleDistance1) SetState(State::InWaitPlayer);
}

void MapItemNpcObject::OnPathEndListener() {
    // A path may also end beside the player after a fetch, so only an end near the treasure counts
    // as arrival.
    if (GetTargetDistance() >= kArrival) return;
    if (mState != State::TraceOver) {
        SetState(State::TraceOver);
        mIsOver = true;
    }
    // Spoken again when the dog returns to the spot after waiting for the player.
    SetSpeak(kArrivedLine);
}

// DestroyObject removes this very listener, so it is not run while the event is still being
// dispatched.
void MapItemNpcObject::HurtOver(const Any&) { DestroyAtEndOfFrame(); }

Routine MapItemNpcObject::DestroyAtEndOfFrame() {
    co_await EndOfFrame{};
    DestroyObject();
}

void MapItemNpcObject::DestroyObject() {
    // A second call returns here, so the event below is raised once.
    if (IsDestroyed) return;
    if (MoveComponent) MoveComponent->pathEndListener.Remove({this, &MapItemNpcObject::OnPathEndListener});
    RaiseClientEvent(ClientEventDefine::MapItem_Destory, Any(Ref<IUnitObject>(this)));
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance(); events && mListensForHurtOver) {
        events->RemoveEventListener(ClientEventDefine::MapItem_Hurt_Over, {this, &MapItemNpcObject::HurtOver});
        mListensForHurtOver = false;
    }
    // Stopped before the base teardown, so that no handler ticks on a unit being taken apart.
    mTrace.Stop();
    LocalUnitObject::DestroyObject();
}

}  // namespace kage
