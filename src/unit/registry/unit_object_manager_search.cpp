// The searches that keep telling the interface what the local player can interact with right now, the bell pick-up
// of the bell battle, the gather marker, and the finders that scripts use.
#include "base/numbers.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/combat/change_role_data.h"
#include "config/core/game_data.h"
#include "config/world/npc_data.h"
#include "config/world/quest_criteria_item.h"
#include "config/world/quest_data.h"
#include "config/world/quest_data_item.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "scene/game_scene_manager.h"
#include "scene/scene_mode.h"
#include "ui/view/gui_manager.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/carrier_npc_object.h"
#include "unit/npc/event_npc_object.h"
#include "unit/npc/patrol_npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/link_npc_manager.h"
#include "unit/registry/search_rules.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using Handle = ClientConstDefine::NpcHandleType;

// The world searches run on every such frame, the battle searches on every such other.
constexpr int kWorldSearchFrames = 20;
// The battle searches return on frames that are no multiple of this, so they run twice as often as
// the world searches.
constexpr int kBattleSearchFrames = 10;
// An event NPC is offered a little inside its spring range.
constexpr float kSpringShare = 0.9f;
// A function NPC is offered for talk this much inside its spring range.
constexpr float kTalkRangeInset = 2;
// A fire NPC this near an event NPC burns on it.
constexpr float kFireReach = 0.2f;
constexpr int kBellPickUp = 2;  // C2S_SMALL_FIGHT_PICKUP
constexpr uint8_t kGatherPoint = 2;
constexpr int kGatherCriterion = 10;  // QUEST_CRITERIA_TYPE_GATHER
constexpr int kCriterionDoing = 1;    // QUEST_CRITERIA_STATUS_DOING
constexpr std::string_view kTalkDialog = "TalkDialogPanel";

// Without a scene manager the mode is None, which none of the mode tests in this file accept, so
// those searches stay off.
SceneMode CurrentMode() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes ? scenes->SceneModel() : SceneMode::None;
}

// Without an event manager the event is dropped, not queued, so a search that reports only changes
// will not repeat it by itself.
void Raise(uint16_t id, const Any& argument) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

// A candidate of the common searches: alive, placed and replicated.
bool Placed(const Ref<IUnitObject>& unit) { return unit && unit->Transform() && unit->DataObject; }

float DistanceTo(const IUnitObject& unit, const IUnitObject& role) {
    return Vector3::Distance(unit.Position(), role.Position());
}

// Keeps the strictly nearest: of two as near, the first met.
struct Nearest {
    Ref<IUnitObject> unit;
    // Means something only while unit is set; Offer takes the first candidate without looking at
    // it.
    float distance = 0;
    void Offer(const Ref<IUnitObject>& candidate, float d) {
        // Offered 5, then 3, then another 3, it ends with the second unit, so two equally near
        // units do not swap within one pass order.
        if (unit && d >= distance) return;
        unit = candidate;
        distance = d;
    }
};

}  // namespace

bool UnitObjectManager::CheckDistance(float dis, float springRange, float doubleRange) {
    return SearchRules::CheckDistance(dis, springRange, doubleRange);
}

// An empty id tells listeners that nothing is on offer. It is sent when the flag is false and also
// when the flag is true but the unit is null.
void UnitObjectManager::FindEventNpcEvent(bool flag, Ref<IUnitObject> unit) {
    Raise(ClientEventDefine::FindEventNpcEvent, Any::Of(flag && unit ? unit->Ident : ObjID()));
}

void UnitObjectManager::SendNullEventDataEvent(int eventName) {
    // Event ids are 16 bits wide, so the int is cut to that; callers pass ClientEventDefine
    // values.
    Raise(static_cast<uint16_t>(eventName), Any::Of(ObjID()));
}

// ---- World searches

void UnitObjectManager::CheckBigWorldEventNpc() {
    // The entry point of the world searches: the carry and talk search comes first, the quest door
    // second. A player in transfer gets neither and has the current offer withdrawn instead.
    if (Time::FrameCount() % kWorldSearchFrames != 0 || !mRoleObject) return;
    // While the player carries or sits, the search is left out without an event, so listeners keep
    // what they were last told.
    if (!mRoleObject->IsTransfer() && !mRoleObject->isCarryState() && !mRoleObject->mSitDownState) {
        FindCarryUnitObject();
    }
    // The search may have torn the player down through an event listener.
    if (!mRoleObject) return;
    if (mRoleObject->IsTransfer()) {
        FindEventNpcEvent(false, nullptr);
    } else {
        CheckKillLordDoor();
    }
}

