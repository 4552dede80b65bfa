/*
 * Keeps rows of cells beside a separate list of column types, and compares the two only when a
 * cell is read. A row starts empty and is filled from the left by SetValue, so it may be shorter
 * than the column list for a while. HasCell guards the access to cells, but it asks only whether
 * the row and the column exist, not whether the row is filled that far. Rows are borrowed from the
 * VarList pool and must be given back with Collect when they leave the table.
 */
#include "net/model/game_record.h"

#include "base/text.h"
#include "common/log_manager.h"
#include "net/transport/tools.h"

namespace kage {
namespace {

// The range test leans on the order of the VarType values: a type added between Byte and String
// would be accepted as a cell at once.
bool IsCellType(int type) { return (type >= VarType::Byte && type <= VarType::String) || type == VarType::Object; }

// The cell as a value of its column's type, or the empty Var if that is no type a column can have.
Var ReadAs(int type, const Var& cell) {
    Var value;
    // clang-format off
    switch (type) {
        case VarType::Bool: value.SetBool(cell.GetBool()); break;
        case VarType::Byte: value.SetByte(cell.GetByte()); break;
        case VarType::Word: value.SetWord(cell.GetWord()); break;
        case VarType::Int: value.SetInt(cell.GetInt()); break;
        case VarType::Int64: value.SetInt64(cell.GetInt64()); break;
        case VarType::Float: value.SetFloat(cell.GetFloat()); break;
        case VarType::Double: value.SetDouble(cell.GetDouble()); break;
        case VarType::String: value.SetString(cell.Text()); break;
        case VarType::Object: value.SetObject(cell.GetObject()); break;
    }
    // clang-format on
    return value;
}

// Both sides are read as the column's type, and the key's own type is not checked. Fractions are
// compared through Tools rather than with ==, and `ignoreCase` matters only for text. A column
// without a type matches nothing.
bool Matches(int type, const Var& cell, const Var& key, bool ignoreCase) {
    // clang-format off
    switch (type) {
        case VarType::Bool: return cell.GetBool() == key.GetBool();
        case VarType::Byte: return cell.GetByte() == key.GetByte();
        case VarType::Word: return cell.GetWord() == key.GetWord();
        case VarType::Int: return cell.GetInt() == key.GetInt();
        case VarType::Int64: return cell.GetInt64() == key.GetInt64();
        case VarType::Float: return Tools::FloatEqual(cell.GetFloat(), key.GetFloat());
        case VarType::Double: return Tools::DoubleEqual(cell.GetDouble(), key.GetDouble());
        case VarType::String: return ignoreCase ? EqualsIgnoreCase(cell.Text(), key.Text()) : cell.Text() == key.Text();
        case VarType::Object: return cell.GetObject() == key.GetObject();
        default: return false;
    }
    // clang-format on
}

}  // namespace

// A negative count gives no columns. Types set earlier are lost, so SetColType has to be called
// again for each column.
void GameRecord::SetColCount(int count) { colTypes = List<int>::Filled(std::max(count, 0), VarType::Unknown); }

bool GameRecord::SetColType(int col, int type) {
    if (colTypes.HasIndex(col)) colTypes[col] = type;
    return colTypes.HasIndex(col);
}

// A row equal to the count is appended: with 3 rows, 0 to 3 are accepted and 4 is refused without
// a log entry. The empty table is handled first, so there even -1 becomes row 0 and is no error.
bool GameRecord::InsertRow(int row) {
    if (rowSet->IsEmpty()) row = 0;
    if (row < 0) LogManager::LogError("表异常日志:", recName, " row:", row, " ex:", "the row is negative");
    if (row < 0 || row > GetRowCount()) return false;
    rowSet->Insert(row, VarList::GetVarList());
    return true;
}

bool GameRecord::DeleteRow(int row) {
    if (row < 0) LogManager::LogError(recName, " ", "row ", row, " is negative");
    if (!rowSet->HasIndex(row)) return false;
    // The row leaves the list before it goes back to the pool, so the table does not hold a list
    // that the pool may hand out again.
    rowSet->RemoveAt(row)->Collect();
    return true;
}

// Going from the end shifts no rows, and each one is returned to the pool. The name and the
// columns stay.
void GameRecord::ClearRow() {
    while (!rowSet->IsEmpty()) rowSet->RemoveLast()->Collect();
}

bool GameRecord::SetValue(int row, int col, const Var& value) {
    if (!HasCell(row, col)) return false;
    VarList& cells = *(*rowSet)[row];
    // A row may have no gaps. With 2 cells in it, columns 0 and 1 are overwritten, column 2 is
    // appended and column 3 is refused here.
    if (cells.GetCount() < col) {
        LogManager::LogWarning("col error col=", col);
        return false;
    }
    // The value needs a type that cells can have, but it is not compared with the type of this
    // column.
    if (!IsCellType(value.Type())) {
        LogManager::LogWarning("typer error type=", value.Type());
        return false;
    }
    if (col == cells.GetCount()) {
        cells.AddVar(value);
    } else {
        cells.SetVar(col, value);
    }
    return true;
}

bool GameRecord::GetValue(int row, int col, Var& value) const {
    if (!HasCell(row, col)) return false;
    const auto refuse = [](std::string_view reason) {
        LogManager::LogWarning("Error,GameRecord.GetValue ", reason);
        return false;
    };
    // Changing the column count keeps the rows, so rows filled under 3 columns are refused here
    // once there are 4.
    if ((*rowSet)[row]->GetCount() != GetColcount()) return refuse("Col Error:");
    Var cell = ReadAs(colTypes[col], Cell(row, col));
    if (cell.Type() == VarType::Unknown) return refuse("type error:");
    if (cell.Type() == VarType::Object && cell.GetObject().IsNull()) return refuse("objid is null:");
    // The result is written only after all the checks, so a refusal leaves the caller's value as
    // it was.
    value = std::move(cell);
    return true;
}

// The search ends at the first row without cells and does not look past it. A negative start finds
// nothing. To find the next match, start at the last result plus 1.
int GameRecord::FindRow(int col, const Var& key, int startRow, bool ignoreCase) const {
    for (int row = startRow; HasCell(row, col) && (*rowSet)[row]->GetCount() > 0; ++row) {
        if (Matches(colTypes[col], Cell(row, col), key, ignoreCase)) return row;
    }
    return -1;
}

bool GameRecord::CheckCell(int row, int col) const {
    if (!HasCell(row, col)) LogManager::LogWarning("Error,GameRecord.GetValue row or col out of range:");
    return HasCell(row, col);
}

// The column's type must be exactly `type`, with no conversion between number types. A mismatch is
// refused without a warning, and `value` is written only on success.
template <class T>
bool GameRecord::GetAs(int type, T (Var::*read)() const, int row, int col, T& value) const {
    if (!CheckCell(row, col) || colTypes[col] != type) return false;
    value = (Cell(row, col).*read)();
    return true;
}

bool GameRecord::GetBool(int row, int col, bool& value) const {
    // Like IsCellType, this depends on the order of the VarType values, here from Bool to Int64.
    if (!CheckCell(row, col) || colTypes[col] < VarType::Bool || colTypes[col] > VarType::Int64) return false;
    const Var& cell = Cell(row, col);
    value = cell.GetByte() != 0 || cell.GetWord() != 0 || cell.GetInt64() != 0;
    return true;
}

bool GameRecord::GetInt(int row, int col, int& value) const {
    return GetAs(VarType::Int, &Var::GetInt, row, col, value);
}

bool GameRecord::GetFloat(int row, int col, float& value) const {
    return GetAs(VarType::Float, &Var::GetFloat, row, col, value);
}

bool GameRecord::GetDouble(int row, int col, double& value) const {
    return GetAs(VarType::Double, &Var::GetDouble, row, col, value);
}

// The column's type plays no part and nothing is logged. Unlike in the getters above, `value` is
// overwritten on failure too, with 0.
bool GameRecord::GetInt64(int row, int col, int64_t& value) const {
    const bool holdsOne = Cell(row, col).Type() == VarType::Int64;
    value = holdsOne ? Cell(row, col).GetInt64() : 0;
    return holdsOne;
}

}  // namespace kage
