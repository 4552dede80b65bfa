/*
 * Turns changes of the server's records into buff objects, the shield total and cooldown events. A
 * "buff_rec" row is read whole by ReadBuffRow, then CreateBuff or UpdateBuff copies it onto the
 * IBuff with the same uid through Refresh. Removal works from the notification that comes before
 * the row goes, because the uid must still be readable. Buff changes only set
 * mNeedDispatchBuffEvent, so several in a row can share one event, while shield changes are
 * announced at once.
 */
#include <cmath>

#include "base/any.h"
#include "combat/buff.h"
#include "combat/buff_component.h"
#include "combat/buff_record_cells.h"
#include "combat/buff_screen_kinds.h"
#include "combat/buff_text.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "fx/effect_manager.h"
#include "game_tools/game_tools.h"
#include "net/model/game_record.h"
#include "net/model/game_scene_obj.h"
#include "net/model/record_cells.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kBuffRec = "buff_rec";
constexpr std::string_view kDamageAbsorbRec = "damage_absorb_rec";
constexpr std::string_view kCoolDownRec = "cool_down_rec";

enum BuffColumn { kConfigId = 0, kUid = 1, kEndTime = 4, kLay = 6, kValue = 7 };
constexpr int kAbsorbColumn = 1;

// Without an event manager the event is dropped; an omitted argument goes out as an empty Any.
void Dispatch(uint16_t id, const Any& argument = {}) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

bool IsRelationRecord(std::string_view name) {
    return name == "EnemyRecord" || name == "FriendRecord" || name == "team_rec";
}

void FreshUnitEmptyRes() {
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance()) units->FreshUnitEmptyRes();
}

}  // namespace

std::optional<BuffComponent::BuffRow> BuffComponent::ReadBuffRow(int nRow) const {
    const Shared<GameRecord> record = Record(kBuffRec);
    if (!record) return std::nullopt;
    const std::optional<int64_t> configId = WholeCell(*record, nRow, kConfigId);
    const std::optional<int64_t> uid = WholeCell(*record, nRow, kUid);
    const std::optional<int64_t> end = WholeCell(*record, nRow, kEndTime);
    const std::optional<int64_t> lay = WholeCell(*record, nRow, kLay);
    const std::optional<float> value = RealCell(*record, nRow, kValue);
    // One bad cell rejects the whole row, so a buff never gets a mix of new and default values.
    // The finite check keeps NaN and infinity out of BuffValue.
    if (!configId || !uid || !end || !lay || !value || !std::isfinite(*value)) {
        LogManager::LogError("buff_rec row unreadable:", nRow);
        return std::nullopt;
    }
    return BuffRow{*configId, *uid, *end, static_cast<int>(*lay), *value};
}

void BuffComponent::Refresh(IBuff& buff, const BuffRow& row, bool zeroLayIsOne) const {
    // The difference is taken in 64-bit milliseconds before the cast, since a float could not hold
    // the full clock exactly. An end time of 12500 at server time 10000 gives 2.5 seconds; one
    // already past gives a negative time.
    buff.ContinueTime = static_cast<float>(row.endTime - ServerNowMs()) / 1000;
    buff.ExcuteTime = buff.ContinueTime;
    // With zeroLayIsOne a stack count of 0 is shown as 1; other counts pass unchanged.
    buff.SetLay(zeroLayIsOne && row.lay == 0 ? 1 : row.lay);
    buff.BuffValue = GameTools::GetDecimal(std::fabs(row.value), 2);
    buff.Show();
}

