/*
 * Turns five custom messages about tables into calls on the listeners registered under the table's
 * name. Each handler takes the name and the leading numbers from fixed positions and passes the
 * whole message on, with the index where the values start. The number of columns per table is
 * shared state: an add or AppendTables sets it, and the other handlers drop a message whose table
 * has none. Clearing empties it together with the listeners.
 */
#include "net/model/table_system.h"

#include "net/model/custom_system.h"
#include "net/model/internal/listener_lists.h"

namespace kage {
namespace {

constexpr int kGuildListColumns = 13;

// Where a table message has its name; up to two numbers follow, and then the values.
constexpr int kNameAt = 2;
constexpr int kFirstNumberAt = 3;
constexpr int kSecondNumberAt = 4;

// By custom-message id.
constexpr std::pair<int, void (*)(const VarList&)> kHandlers[] = {
    {60, &TableSystem::onTableAdd},   {61, &TableSystem::onTableClear}, {5, &TableSystem::onTableChangeSingle},
    {6, &TableSystem::onTableChange}, {7, &TableSystem::onTableDelete},
};

ListenerLists<ITable> mRecords;
Map<std::string, int> mRecordCols;

// No value means that the message has no name or the table is unknown; a known table with 0
// columns still gives 0.
std::optional<int> ColumnsOf(const VarList& args) {
    const std::optional<std::string> name = args.GetString(kNameAt);
    const int* columns = name ? mRecordCols.Find(*name) : nullptr;
    return columns ? std::optional(*columns) : std::nullopt;
}

template <class Method, class... Numbers>
void Tell(const VarList& args, Method method, Numbers... numbers) {
    mRecords.Tell("table", args.Text(kNameAt), method, args.Text(kNameAt), args, numbers...);
}

// For a message whose numbers are followed by whole rows.
template <class Method, class... Numbers>
void TellOfRows(const VarList& args, Method method, Numbers... numbers) {
    // The values follow the numbers: one number puts them at 4, two put them at 5.
    constexpr int kStart = kFirstNumberAt + sizeof...(Numbers);
    if (const std::optional<int> columns = ColumnsOf(args)) {
        // The row count is worked out from the message's length: 30 arguments starting at 4 with
        // 13 columns give (30 - 4) / 13 = 2 rows. A width of 0 gives 0 rows and avoids dividing by
        // zero.
        Tell(args, method, numbers..., *columns == 0 ? 0 : (args.GetCount() - kStart) / *columns, *columns, kStart);
    }
}

}  // namespace

// With bClear set, this also drops the widths, so CreateTables has to come after it.
void TableSystem::RegistCallback(bool bClear) {
    if (bClear) Clear();
    for (const auto& [id, handler] : kHandlers) CustomSystem::RegistCustomCallback(id, handler);
}

void TableSystem::UnregistCallback() {
    Clear();
    for (const auto& [id, handler] : kHandlers) CustomSystem::UnRegistCustomCallback(id, handler);
}

void TableSystem::Clear() {
    mRecordCols.Clear();
    mRecords.Clear();
}

void TableSystem::CreateTables() { AppendTables(TableDefine::GUILDLIST, kGuildListColumns); }

void TableSystem::AppendTables(std::string_view tableName, int cols) { mRecordCols.Set(tableName, cols); }

void TableSystem::RegistTableCallback(std::string_view tableName, Listener<ITable> table) {
    mRecords.Add(tableName, table);
}

void TableSystem::UnRegistTableCallback(std::string_view tableName, Listener<ITable> table) {
    mRecords.Remove(tableName, table);
}

void TableSystem::onTableAdd(const VarList& args) {
    if (!args.GetString(kNameAt)) return;
    // The width is stored before the listeners are told, so later changes to this table get
    // through.
    AppendTables(args.Text(kNameAt), args.GetInt(kSecondNumberAt));
    Tell(args, &ITable::on_table_add, args.GetInt(kFirstNumberAt), args.GetInt(kSecondNumberAt), kSecondNumberAt + 1);
}

void TableSystem::onTableClear(const VarList& args) {
    if (ColumnsOf(args)) Tell(args, &ITable::on_table_clear, kNameAt + 1);
}

void TableSystem::onTableChangeSingle(const VarList& args) {
    TellOfRows(args, &ITable::on_table_change_single, args.GetInt(kFirstNumberAt), args.GetInt(kSecondNumberAt));
}

void TableSystem::onTableChange(const VarList& args) {
    TellOfRows(args, &ITable::on_table_change, args.GetInt(kFirstNumberAt));
}

void TableSystem::onTableDelete(const VarList& args) {
    TellOfRows(args, &ITable::on_table_delete, args.GetInt(kFirstNumberAt));
}

}  // namespace kage
