/*
 * Seats units on a bench, plays the NPC's load and fire effects, and searches chat for configured
 * words. A change in the seat record rebuilds mSitDownDataList; SetPlayerState then starts a short
 * timer for a waiting unit, and PlaySitAnimator places it and plays the sitting animation. Seats
 * are numbered from 1, and a seat's number is its place in mSitPosList plus one. That list is
 * filled when the model arrives, so no unit can be placed before then. The listeners are tracked
 * by flags, which tell DestroyObject what to remove.
 */
#include "unit/npc/event_npc_object.h"

#include "base/numbers.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "common/timer_manager.h"
#include "config/core/text_data.h"
#include "config/world/npc_data.h"
#include "config/world/open_world_data.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "fx/effect_manager.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/model/record_system.h"
#include "net/transport/game_command.h"
#include "resources/pool_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using Handle = ClientConstDefine::NpcHandleType;

constexpr std::string_view kSeatRecord = "sit_down_rec";
constexpr std::string_view kSeatPointPrefix = "Pos";
// A seated unit sits this far out from its seat point, towards the bench's front or back.
constexpr float kSeatOutset = 0.4f;
// What a sitter keeps beyond its body from the plank, so that its controller starts clear of it when it stands up.
constexpr float kSeatClearance = 0.02f;
// A unit that waits for its seat is seated this long after the record names it.
constexpr float kSeatDelay = 0.5f;
// Pi / 180: 90 degrees become about 1.5708 radians.
constexpr float kDegreesToRadians = 0.017453292f;
// The talk detection's message kind in the event-NPC message.
constexpr int kTalkDetected = 8;

void GiveBack(Ref<SceneObject> effect) {
    if (!effect) return;
    if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(effect, false);
}

// The direction from the bench's centre line out to the seat, in the world; zero for a seat on the line.
Vector3 SeatOutward(const SceneTransform& bench, Vector3 local) {
    // Only the point's z counts, as the centre line runs along the bench's x: a seat at (1.5, 0.4,
    // -0.3) gives (0, 0, -0.3) turned into the world. MultiplyVector leaves out the translation
    // but keeps the scale, so the result's length is the seat's distance from the line in world
    // units.
    return bench.LocalToWorld().MultiplyVector({0, 0, local.z});
}

// How far, in metres, the solid boxes of the bench's model reach from its centre line `line` along `out` (a unit
// vector across the bench): the plank that a sitter must not stand in.
float BenchReach(const Ref<SceneObject>& model, Vector3 line, Vector3 out) {
    // Starting from 0 keeps the reach from going negative when the boxes all lie on the far side
    // of the line.
    float reach = 0;
    if (!model) return reach;
    for (const Ref<BoxCollider>& box : model->GetComponentsInChildren<BoxCollider>()) {
        if (box->isTrigger || !box->Enabled()) continue;
        const Vector3 centre = box->Center(), half = box->Size() * 0.5f;
        // The two z faces are measured at the box's centre in x and y. With a centre z of 0.1 and
        // a size of 0.6 they lie at -0.2 and 0.4, and the one farther along `out` counts.
        for (const float z : {centre.z - half.z, centre.z + half.z}) {
            const Vector3 edge = box->Transform()->TransformPoint({centre.x, centre.y, z});
            reach = std::max(reach, Vector3::Dot(edge - line, out));
        }
    }
    return reach;
}

// The radius of the unit's own body, its controller's; 0 for a unit without one.
float BodyRadius(const IUnitObject& unit) {
    const Ref<SceneTransform> at = unit.Transform();
    const Ref<CharacterController> body = at ? at->Object()->GetComponent<CharacterController>() : nullptr;
    return body ? body->Radius() : 0;
}

}  // namespace

bool EventNpcObject::Seats() const { return (handleType & Handle::EVENT_NPC_HANDLE_CAN_SITDOWN) != 0; }

void EventNpcObject::CreateObject() {
    // Read before the base call, so that Seats() already answers correctly should the model arrive
    // during it.
    handleType = DataObject ? DataObject->QueryPropInt("HandleType") : 0;
    NpcObject::CreateObject();
    PlayLoadEffect();
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->AddEventListener(ClientEventDefine::DetectionRoleChat, {this, &EventNpcObject::TalkFontDetection});
        mListensForTalk = true;
    }
}