// A uid that is already listed refreshes its buff instead of adding a second one, so a row
// reported twice is harmless to the list.
void BuffComponent::CreateBuff(int nRow) {
    const std::optional<BuffRow> row = ReadBuffRow(nRow);
    if (!row) return;
    if (const Shared<IBuff> known = HasBuffByUnit(row->uid)) {
        Refresh(*known, *row, true);
        CheckBuffUIStarEffectEvent();
        CheckBuffUISkill123EffectEvent();
        if (const Shared<BuffColorGray> gray = known.As<BuffColorGray>()) gray->UpdateState();
        return;
    }
    const Shared<IBuff> buff = IBuff::CreateBuff(row->uid, row->configId, UnitObject);
    if (!buff) return;
    Refresh(*buff, *row, true);
    if (const Shared<BuffColorGray> gray = buff.As<BuffColorGray>()) gray->SetBuffEffect();
    // This must come before AddBuff, or the lookup would find the new buff itself and the texts
    // would never show. They appear only if no other buff of this config is listed. The cast to
    // int matters too: the 64-bit configId would select the GetBuff overload that searches by
    // instance id.
    if (IsLocal() && buff->mBuffInfo && !GetBuff(static_cast<int>(row->configId))) ShowAddTexts(*buff->mBuffInfo);
    AddBuff(buff);
    CheckBuffUIStarEffectEvent();
    CheckBuffUISkill123EffectEvent();
}

void BuffComponent::ShowAddTexts(const BuffInfo& row) {
    const Ref<HUDManager> huds = HUDManager::Instance();
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!huds || !units || !units->mRoleObject) return;
    for (const std::string& text : SplitHeadTexts(row.mEffectText))
        huds->ShowHUDEffect(true, units->mRoleObject->HeadPoint, text);
}

// A uid without a buff is not created here, and the change event is requested even if the row
// could not be read.
void BuffComponent::UpdateBuff(int nRow) {
    const std::optional<BuffRow> row = ReadBuffRow(nRow);
    if (row) {
        if (const Shared<IBuff> buff = HasBuffByUnit(row->uid)) {
            Refresh(*buff, *row, true);
            CheckBuffUIStarEffectEvent();
            CheckBuffUISkill123EffectEvent();
        }
    }
    mList.mNeedDispatchBuffEvent = true;
}

void BuffComponent::RemoveBuff(int64_t uid) {
    // Done before the early returns, so the progress bar lets go of the buff even when the list is
    // missing or empty.
    if (mList.mProgressBuff && mList.mProgressBuff->mUnitId == uid) mList.mProgressBuff = nullptr;
    if (!mList.mBuffs || mList.mBuffs->IsEmpty()) return;
    const Shared<IBuff> buff = HasBuffByUnit(uid);
    if (!buff) {
        LogManager::LogError("RemoveBuff inddex error:", uid);
        return;
    }
    // The removal event runs while the buff is still listed. The list is tested again afterwards
    // in case the event led to Clear, and the local reference keeps the buff alive until it is
    // pooled.
    RoleRemoveBuffEvent(buff);
    if (mList.mBuffs) mList.mBuffs->Remove(buff);
    if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->PoolIBuff(buff);
}

void BuffComponent::RemoveAllBuffs() {
    if (!mList.mBuffs) return;
    mList.mProgressBuff = nullptr;
    // The list is emptied before the first event, so a listener that queries it finds none of the
    // leaving buffs, and changes to the list cannot disturb this loop.
    const List<Shared<IBuff>> leaving = std::exchange(*mList.mBuffs, {});
    const Ref<EffectManager> effects = EffectManager::Instance();
    for (const Shared<IBuff>& buff : leaving) {
        RoleRemoveBuffEvent(buff);
        if (effects) effects->PoolIBuff(buff);
    }
    CheckBuffUIStarEffectEvent();
    CheckBuffUISkill123EffectEvent();
    mList.mNeedDispatchBuffEvent = true;
}

// Recounts from scratch rather than applying differences, so a missed change cannot linger. Rows
// of 300 and 200 give 500; an unreadable amount is left out, and a missing record or one without
// columns gives 0, which also goes to the HUD.
void BuffComponent::UpdateShield() {
    int total = 0;
    if (const Shared<GameRecord> record = Record(kDamageAbsorbRec); record && record->GetColcount() > 0) {
        for (int row = 0; row < record->GetRowCount(); ++row) {
            const std::optional<int64_t> amount = WholeCell(*record, row, kAbsorbColumn);
            if (amount) total += static_cast<int>(*amount);
        }
    }
    mShield.mDamageAbsorb = total;
    if (UnitObject && UnitObject->HudComponent) UnitObject->HudComponent->UpdateShield(total);
}

