// The lock update, its announcements to the panels and the server, and the list of recent attackers.
#include <string_view>

#include "base/numbers.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/game_data.h"
#include "config/world/npc_data.h"
#include "engine/core/scene_transform.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/story_play_manager.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/lock_rules.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using Events = ClientEventDefine;

constexpr int PKMode_Peace = 1;
constexpr int kInFight = 1;
constexpr int kNoSelectFunction = 0;

// Gives 0 for a missing unit or one without a server object, so such a unit passes as neither
// hidden nor barred from locking in the tests below.
int Prop(const Ref<IUnitObject>& unit, std::string_view name) {
    return unit && unit->DataObject ? unit->DataObject->QueryPropInt(name) : 0;
}

bool IsHidden(const Ref<IUnitObject>& unit) { return Prop(unit, "RoleHide") >= 1; }

// Needs a unit; an NPC without a row counts as not lockable.
bool CanBeLockedByRow(const Ref<IUnitObject>& unit) {
    const Shared<NpcItem> row = NpcData::GetNpcItem(unit->ConfigId());
    return row && row->CanBeLocked;
}

bool HasScript(const Ref<IUnitObject>& unit, std::initializer_list<std::string_view> scripts) {
    const std::string script = unit->Script();
    for (const std::string_view name : scripts) {
        if (script == name) return true;
    }
    return false;
}

void Raise(uint16_t event, ObjID id) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(event, Any::Of(id));
}

// Both panel events carry the same id, and the zero id empties them.
void RaiseLock(ObjID id) {
    Raise(Events::MainPanel_LockTarget, id);
    Raise(Events::MainPanel_LockTargetUI, id);
}

bool IsAutoFight(const Ref<IUnitObject>& unit) {
    return unit->AutoFightComponent && unit->AutoFightComponent->AutoFight();
}

float GroundDistance(Vector3 a, Vector3 b) { return GameTools::Distance2D(a, b); }

// What both lock updates check first: no lock while a level loads or without auto-fight; none shown while targets are
// hidden or a cut-scene plays; and a lock on a team mate or a hidden unit is dropped. False when the update ends here.
bool LockMayGoOn(RoleObject& role) {
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    // Leaves the lock in place while a level loads, whereas the checks below drop it.
    if (!role.AutoFightComponent || (loading && loading->IsLoadingLevel)) return false;
    const Ref<StoryPlayManager> story = StoryPlayManager::Instance();
    if (!role.mShowTarget || (story && story->PlayCGing)) {
        role.ShowTargetUI(false);
        role.LockTargetClear();
        return false;
    }
    // This is a reference to the role's own field, so LockTargetClear empties it too; don't read
    // it after that call.
    const Ref<IUnitObject>& target = role.mLockTarget;
    if (target && ((target.As<PlayerObject>() && target->IsMyTeam()) || IsHidden(target))) {
        role.LockTargetClear();
        return false;
    }
    return true;
}

}  // namespace

// The present values go into the parse along with the model's row. Without a row, or with an empty
// one, nothing changes, not even mLockFrame.
void RoleObject::SetLockData(const std::string& modelId) {
    const std::optional<std::string> value = GameData::GetGameData(modelId);
    if (!value || value->empty()) return;
    const LockTuning kept{mLockRad, mLockAngle, mRangeRad, mRangeType, mRectWidth, mRectHeight, mDisableLockFrame};
    const LockTuning tuning = ReadLockValue(*value, kept);
    mLockRad = tuning.lockRad;
    mLockAngle = tuning.lockAngle;
    mRangeRad = tuning.rangeRad;
    mRangeType = tuning.rangeType;
    if (!mRangeType) {
        mRectWidth = tuning.rectWidth;
        mRectHeight = tuning.rectHeight;
        mDisableLockFrame = tuning.disableLockFrame;
        // Starts the counter at its limit, so the first locked target can be re-examined at once.
        // With a limit of 10, an index set back to 0 would hold the re-search for 10 updates.
        mDisableLockIndex = mDisableLockFrame;
    }
    mLockFrame = IntOr(GameData::GetGameData("LockFrame").value_or(""));
}