void EventNpcObject::InstantiateComplete(Ref<SceneObject> go) {
    NpcObject::InstantiateComplete(go);
    if (Seats()) {
        mSitMaxNum = DataObject ? DataObject->QueryPropInt("SitDownMax") : 0;
        // The model can arrive more than once, while DestroyObject unregisters once; the flag
        // keeps the two in step.
        if (!mListensForSeatRecord) {
            RecordSystem::RegistRecordCallback(kSeatRecord, Listener<IRecord>(this), ObjectID);
            mListensForSeatRecord = true;
        }
        // A model taken again after a model change finds its seats anew.
        mSitPosList.Clear();
        // The points must be named from Pos1 without a gap, since a seat is known by its place in
        // the list: with Pos2 absent, Pos3 would become seat 2.
        for (int i = 1; i <= mSitMaxNum && go; ++i) {
            if (const Ref<SceneTransform> point =
                    go->Transform()->Find(std::string(kSeatPointPrefix) + std::to_string(i))) {
                mSitPosList.Add(point);
            }
        }
    }
    // Takes in the rows that were in the record before the listener and the seat points were
    // ready.
    SitDownRecChange();
}

void EventNpcObject::DestroyObject() {
    if (mListensForTalk) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
            events->RemoveEventListener(ClientEventDefine::DetectionRoleChat,
                                        {this, &EventNpcObject::TalkFontDetection});
        }
        mListensForTalk = false;
    }
    if (mListensForSeatRecord) {
        RecordSystem::UnRegistRecordCallback(kSeatRecord, Listener<IRecord>(this), ObjectID);
        mListensForSeatRecord = false;
    }
    // The fire effect is destroyed and the load effect pooled, just as their own callbacks treat
    // an instance that arrives too late.
    SceneObject::Destroy(mFireEffectObj);
    mFireEffectObj = nullptr;
    GiveBack(mLoadEffect);
    mLoadEffect = nullptr;
    NpcObject::DestroyObject();
}

void EventNpcObject::on_record_add_row(const std::string& strRecordName, int nRow, int nRows) {
    NpcObject::on_record_add_row(strRecordName, nRow, nRows);
    // An added row, a removed row and a changed cell all lead to the same full rebuild, so the row
    // numbers are not needed.
    if (strRecordName == kSeatRecord) SitDownRecChange();
}

void EventNpcObject::on_record_remove_row(const std::string& strRecordName, int nRow) {
    NpcObject::on_record_remove_row(strRecordName, nRow);
    if (strRecordName == kSeatRecord) SitDownRecChange();
}

void EventNpcObject::on_record_grid(const std::string& strRecordName, int nCount) {
    NpcObject::on_record_grid(strRecordName, nCount);
    if (strRecordName == kSeatRecord) SitDownRecChange();
}

// ---- Seats

void EventNpcObject::SitDownRecChange() {
    // Without the record the list keeps what it had; with an empty record it is cleared, and every
    // seat counts as free.
    if (!DataObject || !DataObject->FindRecord(kSeatRecord)) return;
    mSitDownDataList.Clear();
    const int rows = DataObject->GetRecordRows(kSeatRecord);
    if (rows <= 0) return;
    for (int row = 0; row < rows; ++row) {
        // Column 0 is the seat number and column 1 the unit that sits there.
        mSitDownDataList.Add(
            {DataObject->QueryRecordInt(kSeatRecord, row, 0), DataObject->QueryRecordObject(kSeatRecord, row, 1)});
    }
    SetPlayerState();
}

void EventNpcObject::SetPlayerState() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!units) return;
    // A copy: seating a unit may change the record the list mirrors.
    const List<SitDownData> rows = mSitDownDataList;
    for (const SitDownData& row : rows) {
        const Ref<IUnitObject> unit = units->FindUnitObject(row.sitObj);
        // A unit that already sits is passed over, so a later change of the record does not seat
        // it a second time.
        if (!unit || !unit->AnimatorComponent || unit->AnimatorComponent->isSitDown()) continue;
        if (!unit->WaitSitDown) return;
        // The unit's id names the timer and also travels in the arguments, so that PlaySitAnimator
        // can remove the timer by that name.
        const std::string name = unit->Ident.ToString();
        if (timers) {
            timers->AddOnceTimer(name, kSeatDelay, TimerCallback{this, &EventNpcObject::PlaySitAnimator},
                                 List<Any>{Any(name), Any(unit)});
        }
    }
}

void EventNpcObject::PlaySitAnimator(const List<Any>& args) {
    if (args.Count() < 2) return;
    if (const Ref<TimerManager> timers = TimerManager::Instance()) timers->RemoveTimer(args[0].ToString());
    const Ref<IUnitObject> unit = args[1].As<Ref<IUnitObject>>();
    // A unit that left its seat meanwhile waits no more, and is not to be sat down where it stands.
    if (!unit || !unit->AnimatorComponent || !unit->WaitSitDown) return;
    if (!SetPlayerSitDown(unit)) LogManager::LogError("Delay time sit chair error ");
    unit->WaitSitDown = false;
    unit->AnimatorComponent->SitDown();
    unit->mSitDownState = true;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->DispatchEvent(ClientEventDefine::WorldSitChairEvent, Any(true));
    }
}