void BuffComponent::ShieldChanged() {
    // The total is renewed before the event, so a listener that calls GetDamageAbsorb reads the
    // new value.
    UpdateShield();
    if (UnitObject) Dispatch(ClientEventDefine::Shield_Change, Any::Of(UnitObject->Ident));
}

void BuffComponent::on_record_table(int) {}
void BuffComponent::on_record_grid(const std::string&, int) {}

// Buff rows skipped here for want of the server time are picked up later by SetBuff's scan. Shield
// and relation rows carry no end time and are handled at once.
void BuffComponent::on_record_add_row(const std::string& strRecordName, int nRow, int) {
    // Only the records that count down from the server clock wait for it.
    if ((strRecordName == kBuffRec || strRecordName == kCoolDownRec) && !ServerTimeKnown()) return;
    if (IsRelationRecord(strRecordName)) {
        FreshUnitEmptyRes();
    } else if (strRecordName == kBuffRec) {
        if (ShowsPlaceholder()) return;
        CreateBuff(nRow);
        mList.mNeedDispatchBuffEvent = true;
    } else if (strRecordName == kDamageAbsorbRec) {
        ShieldChanged();
    } else if (strRecordName == kCoolDownRec) {
        OnCoolDownRow(nRow);
    }
}

void BuffComponent::on_record_remove_row_before(const std::string& strRecordName, int nRow) {
    if (strRecordName != kBuffRec || ShowsPlaceholder()) return;
    const Shared<GameRecord> record = Record(kBuffRec);
    // Last chance to learn which buff the row stood for: the notification after the removal has
    // only a row number.
    const std::optional<int64_t> uid = record ? WholeCell(*record, nRow, kUid) : std::nullopt;
    if (!uid) {
        LogManager::LogError("buff_rec row unreadable:", nRow);
        return;
    }
    RemoveBuff(*uid);
    CheckBuffUIStarEffectEvent();
    mList.mNeedDispatchBuffEvent = true;
}

void BuffComponent::on_record_remove_row(const std::string& strRecordName, int) {
    if (IsRelationRecord(strRecordName)) {
        FreshUnitEmptyRes();
    } else if (strRecordName == kDamageAbsorbRec) {
        // The recount waits for this later notification, since before the removal the row's amount
        // would still be in the sum.
        ShieldChanged();
    } else if (strRecordName == kBuffRec) {
        CheckBuffUISkill123EffectEvent();
    }
}

void BuffComponent::on_record_single_grid(const std::string& strRecordName, int nRow, int) {
    if (IsRelationRecord(strRecordName)) {
        FreshUnitEmptyRes();
    } else if (strRecordName == kBuffRec) {
        if (ShowsPlaceholder()) return;
        // Whichever cell changed, the whole row is read again, so the column is not needed.
        UpdateBuff(nRow);
    } else if (strRecordName == kDamageAbsorbRec) {
        ShieldChanged();
    } else if (strRecordName == kCoolDownRec) {
        OnCoolDownRow(nRow);
    }
}

void BuffComponent::on_record_clear(const std::string& strRecordName) {
    if (IsRelationRecord(strRecordName)) {
        FreshUnitEmptyRes();
    } else if (strRecordName == kDamageAbsorbRec) {
        ShieldChanged();
    } else if (strRecordName == kCoolDownRec) {
        Dispatch(ClientEventDefine::Role_ClearSkillCD);
    } else if (strRecordName == kBuffRec) {
        // An emptied record ends its buffs; left in place they would keep a reversed stick or grey skills.
        if (!ShowsPlaceholder()) RemoveAllBuffs();
    }
}

}  // namespace kage
