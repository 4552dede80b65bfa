// GameObj's queries of its record tables.
#include "common/log_manager.h"
#include "net/model/game_obj.h"
#include "net/model/game_record.h"

namespace kage {

struct GameObj::CellQuery {
    int type;
    std::string_view prefix;
    // A format of the column {0} and the cell's type {1}.
    std::string_view mismatch;
};

int GameObj::GetRecordRows(std::string_view name) const {
    const Shared<GameRecord> record = GetGameRecordByName(name);
    return record ? record->GetRowCount() : 0;
}

int GameObj::GetRecordCols(std::string_view name) const {
    if (const Shared<GameRecord> record = GetGameRecordByName(name)) return record->GetColcount();
    if (name.empty()) {
        LogManager::LogWarning("Error:GameObject.GetRecordCols name para is emtpy ");
    } else {
        LogManager::LogError("Error:GameObject.GetRecordCols does not exist record:", name);
    }
    return 0;
}

int GameObj::GetRecordColType(std::string_view name, int col) const {
    const auto refuse = [](const auto&... reason) {
        LogManager::LogWarning("Error:GameObject.GetRecordColType ", reason...);
        return VarType::Unknown;
    };
    const Shared<GameRecord> record = GetGameRecordByName(name);
    if (name.empty()) return refuse("name para is emtpy");
    if (col < 0) return refuse("col para must  > 0");
    if (!record) return refuse("does not have rercord :", name);
    if (col >= record->GetColcount()) return refuse("GameRecord col para is too larger");
    return record->GetColType(col);
}

int GameObj::FindRecordRow(std::string_view name, int col, const Var& key, int startRow) const {
    const Shared<GameRecord> record = GetGameRecordByName(name);
    return record ? record->FindRow(col, key, startRow, false) : -1;
}

int GameObj::FindRecordRowCI(std::string_view name, int col, const Var& key, int startRow) const {
    const Shared<GameRecord> record = GetGameRecordByName(name);
    return record ? record->FindRow(col, key, startRow, true) : -1;
}

Var GameObj::QueryRecord(std::string_view name, int row, int col) const {
    Var value;
    const Shared<GameRecord> record = GetGameRecordByName(name);
    if (mRecordSet.IsEmpty() || (record && record->GetValue(row, col, value))) return value;
    LogManager::LogWarning(record ? "QueryRecord Error,GameObject.QueryRecord GetValue Failed and record name is"
                                  : "QueryRecord Error,mRecordSet not containsKey name:",
                           name, ",row is ", row, ",col is", col);
    return value;
}

Var GameObj::At(std::string_view name, int row, int col) const {
    Var value;
    const Shared<GameRecord> record = GetGameRecordByName(name);
    if (!record) {
        LogManager::LogError("record ", name, " not found");
    } else if (!record->GetValue(row, col, value)) {
        LogManager::LogError("record ", name, ",row is ", row, ",col is", col, " get value failed");
    }
    return value;
}

Var GameObj::Expect(const CellQuery& query, std::string_view name, int row, int col) const {
    Var value;
    const Shared<GameRecord> record = GetGameRecordByName(name);
    if (!record || !record->GetValue(row, col, value)) {
        LogManager::LogError(query.prefix, record ? "GetValue is" : "ContainsKey", name, ",row is ", row, ",col is",
                             col);
        const bool alsoAMismatch = record && (query.type == VarType::String || query.type == VarType::Object);
        if (!alsoAMismatch) return value;
    }
    if (value.Type() != query.type) {
        LogManager::LogError(query.prefix, name, fmt::format(fmt::runtime(query.mismatch), col, value.Type()));
    }
    return value;
}

bool GameObj::QueryRecordBool(std::string_view name, int row, int col) const {
    constexpr CellQuery kQuery{VarType::Bool, "QueryRecordBool Error,", " col type is not bool, col:{0}"};
    return Expect(kQuery, name, row, col).GetBool();
}

uint8_t GameObj::QueryRecordByte(std::string_view name, int row, int col) const {
    constexpr CellQuery kQuery{VarType::Byte, "QueryRecordByte Error,", " col type:{1} is not byte, col:{0}"};
    return Expect(kQuery, name, row, col).GetByte();
}

int16_t GameObj::QueryRecordWord(std::string_view name, int row, int col) const {
    constexpr CellQuery kQuery{VarType::Word, "QueryRecordWord Error,", " col type is not int, col:{0}"};
    return Expect(kQuery, name, row, col).GetWord();
}

int GameObj::QueryRecordInt(std::string_view name, int row, int col) const {
    constexpr CellQuery kQuery{VarType::Int, "QueryRecordInt Error,", " col type is not int, col:{0}"};
    return Expect(kQuery, name, row, col).GetInt();
}

int64_t GameObj::QueryRecordInt64(std::string_view name, int row, int col) const {
    constexpr CellQuery kQuery{VarType::Int64, "异常日志:QueryRecordInt64 Error,", " col type is not int64, col:{0}"};
    return Expect(kQuery, name, row, col).GetInt64();
}

float GameObj::QueryRecordFloat(std::string_view name, int row, int col) const {
    constexpr CellQuery kQuery{VarType::Float, "QueryRecordFloat Error,", " col type is not float, col:{0}"};
    return Expect(kQuery, name, row, col).GetFloat();
}

double GameObj::QueryRecordDouble(std::string_view name, int row, int col) const {
    constexpr CellQuery kQuery{VarType::Double, "QueryRecordDouble Error,", " col type is not double, col:{0}"};
    return Expect(kQuery, name, row, col).GetDouble();
}

std::string GameObj::QueryRecordString(std::string_view name, int row, int col) const {
    constexpr CellQuery kQuery{VarType::String, "QueryRecordString Error,",
                               " col type is not string, col:{0} real type:{1}"};
    return Expect(kQuery, name, row, col).Text();
}

ObjID GameObj::QueryRecordObject(std::string_view name, int row, int col) const {
    constexpr CellQuery kQuery{VarType::Object, "QueryRecordObject Error,", " col type is not object, col:{0}"};
    return Expect(kQuery, name, row, col).GetObject();
}

}  // namespace kage