bool EventNpcObject::SetPlayerSitDown(Ref<IUnitObject> unit) {
    if (!unit) return false;
    for (const SitDownData& row : mSitDownDataList) {
        if (row.sitObj != unit->Ident) continue;
        // A seat number of -1 places nobody. The first row that names the unit decides; later rows
        // for it are not looked at.
        if (row.index == -1) return false;
        return SetPlayerSitState(row.index, unit);
    }
    return false;
}

bool EventNpcObject::SetPlayerSitState(int index, Ref<IUnitObject> unit) {
    if (!unit || !unit->Transform() || !Transform()) return false;
    const Ref<SceneTransform> seat = GetSitPosTransByIndex(index);
    if (!seat) return false;
    const Vector3 local = seat->LocalPosition();
    const Vector3 outward = SeatOutward(*Transform(), local);
    const Vector3 point = Transform()->TransformPoint(local);
    // The sitter keeps its whole body out of the plank: where the seat's offset would leave it reaching in, it sits
    // as far out as its room asks.
    float outset = kSeatOutset;
    if (outward.Normalized() != Vector3::Zero()) {
        // `line` is the point on the centre line level with the seat, the origin from which
        // BenchReach measures.
        const Vector3 out = outward.Normalized(), line = point - outward;
        // For a seat 0.1 from the line, a plank reaching 0.3 and a body radius of 0.35, the room
        // is 0.3 + 0.35 + 0.02 = 0.67. The outset becomes max(0.4, 0.67 - 0.1) = 0.57, which puts
        // the body's centre 0.67 from the line and its inner edge 0.02 clear of the plank.
        const float room = BenchReach(ModelObject, line, out) + BodyRadius(*unit) + kSeatClearance;
        outset = std::max(outset, room - outward.Magnitude());
    }
    // For a seat on the centre line the normalized vector is zero, so the unit lands on the seat
    // point itself whatever the outset.
    unit->SetPosition(point + outset * outward.Normalized());
    // A seat on the centre line gives no direction to face; the unit keeps its own.
    if (outward.Normalized() != Vector3::Zero()) unit->SetRotation(Quaternion::LookRotation(-outward));
    return true;
}

// Gives, in radians, the yaw to which SetPlayerSitState turns a sitter: back towards the centre
// line. For a seat on the line there is no such direction, and the bench's own yaw is given
// instead. The result is -1 when there is no such seat or no transform. The facing rule here and
// in SetPlayerSitState must change together.
float EventNpcObject::GetEulerAngles(int index) {
    const Ref<SceneTransform> seat = GetSitPosTransByIndex(index);
    if (!seat || !Transform()) return -1;
    const Vector3 outward = SeatOutward(*Transform(), seat->LocalPosition());
    if (outward.Normalized() == Vector3::Zero()) return Transform()->EulerAngles().y * kDegreesToRadians;
    return Quaternion::LookRotation(-outward).EulerAngles().y * kDegreesToRadians;
}

// A seat is taken as soon as a row bears its number, even if the unit named there cannot be found
// in the registry.
bool EventNpcObject::JudgeSitPosState(int index) {
    for (const SitDownData& row : mSitDownDataList) {
        if (row.index == index) return true;
    }
    return false;
}

// The inverse of GetSitPosTransByIndex; 0 means that the transform is no seat of this bench, and
// that method refuses 0 in turn.
int EventNpcObject::GetIndexByTransform(Ref<SceneTransform> trans) {
    for (int i = 0; i < mSitPosList.Count(); ++i) {
        if (mSitPosList[i] == trans) return i + 1;
    }
    return 0;
}

Ref<SceneTransform> EventNpcObject::GetSitPosTransByIndex(int index) {
    if (index < 1 || index > mSitPosList.Count()) return nullptr;
    return mSitPosList[index - 1];
}

// Finds the nearest free seat within SpringRange of the local player and returns its distance, or
// -1 if there is none. The seat itself stays in mRoleCheckTrans, from which GetSitDownIndex reads
// it, so this has to run first. With a range of 2, a taken seat at 0.5 and free ones at 1.2 and 3,
// the answer is 1.2.
float EventNpcObject::CheckSitAble() {
    const Ref<RoleObject> role = LocalPlayer();
    const Shared<NpcItem> row = npcConfigData();
    // Cleared before the early exit, so that a failed check does not leave the previous seat
    // behind.
    mRoleCheckTrans = nullptr;
    if (!role || !role->Transform() || !row) return -1;
    float nearest = -1;
    for (int i = 0; i < mSitPosList.Count(); ++i) {
        const Ref<SceneTransform> seat = mSitPosList[i];
        if (!seat || JudgeSitPosState(i + 1)) continue;
        const float distance = Vector3::Distance(seat->Position(), role->Transform()->Position());
        if (distance > row->SpringRange) continue;
        if (nearest < 0 || distance < nearest) {
            nearest = distance;
            mRoleCheckTrans = seat;
        }
    }
    return nearest;
}