// Walks the registry once, lets each kind of NPC pass its own test and offers the nearest that
// passed. The result goes out through FindEventNpcEvent on every completed search, changed or not.
void UnitObjectManager::FindCarryUnitObject() {
    // The local reference keeps the whole pass on one player object even if the member is changed
    // by the code it calls.
    const Ref<RoleObject> role = mRoleObject;
    if (!role || !role->AnimatorComponent) return;
    const Ref<AnimatorComponent> animator = role->AnimatorComponent;
    // Carrying or sitting ends the search with the last offer untouched, whereas the states tested
    // next withdraw it.
    if (animator->isCarryState() || animator->isSitDown()) return;
    if (role->ChangeModelState || role->ChangeResource || role->mIsEmbrace() || role->mIsCarrier || role->mIsFastRun ||
        animator->isPutDown()) {
        FindEventNpcEvent(false, nullptr);
        return;
    }
    Nearest nearest;
    for (const auto& [id, unit] : UnitObjectDic) {
        // An NPC that has no model yet or is not visible is not offered, even when it is the
        // nearest.
        if (!Placed(unit) || !unit->ModelObject || !unit->SelfVisible) continue;
        const float d = DistanceTo(*unit, *role);
        const std::string& script = unit->ScriptText();
        // Talk NPCs are judged by their function row, so they must leave the loop turn here and
        // not fall through to the spring range of the NPC row.
        if (script == "FunctionNpc" || script == "HoldingWeddingNpc") {
            if (CheckCanTalkNpc(unit)) nearest.Offer(unit, d);
            continue;
        }
        const bool eventNpc = static_cast<bool>(unit.As<EventNpcObject>());
        if (!eventNpc && !unit.As<PatrolNpcObject>()) continue;
        const Shared<NpcItem> row = unit->npcConfigData();
        // With a SpringRange of 10 the second argument is 9. The distance test stands before the
        // NPC checks because EventNpcCheck may measure seats and walk the registry for a fire.
        if (!row || !CheckDistance(d, kSpringShare * row->SpringRange, row->DoubleTestRange)) continue;
        if (eventNpc ? EventNpcCheck(unit) : HandNpcCheck(unit)) nearest.Offer(unit, d);
    }
    // When nothing passed, this sends the empty id and so clears an earlier offer.
    FindEventNpcEvent(static_cast<bool>(nearest.unit), nearest.unit);
}

// A unit passes only with no talk dialog open, a function row whose ChatButton is 1 and the player
// in range. The dialog test keeps an NPC from being offered again while its talk is on screen.
bool UnitObjectManager::CheckCanTalkNpc(Ref<IUnitObject> unit) {
    if (!unit || !unit->Transform() || !mRoleObject) return false;
    if (const Ref<GUIManager> gui = GUIManager::Instance(); gui && gui->HasView(kTalkDialog)) return false;
    const Shared<FunctionNpcItem> row = FuncNpcData::GetFunctionNpcItem(unit->ConfigId());
    if (!row || row->ChatButton != 1) return false;
    const float d = Vector3::Distance(unit->Transform()->Position(), mRoleObject->Position());
    // The spring range is passed as 0 and the inset range as the third argument: a row with
    // SpringRange 5 hands over 3.
    if (!CheckDistance(d, 0, row->SpringRange - kTalkRangeInset)) return false;
    // Written on every unit that passes, not only on the nearest one that is offered in the end.
    unit->mCheckNpcType = ClientConstDefine::CheckNpcType::Talk;
    return true;
}

// The caller has tested only the class; the script text must match as well.
bool UnitObjectManager::HandNpcCheck(Ref<IUnitObject> unit) { return unit && unit->ScriptText() == "PatrolNpc"; }

