#include <algorithm>

#include "app/core/client_event_define.h"
#include "app/core/client_event_manager.h"
#include "app/core/log_manager.h"
#include "app/tools/game_tools.h"
#include "base/any.h"
#include "combat/buff_component.h"
#include "net/model/game_record.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/var.h"

namespace kage {
namespace {

constexpr std::string_view kCoolDownRec = "cool_down_rec";
enum CoolDownColumn { kType = 0, kEndTime = 2, kTotal = 3 };

// The types the combat screen shows: the combo, and the range of the skill slots.
constexpr int64_t kComboType = 1;
constexpr int64_t kFirstSlotType = 20000000;
constexpr int64_t kLastSlotType = 30000000;
// A cooldown with less left is not worth a slot's countdown after a slot change.
constexpr int64_t kReportAtLeastMs = 1000;
// The payload carries the last seven digits of the millisecond clock; the combat screen reads it so.
constexpr int kPayloadDigits = 7;

bool InSlotRange(int64_t type) { return type >= kFirstSlotType && type <= kLastSlotType; }
bool IsReported(int64_t type) { return type == kComboType || InSlotRange(type); }

int64_t ServerNow() {
    const Ref<TimeSyncManager> clock = TimeSyncManager::Instance();
    return clock ? clock->ServerNowTicks() : 0;
}

std::optional<int64_t> WholeCell(const GameRecord& record, int row, int col) {
    Var cell;
    if (!record.GetValue(row, col, cell)) return std::nullopt;
    switch (cell.Type()) {
        case VarType::Byte:
            return cell.GetByte();
        case VarType::Word:
            return cell.GetWord();
        case VarType::Int:
        case VarType::Int64:
            return cell.GetInt64();
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<BuffComponent::CoolDownRow> BuffComponent::ReadCoolDownRow(const GameRecord& record, int nRow) const {
    const std::optional<int64_t> type = WholeCell(record, nRow, kType);
    const std::optional<int64_t> end = WholeCell(record, nRow, kEndTime);
    const std::optional<int64_t> total = WholeCell(record, nRow, kTotal);
    if (!type || !end || !total) return std::nullopt;
    return CoolDownRow{*type, *end, *total};
}

void BuffComponent::RaiseCoolDown(uint16_t event, const CoolDownRow& row, int64_t now) {
    const int64_t end = std::max(row.endTime, now);
    const Shared<List<Any>> payload = MakeShared<List<Any>>(
        List<Any>{row.type, GameTools::Long2Float(now, kPayloadDigits) / 1000,
                  GameTools::Long2Float(end, kPayloadDigits) / 1000, GameTools::Long2Float(row.total, 0) / 1000});
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(event, payload);
}

void BuffComponent::SetSkillCD() {
    const Shared<GameRecord> record = Record(kCoolDownRec);
    bool reported = false;
    if (record && record->GetColcount() > 0) {
        const int64_t now = ServerNow();
        for (int row = 0; row < record->GetRowCount(); ++row) {
            const std::optional<CoolDownRow> read = ReadCoolDownRow(*record, row);
            if (!read) {
                LogManager::LogError("cool_down_rec row unreadable:", row);
                continue;
            }
            // The full clock decides what is left; its last seven digits wrap every 2 h 46 min.
            if (!IsReported(read->type) || read->endTime - now < kReportAtLeastMs) continue;
            RaiseCoolDown(ClientEventDefine::Role_SkillCD, *read, now);
            reported = true;
        }
    }
    if (!reported) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
            events->DispatchEvent(ClientEventDefine::Role_SkillCD);
    }
}

void BuffComponent::VertifySkillCD() {
    const Shared<GameRecord> record = Record(kCoolDownRec);
    if (!record || record->GetColcount() == 0) return;
    const int64_t now = ServerNow();
    for (int row = 0; row < record->GetRowCount(); ++row) {
        const std::optional<CoolDownRow> read = ReadCoolDownRow(*record, row);
        if (!read) {
            LogManager::LogError("cool_down_rec row unreadable:", row);
            continue;
        }
        if (!InSlotRange(read->type) || read->endTime - now < kReportAtLeastMs) continue;
        RaiseCoolDown(ClientEventDefine::VertufySkillCD, *read, now);
    }
}

bool BuffComponent::InSkillCD(int64_t coolDownType) const {
    const Shared<GameRecord> record = Record(kCoolDownRec);
    if (!record || record->GetColcount() == 0) return false;
    const int64_t now = ServerNow();
    for (int row = 0; row < record->GetRowCount(); ++row) {
        const std::optional<CoolDownRow> read = ReadCoolDownRow(*record, row);
        if (!read) {
            LogManager::LogError("cool_down_rec row unreadable:", row);
            continue;
        }
        if (read->type == coolDownType && now < read->endTime) return true;
    }
    return false;
}

void BuffComponent::OnCoolDownRow(int nRow) {
    if (!IsLocal()) return;
    const Shared<GameRecord> record = Record(kCoolDownRec);
    const std::optional<CoolDownRow> read = record ? ReadCoolDownRow(*record, nRow) : std::nullopt;
    if (!read) {
        LogManager::LogError("cool_down_rec row unreadable:", nRow);
        return;
    }
    if (IsReported(read->type)) RaiseCoolDown(ClientEventDefine::Role_SkillCD, *read, ServerNow());
}

}  // namespace kage
