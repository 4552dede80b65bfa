/*
 * Keeps the list of buffs on one unit and drives them. Init registers for the server records, and
 * OnUpdate makes a first scan through SetBuff once the server time is known, then ticks each buff
 * every frame. AddBuff puts a buff in the list and chooses the one for the progress display, while
 * Clear undoes it all and hands the buffs back. A null mBuffs means the component is not running,
 * and AddBuff, OnUpdate and OnDestroyed then do nothing. Events to the panels go out through
 * Dispatch, several of them for the local player only.
 */
#include "combat/buff_component.h"

#include "base/any.h"
#include "combat/buff.h"
#include "combat/buff_record_cells.h"
#include "combat/buff_screen_kinds.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "engine/core/time.h"
#include "fx/effect_manager.h"
#include "net/model/custom_header.h"
#include "net/model/custom_system.h"
#include "net/model/game_record.h"
#include "net/model/game_scene_obj.h"
#include "net/model/record_system.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// The initial scan and the buff-change event run on every tenth frame at most.
constexpr int kDispatchEveryFrames = 10;

constexpr std::string_view kBuffRec = "buff_rec";
constexpr std::string_view kDamageAbsorbRec = "damage_absorb_rec";
constexpr std::string_view kCoolDownRec = "cool_down_rec";
constexpr std::string_view kEnemyRecord = "EnemyRecord";
constexpr std::string_view kFriendRecord = "FriendRecord";
constexpr std::string_view kTeamRec = "team_rec";

void Dispatch(uint16_t id, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

}  // namespace

bool BuffComponent::IsLocal() const {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return UnitObject && units && units->mRoleObject && units->mRoleObject == UnitObject;
}

// SetBuff creates no buffs while a unit of type 1 has IsEmptyRes set.
bool BuffComponent::ShowsPlaceholder() const {
    return UnitObject && UnitObject->UnitType() == 1 && UnitObject->IsEmptyRes;
}

Shared<GameRecord> BuffComponent::Record(std::string_view name) const {
    if (!UnitObject || !UnitObject->DataObject) return nullptr;
    return UnitObject->DataObject->GetGameRecordByName(name);
}

// Serves both directions, so that removal uses the same records and keys as registration. The keys
// come from UnitObject, so it must still be set when this runs with false.
void BuffComponent::Register(bool add) {
    const auto each = [&](std::string_view record, std::string_view key) {
        add ? RecordSystem::RegistRecordCallback(record, Listener<IRecord>(this), key)
            : RecordSystem::UnRegistRecordCallback(record, Listener<IRecord>(this), key);
    };
    if (IsLocal()) {
        for (const std::string_view record :
             {kBuffRec, kDamageAbsorbRec, kCoolDownRec, kEnemyRecord, kFriendRecord, kTeamRec})
            each(record, RecordSystem::SELF_FLAG);
    } else if (UnitObject) {
        // Other units are keyed by their own ident and need only the buff and shield records; the
        // local player listens to more, under the self flag.
        const std::string key = UnitObject->Ident.ToString();
        each(kBuffRec, key);
        each(kDamageAbsorbRec, key);
    }
    // Registered for local and other units alike. The handler is built from the same object and
    // method both times, so removal can name the one that was added.
    const OnCustom handler{this, &BuffComponent::on_update_hateData};
    add ? CustomSystem::RegistCustomCallback(CustomHeader::SERVER_CSTOMMSG_NPC_HATE, handler)
        : CustomSystem::UnRegistCustomCallback(CustomHeader::SERVER_CSTOMMSG_NPC_HATE, handler);
}

void BuffComponent::Init() {
    // Runs once per unit, so a list left from before holds nothing to release.
    mList = {};
    mList.mBuffs = MakeShared<List<Shared<IBuff>>>();
    mShield = {};
    mThreat = {};
    // The starting value to compare with: OnUpdate shows or hides effects only when RoleHide
    // differs from it.
    if (UnitObject && UnitObject->DataObject) mList.mUnitHide = UnitObject->DataObject->QueryPropInt("RoleHide");
    Register(true);
    // Shields present before the component came are counted at once, not at their next change.
    UpdateShield();
}