// Collects what is known about the NPC into EventNpcFacts and leaves the verdict to SearchRules,
// so a new rule usually needs a fact filled in here and a test there.
bool UnitObjectManager::EventNpcCheck(Ref<IUnitObject> unit) {
    const Ref<EventNpcObject> npc = unit.As<EventNpcObject>();
    if (!npc || !npc->DataObject || !mRoleObject) return false;
    EventNpcFacts facts;
    facts.handleType = npc->DataObject->QueryPropInt("HandleType");
    facts.autoFight = GetAutoFight();
    facts.hasRow = static_cast<bool>(npc->npcConfigData());
    facts.carried = !npc->DataObject->QueryPropObject("CarryObject").IsNull();
    // Only what the bits about to be looked at need: the seat search measures every seat.
    if (facts.handleType & Handle::EVENT_NPC_HANDLE_CAN_SITDOWN) {
        // The seat search is run only when a seat is free; a result of -1 means no seat can be
        // used. With 2 seats and 2 sitting, seatsFull is true and CheckSitAble is not called.
        facts.seatsFull = npc->GetSitDownNum() >= npc->SitMaxNum();
        facts.seatInReach = !facts.seatsFull && npc->CheckSitAble() != -1;
    }
    // FindFireNpc walks the whole registry, hence only for NPCs that can hold a fire.
    if (facts.handleType & Handle::EVENT_NPC_HANDLE_CAN_FIRE) facts.burning = FindFireNpc(unit);
    const Vector3 toNpc = (npc->Position() - mRoleObject->Position()).Normalized();
    const Vector3 forward = mRoleObject->Transform() ? mRoleObject->Transform()->Forward() : Vector3::Forward();
    // A dot product of 0 or more covers the half space ahead: an NPC exactly to the side gives 0
    // and counts, one behind gives a negative value. Without a transform the fixed forward axis
    // stands in for the player's facing.
    facts.inFront = Vector3::Dot(toNpc, forward) >= 0;
    return SearchRules::EventNpcPasses(facts);
}

// Looks for an event NPC with the fire's config id closer than the reach. This walk is nested in
// the one of the carry search, so its cost grows with the registry twice over.
bool UnitObjectManager::FindFireNpc(Ref<IUnitObject> npc) {
    if (!npc) return false;
    for (const auto& [id, unit] : UnitObjectDic) {
        if (!Placed(unit) || !unit.As<EventNpcObject>() || unit->ConfigId() != FireNpcConfig) continue;
        if (Vector3::Distance(unit->Position(), npc->Position()) < kFireReach) return true;
    }
    return false;
}

// ---- The quest door

void UnitObjectManager::CheckKillLordDoor() {
    // In other scene modes it returns without an event, so listeners keep the door they were last
    // told of.
    if (CurrentMode() != SceneMode::NormalScene) return;
    const Ref<RoleObject> role = mRoleObject;
    if (!role || !role->AnimatorComponent || role->ChangeModelState || role->ChangeResource) {
        SendNullEventDataEvent(ClientEventDefine::FindLordDoorEvent);
        return;
    }
    Nearest nearest;
    for (const auto& [id, unit] : UnitObjectDic) {
        if (!Placed(unit) || !unit->ModelObject || !unit->SelfVisible || !unit.As<EventNpcObject>()) continue;
        const Shared<NpcItem> row = unit->npcConfigData();
        if (!row || !row->TaskIds || row->TaskIds->IsEmpty()) continue;
        // The door must have a running quest of the player behind it; distance is measured only
        // for doors that pass.
        if (!GetReceiveTask(*row->TaskIds, unit->ConfigId())) continue;
        const float d = DistanceTo(*unit, *role);
        if (d <= row->SpringRange) nearest.Offer(unit, d);
    }
    if (!nearest.unit) {
        SendNullEventDataEvent(ClientEventDefine::FindLordDoorEvent);
        // Forgetting the id lets the same door be announced again when the player comes back to
        // it.
        mKillLordDoorId = ObjID();
        return;
    }
    // The door already announced is not sent again; only a different one gets through.
    if (nearest.unit->Ident == mKillLordDoorId) return;
    mKillLordDoorId = nearest.unit->Ident;
    Raise(ClientEventDefine::FindLordDoorEvent, Any::Of(mKillLordDoorId));
}

// True when column 0 of the player's "KillLordSceneRec" holds the config id. A missing player,
// data object or record reads as false.
bool UnitObjectManager::CheckKillLoadRec(int64_t config) {
    const Shared<GameSceneObj> data = mRoleObject ? mRoleObject->DataObject : nullptr;
    constexpr std::string_view kRecord = "KillLordSceneRec";
    if (!data || !data->FindRecord(kRecord)) return false;
    for (int row = 0; row < data->GetRecordRows(kRecord); ++row) {
        if (data->QueryRecordInt64(kRecord, row, 0) == config) return true;
    }
    return false;
}

// Needs two records to agree: the door's config id in "KillLordSceneRec" and at least one of its
// task ids in column 0 of "QuestRecord". Either one missing keeps the door hidden.
bool UnitObjectManager::GetReceiveTask(const List<int64_t>& taskIds, int64_t config) {
    const Shared<GameSceneObj> data = mRoleObject ? mRoleObject->DataObject : nullptr;
    constexpr std::string_view kRecord = "QuestRecord";
    if (!data || !CheckKillLoadRec(config) || !data->FindRecord(kRecord)) return false;
    for (int row = 0; row < data->GetRecordRows(kRecord); ++row) {
        if (taskIds.Contains(data->QueryRecordInt64(kRecord, row, 0))) return true;
    }
    return false;
}