int EventNpcObject::GetSitDownIndex() {
    if (!mRoleCheckTrans) return 0;
    const int index = GetIndexByTransform(mRoleCheckTrans);
    // The seat may have been taken since CheckSitAble chose it, so the rows are asked again; 0
    // means no seat.
    return JudgeSitPosState(index) ? 0 : index;
}

Ref<SceneTransform> EventNpcObject::GetSitPosition() {
    if (GetSitDownNum() < mSitPosList.Count() && LocalPlayer()) {
        for (int i = 1; i <= mSitPosList.Count(); ++i) JudgeSitPosState(i);
    }
    return nullptr;
}

// ---- Effects

void EventNpcObject::PlayLoadEffect() {
    const Shared<NpcItem> row = npcConfigData();
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!row || row->EventLoadEffect <= 0 || !effects) return;
    const Ref<EventNpcObject> self(this);
    // Not a method delegate: a completion that arrives after the teardown must still give the looping effect back.
    effects->PlayEffect(Position(), row->EventLoadEffect, Transform(), true,
                        EffectCallBack([self](Ref<SceneObject> go) {
                            if (!go) return;
                            // The unit holds one load effect; an instance that finds the place
                            // filled, or the unit gone, returns to the pool.
                            if (!self || self->IsDestroyed || self->mLoadEffect) return GiveBack(go);
                            self->mLoadEffect = go;
                        }));
}

void EventNpcObject::SetLoadEffectState(bool state) {
    if (!mLoadEffect) return;
    mLoadEffect->SetActive(state);
    mLoadEffect->Transform()->SetPosition(Position());
}

void EventNpcObject::OnFireStateChange(Shared<GameSceneObj> /*sceneObj*/) {
    const Shared<NpcItem> row = npcConfigData();
    if (!row) return;
    // The state comes from mFireState and not from the argument, so the field must hold the new
    // value before this is called.
    if (!mFireState) {
        if (mFireEffectObj) mFireEffectObj->SetActive(false);
        return;
    }
    // The effect is loaded once, on the first fire, and afterwards only switched on and off.
    if (mFireEffectObj) {
        mFireEffectObj->SetActive(true);
        return;
    }
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (row->FireEffect == 0 || !effects) return;
    const Ref<EventNpcObject> self(this);
    effects->PlayEffect(self, Position(), row->FireEffect, EffectCallBack([self](Ref<SceneObject> go) {
                            if (!go) return;
                            // Two changes before the first load completes can request the effect
                            // twice; the instance that arrives second is destroyed.
                            if (!self || self->IsDestroyed || self->mFireEffectObj) return SceneObject::Destroy(go);
                            self->mFireEffectObj = go;
                        }),
                        false);
}

// ---- Talk detection

void EventNpcObject::TalkFontDetection(const Any& talkText) {
    if (!talkText.Is<std::string>() || (handleType & Handle::EVENT_NPC_HANDLE_CAN_TALKDETECTION) == 0) return;
    const Ref<RoleObject> role = LocalPlayer();
    const Shared<NpcItem> row = npcConfigData();
    if (!role || !row || !row->TalkFontIds || row->TalkFontIds->IsEmpty()) return;
    // A positive ConcernFuncId ties the detection to another unit, which must be present, active
    // and within SpringRange of this NPC. The player must then be within the same range.
    if (row->ConcernFuncId > 0) {
        const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
        const Ref<IUnitObject> concern = units ? units->FindUnitObjectByConfigId(row->ConcernFuncId) : nullptr;
        if (!concern || !concern->Transform() || !concern->Object()->ActiveInHierarchy()) return;
        if (Vector3::Distance(concern->Position(), Position()) > row->SpringRange) return;
    }
    if (Vector3::Distance(role->Position(), Position()) > row->SpringRange) return;
    const std::string chat = talkText.As<std::string>();
    for (const std::string& id : *row->TalkFontIds) {
        // An id that is not a number is looked up as 0, and is skipped if there is no entry for
        // it.
        const Shared<TalkFontKey> key = BigWorldData::GetItemDataById(TryParseInt(id).value_or(0));
        if (!key) continue;
        const std::string word = TextData::GetText(key->fontKey);
        // An empty word would be found in any chat line, so it is dropped before the search. The
        // match is a plain substring, so a word inside a longer one counts too.
        if (word.empty() || chat.find(word) == std::string::npos) continue;
        // The loop goes on after a hit: a line that contains the words of two entries sends two
        // messages, each with its own eventId.
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_GLOBAL_EVENT_NPC, kTalkDetected, Ident, key->eventId);
    }
}

}  // namespace kage