void BuffComponent::SetBuff() {
    if (ShowsPlaceholder()) return;
    const Shared<GameRecord> record = Record(kBuffRec);
    if (!record || record->GetRowCount() == 0) return;
    for (int row = 0; row < record->GetRowCount(); ++row) {
        const std::optional<BuffRow> read = ReadBuffRow(row);
        if (!read) continue;
        // Buffs already held are skipped, so scanning the record again adds no duplicates.
        if (HasBuffByUnit(read->uid)) continue;
        const Shared<IBuff> buff = IBuff::CreateBuff(read->uid, read->configId, UnitObject);
        if (!buff) {
            // One buff without a class must not cost the unit the buffs listed after it.
            LogManager::LogError("buff null:", read->configId);
            continue;
        }
        // Done before AddBuff, so that the add event does not announce a buff that has not yet
        // received its row's values.
        Refresh(*buff, *read, false);
        if (const Shared<BuffColorGray> gray = buff.As<BuffColorGray>()) gray->SetBuffEffect();
        AddBuff(buff);
        CheckBuffUIStarEffectEvent();
        CheckBuffUISkill123EffectEvent();
        const Ref<RoleObject> role = LocalPlayer();
        // The target panel follows the unit the local player has locked, so other units raise no
        // event here.
        if (role && role->mLockTarget && role->mLockTarget == UnitObject)
            Dispatch(ClientEventDefine::MainPanel_NpcBuffChange, Any::Of(UnitObject->Ident));
    }
}

void BuffComponent::AddBuff(Shared<IBuff> buff) {
    if (!buff || !mList.mBuffs) return;
    if (IsLocal() && buff->mBuffInfo && !buff->mBuffInfo->mProgressIcon.empty()) {
        const Shared<IBuff>& progress = mList.mProgressBuff;
        // Only a strictly heavier buff takes over: with weights 3, 5 and 5 arriving in turn, the
        // second one stays.
        if (!progress || !progress->mBuffInfo || progress->mBuffInfo->mEffectWeight < buff->mBuffInfo->mEffectWeight)
            mList.mProgressBuff = buff;
    }
    // Raised before the buff joins the list, so a listener called at once will not find it in
    // mBuffs.
    RoleAddBuffEvent(buff);
    mList.mBuffs->Add(buff);
}

void BuffComponent::OnUpdate() {
    if (!mList.mBuffs) return;
    // Changes only set a flag, so several within ten frames reach the panels as one event.
    if (Time::FrameCount() % kDispatchEveryFrames == 0) {
        // Remaining times come from the server clock, so the scan waits until that is known.
        if (!mList.mBuffInited && ServerTimeKnown()) {
            // Set before the scan, so it runs once until Clear resets the flag.
            mList.mBuffInited = true;
            SetBuff();
        }
        if (mList.mNeedDispatchBuffEvent) {
            // Cleared before dispatching, so a change made by a listener is kept for the next
            // round rather than wiped.
            mList.mNeedDispatchBuffEvent = false;
            DispatchEvent();
        }
    }
    // Tested again because a listener of the event above may have cleared the component.
    if (!mList.mBuffs || mList.mBuffs->IsEmpty()) return;

    const bool local = IsLocal();
    bool hideChanged = false;
    int hide = mList.mUnitHide;
    if (!local && UnitObject && UnitObject->DataObject) {
        hide = UnitObject->DataObject->QueryPropInt("RoleHide");
        if (hide != mList.mUnitHide) mList.mUnitHide = hide, hideChanged = true;
    }
    Shared<IBuff> candidate;
    // A buff's tick may end buffs or clear the component, so the walk goes over a copy.
    for (const Shared<IBuff>& buff : List<Shared<IBuff>>(*mList.mBuffs)) {
        // An earlier buff's tick may have released this one, which the copy still holds; a pooled
        // object must not be ticked.
        if (buff->IsPooled()) continue;
        buff->OnUpdate();
        if (local) {
            if (buff->mBuffInfo && !buff->mBuffInfo->mProgressIcon.empty() &&
                (!candidate || candidate->mBuffInfo->mEffectWeight < buff->mBuffInfo->mEffectWeight))
                candidate = buff;
        } else if (hideChanged && buff->ShowByUnitHide) {
            // Values below 1 mean visible, so a change from 0 to 1 hides the marked effects and a
            // change back shows them.
            buff->Show(hide < 1);
        }
    }
    if (candidate) {
        const Shared<IBuff>& progress = mList.mProgressBuff;
        // A released buff has lost its row, so a missing mBuffInfo lets the heaviest remaining
        // buff take the place of one that ended.
        if (!progress || !progress->mBuffInfo ||
            progress->mBuffInfo->mEffectWeight < candidate->mBuffInfo->mEffectWeight)
            mList.mProgressBuff = candidate;
    }
}