// ---- Battle searches

void UnitObjectManager::Check15V15GatherNpc() {
    // Runs the three battle searches in both battle modes; each finds nothing where its kind of
    // NPC is absent, so they need no mode test of their own.
    const SceneMode mode = CurrentMode();
    if (mode != SceneMode::PVP15Scene && mode != SceneMode::QueltoBattleScene) return;
    if (Time::FrameCount() % kBattleSearchFrames != 0) return;
    FindGatherNpcEvent();
    FindQueltoBattleGather();
    FindQueltoBattleCarrier();
}

// Reads the setting once and keeps it in shinobidoPickDis, where -1 means not read yet. A text of
// "2.5" gives 2.5 from then on; a missing, empty or unreadable one gives 1.
float UnitObjectManager::GetShinobidoGatherDis() {
    if (shinobidoPickDis != -1) return shinobidoPickDis;
    const std::optional<std::string> text = GameData::GetGameData("ShinobidoPickDis");
    shinobidoPickDis = text && !text->empty() ? TryParseFloat(*text).value_or(1) : 1;
    return shinobidoPickDis;
}

void UnitObjectManager::FindGatherNpcEvent() {
    if (!mRoleObject) return;
    const float reach = GetShinobidoGatherDis();
    Nearest nearest;
    for (const auto& [id, unit] : UnitObjectDic) {
        if (!Placed(unit) || unit->ScriptText() != "GroupPKGatherNpc") continue;
        const float d = DistanceTo(*unit, *mRoleObject);
        if (d <= reach) nearest.Offer(unit, d);
    }
    // Sent at every search with a gather NPC in reach. Leaving its range sends nothing, so
    // listeners have to end the offer themselves.
    if (nearest.unit) Raise(ClientEventDefine::Find15PVPGatherNpc, Any::Of(nearest.unit->Ident));
}

// Like the group search, but chosen by the GatherType of the NPC row, and the event carries the
// unit itself where the other carries its id.
void UnitObjectManager::FindQueltoBattleGather() {
    if (!mRoleObject) return;
    const float reach = GetShinobidoGatherDis();
    Nearest nearest;
    for (const auto& [id, unit] : UnitObjectDic) {
        if (!Placed(unit) || !unit.As<EventNpcObject>()) continue;
        const Shared<NpcItem> row = unit->npcConfigData();
        if (!row || row->GatherType != kGatherPoint) continue;
        const float d = DistanceTo(*unit, *mRoleObject);
        if (d <= reach) nearest.Offer(unit, d);
    }
    if (nearest.unit) Raise(ClientEventDefine::QueltoGatherEvent, Any(nearest.unit));
}

// Offers the nearest free carrier and remembers it in nearestCarrierNpc, so that a carrier that
// stays nearest is announced once.
void UnitObjectManager::FindQueltoBattleCarrier() {
    const Ref<RoleObject> role = mRoleObject;
    if (!role || !role->AnimatorComponent) return;
    if (role->mIsCarrier || role->ChangeResource || role->IsDead() || role->AnimatorComponent->isGather()) {
        // Only the step from an offered carrier to none is reported here, so a dead, riding or
        // gathering player does not cause an event at each search.
        if (nearestCarrierNpc) {
            nearestCarrierNpc = nullptr;
            Raise(ClientEventDefine::QueltoCarrierEvent, Any());
        }
        return;
    }
    Nearest nearest;
    for (const auto& [id, unit] : UnitObjectDic) {
        const Ref<CarrierNpcObject> carrier = unit.As<CarrierNpcObject>();
        if (!Placed(unit) || !carrier || carrier->IsDead() || !carrier->skillData || !carrier->npcConfigData())
            continue;
        // Somebody rides it.
        if (carrier->linkObj || !carrier->bLinkNpcList.IsEmpty()) continue;
        // A cannon is offered only to its own camp and only while mChargeStatus is set; other
        // carriers skip this test.
        if (carrier->ScriptText() == "WorldWarCannon" &&
            (carrier->mWorldWarCamp != role->mWorldWarCamp || !carrier->mChargeStatus)) {
            continue;
        }
        const float d = DistanceTo(*unit, *role);
        // The reach comes from the carrier's own skill data, which is why a carrier without it was
        // passed over above.
        if (d <= carrier->skillData->GetOnRange) nearest.Offer(unit, d);
    }
    if (!nearest.unit) {
        nearestCarrierNpc = nullptr;
        Raise(ClientEventDefine::QueltoCarrierEvent, Any());
        return;
    }
    // Compared by id and not by object, so a unit created anew under the same id is no change, yet
    // the member below still takes the new object.
    const bool changed = !nearestCarrierNpc || nearestCarrierNpc->Ident != nearest.unit->Ident;
    nearestCarrierNpc = nearest.unit;
    if (changed) Raise(ClientEventDefine::QueltoCarrierEvent, Any(nearest.unit));
}