// With a target it decides whether to keep, drop or replace it; without one it searches. Paths
// that clear the lock return before ReportLock, so the server hears of the loss from a later
// update that gets that far.
void RoleObject::UpdateLockEnemyRemote() {
    if (!LockMayGoOn(*this)) return;
    const bool autoOn = IsAutoFight(Ref<IUnitObject>(this));
    // True unless a melee unit is being steered. It selects both the shape that keeps a target and
    // the search that finds one.
    const bool wide = mIsArrow || !mIsPress;

    if (const Ref<IUnitObject> target = mLockTarget) {
        // Any one of these ends the lock whatever the distance. The transform check has to stay
        // here, because the shape tests below use the target's transform.
        const bool lost = (autoOn && target->Script() == "EventNpc") || target->IsDead() || !target->SelfVisible ||
                          IsHidden(target) || !target->Transform() || Prop(target, "CantBeLtdLock") >= 1 ||
                          !InLockElevation(target);
        if (lost) {
            LockTargetClear();
            return;
        }
        const bool inCircle = GroundDistance(Position(), target->Position()) <= mRangeRad;
        // Under auto-fight, distance alone doesn't end the lock: outside the circle,
        // CheckHideLockUI drops only a target that may not be attacked and isn't fighting.
        // ReportLock then reports whichever result is left.
        if (autoOn) {
            if (!inCircle) CheckHideLockUI();
            ReportLock();
            return;
        }
        // The circle includes its edge: with mRangeRad 8, a target at 8 m is kept and one at 9 m
        // is dropped. A steered melee unit uses its sector or its stick-aligned rectangle instead.
        const bool inShape =
            wide         ? inCircle
            : mRangeType ? UnitObjectManager::InSector(Transform(), target->Transform(), mLockRad, mLockAngle)
                         : UnitObjectManager::InRect(JoyLockTrans(), target->Position(), mRectWidth, mRectHeight);
        if (!inShape) {
            LockTargetClear();
            return;
        }
        if (mDisableLockIndex < mDisableLockFrame) {
            ++mDisableLockIndex;
            return;
        }
        // Looks for a better target although the old one is still in shape, first along the facing
        // or the stick, then in the lock sector. If both find nothing, the lock ends.
        Ref<IUnitObject> found =
            wide ? GetNearestEnemyInRect(Transform(), mRectWidth, mRectHeight) : SteeringMeleeSearch();
        if (!found) found = GetAngleNestEnemyInRange();
        if (found != target) {
            // The panels drop the old frame whatever the old target was.
            if (!found) RaiseLock(ObjID::zero);
            // Must be set before the announcement: SetLockTargetUI and CheckHideLockUI read
            // mLockTarget, not the argument.
            mLockTarget = found;
            if (found) AnnounceSwitchedLock(found);
        }
        ReportLock();
        return;
    }

    // Steering a melee unit searches where it is steered, auto-fight searches all round, and
    // otherwise the unit's facing decides.
    const Ref<IUnitObject> found = !wide    ? SteeringMeleeSearch()
                                   : autoOn ? GetNearestEnemyInRange(true)
                                            : GetAngleNestEnemyInRange();
    if (!found) {
        CheckHideLockUI();
        ReportLock();
        return;
    }
    // Leaves without locking or reporting; the next update searches again.
    if (found->DataObject && IsHidden(found)) return;
    mLockTarget = found;
    AnnounceNewLock(found);
    ReportLock();
}

// Unlike the remote update, it replaces a target that left the sector within the same call, and it
// never swaps one that is still inside.
void RoleObject::UpdateLockEnemyMalee() {
    if (!LockMayGoOn(*this)) return;
    const bool autoOn = IsAutoFight(Ref<IUnitObject>(this));
    Ref<IUnitObject> found;
    if (const Ref<IUnitObject> target = mLockTarget) {
        if (target->IsDead() || !target->SelfVisible || IsHidden(target) || !target->Transform() ||
            !InLockElevation(target)) {
            LockTargetClear();
            return;
        }
        // Auto-fight skips the sector test, so the target may stand behind the unit.
        if (autoOn ||
            GameTools::InSector(Position(), Transform()->Forward(), mLockRad, mLockAngle, target->Transform())) {
            ReportLock();
            return;
        }
        LockTargetClear();
        found = GetNearestEnemyInRange(false);
    } else {
        found = GetNearestEnemyInRange(autoOn);
    }
    if (found) {
        mLockTarget = found;
        const bool npc = static_cast<bool>(found.As<NpcObject>());
        if (npc && (IsLockableNpcType(found->NpcType) ||
                    (HasScript(found, {"EventNpc", "WorldWarBattleNpc"}) && CanBeLockedByRow(found)))) {
            RaiseLock(found->Ident);
        } else {
            Raise(Events::MainPanel_LockTarget, ObjID::zero);
            CheckHideLockUI();
        }
        JudgeTargetIsPlayer(found);
    } else {
        CheckHideLockUI();
    }
    ReportLock();
}

// Sends the selection on every call while a target with a transform is locked, but the withdrawal
// only once, since mLockTargetIdent is zeroed before it is sent.
void RoleObject::ReportLock() {
    if (mLockTarget && mLockTarget->Transform()) {
        mLockTargetIdent = mLockTarget->Ident;
        ShowTargetUI(true);
        GameCommand::Select(mLockTargetIdent, kNoSelectFunction);
        return;
    }
    if (!mLockTargetIdent.IsNull()) {
        mLockTargetIdent = ObjID::zero;
        GameCommand::Select(ObjID::zero, kNoSelectFunction);
    }
    ShowTargetUI(false);
}