void BuffComponent::DispatchEvent() {
    if (!UnitObject) return;
    if (IsLocal()) {
        // The local player's event carries the zero id, while the other two name the unit by its
        // ident.
        Dispatch(ClientEventDefine::MainPanel_RoleBuffChange, Any::Of(ObjID::zero));
    } else if (UnitObject.As<NpcObject>()) {
        Dispatch(ClientEventDefine::MainPanel_NpcBuffChange, Any::Of(UnitObject->Ident));
    } else if (UnitObject->UnitType() == 1) {
        Dispatch(ClientEventDefine::MainPanel_PlayerBuffChange, Any::Of(UnitObject->Ident));
    }
}

void BuffComponent::Clear() {
    // Must come first, while UnitObject still supplies the keys under which the callbacks were
    // registered.
    Register(false);
    // Buffs raise events as they end, and a listener may ask this component again: the list is gone first.
    if (const Shared<List<Shared<IBuff>>> buffs = std::exchange(mList.mBuffs, nullptr)) {
        const Ref<EffectManager> effects = EffectManager::Instance();
        for (const Shared<IBuff>& buff : List<Shared<IBuff>>(*buffs)) {
            if (effects) {
                effects->PoolIBuff(buff);
            } else if (!buff->IsPooled()) {
                // Without the manager the buff is ended by hand. Marking it pooled first keeps it
                // from being released twice, and EndUse closes the use so that late loads are
                // dropped.
                buff->SetIsPooled(true);
                buff->OnDestroy();
                buff->EndUse();
            }
        }
        buffs->Clear();
    }
    // Lets a later Init be followed by a new first scan.
    mList.mBuffInited = false;
    mThreat.m_HateTableDic.Clear();
    UnitObject = nullptr;
    mList.mProgressBuff = nullptr;
}

void BuffComponent::OnDestroyed() {
    // Clear leaves the list null, so a component cleared earlier is not unregistered a second
    // time.
    if (mList.mBuffs) Clear();
}

void BuffComponent::RoleAddBuffEvent(const Shared<IBuff>& buff) {
    if (IsLocal()) Dispatch(ClientEventDefine::RoleAddBuffEvent, buff);
}

void BuffComponent::RoleRemoveBuffEvent(const Shared<IBuff>& buff) {
    // Other units' buffs end without this event, as their additions also raise none.
    if (IsLocal()) Dispatch(ClientEventDefine::RoleRemoveBuffEvent, buff);
}

void BuffComponent::CheckBuffUIStarEffectEvent() {
    if (IsLocal()) Dispatch(ClientEventDefine::RoleBuff_SkillUI);
}

void BuffComponent::CheckBuffUISkill123EffectEvent() {
    if (IsLocal()) Dispatch(ClientEventDefine::RoleBuff_Skill123UI);
}

}  // namespace kage