// ---- The bell battle

void UnitObjectManager::CheckLingDangNpc() {
    // Has no frame test of its own, so the caller's pace decides how often the search runs and the
    // message is sent.
    const SceneMode mode = CurrentMode();
    if ((mode != SceneMode::SmallBattPre && mode != SceneMode::SmallBattReal) || !mRoleObject) return;
    Nearest nearest;
    for (const auto& [id, unit] : UnitObjectDic) {
        if (!unit || !unit.As<EventNpcObject>()) continue;
        const Shared<NpcItem> row = unit->npcConfigData();
        if (!row) continue;
        const float d = DistanceTo(*unit, *mRoleObject);
        if (d <= row->SpringRange) nearest.Offer(unit, d);
    }
    // Sent on every step while a bell is in reach; the server keeps count.
    if (nearest.unit)
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SMALL_FIGHT, kBellPickUp, nearest.unit->Ident);
}

// Takes every placed unit with the "EventNpc" script, whatever the scene mode or distance, and
// returns a list of its own that the caller may change.
List<Ref<IUnitObject>> UnitObjectManager::GetAllLingdangNpcs() {
    List<Ref<IUnitObject>> bells;
    for (const auto& [id, unit] : UnitObjectDic) {
        if (Placed(unit) && unit->ScriptText() == "EventNpc") bells.Add(unit);
    }
    return bells;
}

Ref<IUnitObject> UnitObjectManager::FindLiveCollectNpc(uint32_t ident) {
    if (!mRoleObject) return nullptr;
    Ref<IUnitObject> found;
    for (const auto& [id, unit] : UnitObjectDic) {
        // Compares only the m_nIdent part of the key. The walk does not stop at a match, so if two
        // keys share that part the later one wins.
        if (unit && id.m_nIdent == ident) found = unit;
    }
    return found;
}

// ---- The gather marker

void UnitObjectManager::CheckCanGather(Ref<IUnitObject> unit) {
    // Creates the unit's marker on first need, then shows it exactly when a gather criterion in
    // progress targets this unit's config id. Units of another script leave before anything is
    // created.
    if (!unit || !mRoleObject || !unit->ModelObject || !unit->DataObject || !mRoleObject->DataObject) return;
    if (unit->ScriptText() != "GatherNpc") return;
    // The marker is stored on the unit, so later calls reuse it and do not stack a second one on
    // the model.
    if (!unit->CanGatherEffect && mEnableCollectObj) {
        const Ref<SceneObject> marker = SceneObject::Instantiate(mEnableCollectObj);
        marker->Transform()->SetParent(unit->ModelObject->Transform(), false);
        // It starts hidden because the method can still return below, when there are no quests,
        // without setting its state.
        marker->SetActive(false);
        unit->CanGatherEffect = marker;
    }
    if (!unit->CanGatherEffect) return;
    RowList<QuestDataItem> quests;
    RowList<SubQuestDataItem> criteria;
    QuestData::GetServerData(quests, criteria);
    if (quests.IsEmpty()) return;
    bool show = false;
    for (const Shared<QuestDataItem>& quest : quests) {
        for (const Shared<SubQuestDataItem>& criterion : quest->SubQuestList) {
            // The config row tells the kind of criterion and its target NPC, the server's entry
            // how far it has come; both must fit. A sub-task without a row is passed over.
            const Shared<QuestCriteriaItem> row = QuestCriteriaData::GetQuestCriteriaItem(criterion->subTaskId);
            if (row && row->CriteriaType == kGatherCriterion && criterion->subTaskState == kCriterionDoing &&
                row->TargetNpc == unit->ConfigId()) {
                show = true;
            }
        }
    }
    // Also hides the marker again once no criterion asks for this NPC.
    unit->CanGatherEffect->SetActive(show);
}

// Each gather NPC reads the quest lists anew in CheckCanGather, so the cost is the number of such
// NPCs times the criteria.
void UnitObjectManager::CheckAllViewNpcCanGather() {
    for (const Ref<IUnitObject>& unit : LiveUnits()) CheckCanGather(unit);
}

}  // namespace kage