// An NPC that may not be locked empties the panel, and CheckHideLockUI may then drop the lock
// itself. Unlike AnnounceNewLock, it doesn't accept the script "SpecialNpc".
void RoleObject::AnnounceSwitchedLock(Ref<IUnitObject> target) {
    const bool npc = static_cast<bool>(target.As<NpcObject>());
    if (npc && IsLockableNpcType(target->NpcType)) {
        SetLockTargetUI();
    } else if (npc && HasScript(target, {"EventNpc", "WorldWarBattleNpc"}) && CanBeLockedByRow(target)) {
        SetLockTargetUI();
    } else if (target.As<PlayerObject>()) {
        JudgeTargetIsPlayer(target);
    } else {
        Raise(Events::MainPanel_LockTarget, ObjID::zero);
        CheckHideLockUI();
    }
}

// Everything that isn't an NPC goes through the player check, whatever its class.
void RoleObject::AnnounceNewLock(Ref<IUnitObject> target) {
    if (!target.As<NpcObject>()) {
        JudgeTargetIsPlayer(target);
    } else if (IsLockableNpcType(target->NpcType) ||
               (HasScript(target, {"EventNpc", "WorldWarBattleNpc", "SpecialNpc"}) && CanBeLockedByRow(target))) {
        SetLockTargetUI();
    } else {
        Raise(Events::MainPanel_LockTarget, ObjID::zero);
        CheckHideLockUI();
    }
}

void RoleObject::SetLockTargetUI() {
    if (mLockTarget) RaiseLock(mLockTarget->Ident);
}

// A team mate empties the panel but stays locked here; LockMayGoOn drops it on the next update. In
// the two ready scenes no event is raised, so the panels are told nothing.
void RoleObject::JudgeTargetIsPlayer(Ref<IUnitObject> target) {
    if (!target) return;
    if (UnitObjectManager::IsTeam(Ref<IUnitObject>(this), target)) {
        Raise(Events::MainPanel_LockTarget, ObjID::zero);
        return;
    }
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    const SceneMode mode = scenes ? scenes->SceneModel() : SceneMode::None;
    if (mode == SceneMode::PVP15ReadyScene || mode == SceneMode::TeamPVPReadyScene) return;
    RaiseLock(target->Ident);
}

// In peace mode nothing is dropped here, nor is a target whose LogicState is 1, even if it may not
// be attacked.
void RoleObject::CheckHideLockUI() {
    const Ref<IUnitObject> target = mLockTarget;
    if (!target || target->Script() == "NinjaArenaNpc" || PKModel == PKMode_Peace) return;
    if (!UnitObjectManager::CheckCanAttack(Ref<IUnitObject>(this), target) && Prop(target, "LogicState") != kInFight) {
        LockTargetClear();
    }
}

// Empties the field before raising the events, so a listener sees no target and a nested call
// returns at once. mLockTargetIdent stays set, because ReportLock needs it to know that a
// selection must be withdrawn.
void RoleObject::LockTargetClear() {
    if (!mLockTarget) return;
    mLockTarget = {};
    RaiseLock(ObjID::zero);
}

void RoleObject::ShowTargetUI(bool) {}

// A repeated attacker isn't listed twice but still sets the time back to 0, so the whole list
// lives on from the latest hit.
void RoleObject::AddHurtList(ObjID attacker) {
    if (IsAutoFight(Ref<IUnitObject>(this))) {
        if (mHurtList) mHurtList->Clear();
        return;
    }
    if (!mHurtList) mHurtList = MakeShared<List<ObjID>>();
    mHurtList->AddUnique(attacker);
    mLastHurtTime = 0;
}

void RoleObject::CheckHurtTarget() {
    if (IsAutoFight(Ref<IUnitObject>(this)) || mLockTarget || !mHurtList) return;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return;
    // A listener of the event may change the list.
    const List<ObjID> attackers = *mHurtList;
    const Ref<RoleControlManager> control = RoleControlManager::Instance();
    Ref<IUnitObject> best;
    float bestDistance = 0;
    for (const ObjID& id : attackers) {
        const Ref<IUnitObject> unit = units->FindUnitObject(id);
        if (!unit || unit->IsDead() || Prop(unit, "CantBeLtdLock") >= 1) continue;
        // Measures in space, with the edge excluded, while the lock update measures along the
        // ground and includes it.
        const float distance = Vector3::Distance(Position(), unit->Position());
        if (distance < mRangeRad && (!best || distance < bestDistance)) {
            best = unit;
            bestDistance = distance;
        }
        // Locks the best attacker so far inside the loop, not after it. With mRangeRad 8 and
        // attackers at 6, 4 and 7 m, the first is locked, then the second, and the third pass
        // announces the second again.
        if (!best) continue;
        mLockTarget = best;
        // Turns the unit only while the player isn't steering, so that it doesn't work against the
        // input; without a control manager it turns.
        if (!control || !control->mIsPress) Turn2Target(best);
        Raise(Events::MainPanel_LockTarget, best->Ident);
    }
}

}  // namespace kage
