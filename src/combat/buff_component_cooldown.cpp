#include <algorithm>

#include "base/any.h"
#include "combat/buff_component.h"
#include "combat/buff_record_cells.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "game_tools/game_tools.h"
#include "net/model/game_record.h"
#include "net/model/record_cells.h"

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

// One "cool_down_rec" row as read.
struct CoolDownRow {
    int64_t type = 0;
    int64_t endTime = 0;
    int64_t total = 0;
};

// The row, or none (logged) when it is short or holds no number.
std::optional<CoolDownRow> ReadCoolDownRow(const GameRecord& record, int nRow) {
    const std::optional<int64_t> type = WholeCell(record, nRow, kType);
    const std::optional<int64_t> end = WholeCell(record, nRow, kEndTime);
    const std::optional<int64_t> total = WholeCell(record, nRow, kTotal);
    if (!type || !end || !total) {
        LogManager::LogError("cool_down_rec row unreadable:", nRow);
        return std::nullopt;
    }
    return CoolDownRow{*type, *end, *total};
}

// Hands every readable row of the record to `visit`, in order, until it returns true; whether one did. A record
// without columns has no rows.
template <class Visit>
bool AnyCoolDownRow(const Shared<GameRecord>& record, Visit visit) {
    if (!record || record->GetColcount() == 0) return false;
    for (int row = 0; row < record->GetRowCount(); ++row) {
        const std::optional<CoolDownRow> read = ReadCoolDownRow(*record, row);
        if (read && visit(*read)) return true;
    }
    return false;
}

// Whether a row has enough left to be worth a countdown.
bool WorthReporting(const CoolDownRow& row, int64_t now) { return row.endTime - now >= kReportAtLeastMs; }

// Raises `event` with the payload of one row.
void RaiseCoolDown(uint16_t event, const CoolDownRow& row, int64_t now) {
    const int64_t end = std::max(row.endTime, now);
    const Shared<List<Any>> payload = MakeShared<List<Any>>(
        List<Any>{row.type, GameTools::Long2Float(now, kPayloadDigits) / 1000,
                  GameTools::Long2Float(end, kPayloadDigits) / 1000, GameTools::Long2Float(row.total, 0) / 1000});
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(event, payload);
}

}  // namespace

void BuffComponent::SetSkillCD() {
    const int64_t now = ServerNowMs();
    bool reported = false;
    AnyCoolDownRow(Record(kCoolDownRec), [&](const CoolDownRow& row) {
        // The full clock decides what is left; its last seven digits wrap every 2 h 46 min.
        if (IsReported(row.type) && WorthReporting(row, now)) {
            RaiseCoolDown(ClientEventDefine::Role_SkillCD, row, now);
            reported = true;
        }
        return false;
    });
    if (!reported) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
            events->DispatchEvent(ClientEventDefine::Role_SkillCD);
    }
}

void BuffComponent::VertifySkillCD() {
    const int64_t now = ServerNowMs();
    AnyCoolDownRow(Record(kCoolDownRec), [&](const CoolDownRow& row) {
        if (InSlotRange(row.type) && WorthReporting(row, now))
            RaiseCoolDown(ClientEventDefine::VertufySkillCD, row, now);
        return false;
    });
}

bool BuffComponent::InSkillCD(int64_t coolDownType) const {
    const int64_t now = ServerNowMs();
    return AnyCoolDownRow(Record(kCoolDownRec),
                          [&](const CoolDownRow& row) { return row.type == coolDownType && now < row.endTime; });
}

void BuffComponent::OnCoolDownRow(int nRow) {
    if (!IsLocal()) return;
    const Shared<GameRecord> record = Record(kCoolDownRec);
    if (!record) {
        LogManager::LogError("cool_down_rec row unreadable:", nRow);
        return;
    }
    const std::optional<CoolDownRow> read = ReadCoolDownRow(*record, nRow);
    if (read && IsReported(read->type)) RaiseCoolDown(ClientEventDefine::Role_SkillCD, *read, ServerNowMs());
}

}  // namespace kage
