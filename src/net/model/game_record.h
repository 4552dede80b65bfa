// A replicated table: rows of typed columns that the server keeps in step with its own copy.
#pragma once

#include <string>

#include "base/list.h"
#include "base/shared.h"
#include "net/transport/var_list.h"

namespace kage {

// Rows are lists from the VarList pool, and go back to it when they are deleted; do not keep one.
class GameRecord {
public:
    GameRecord() = default;
    explicit GameRecord(int columns) { SetColCount(columns); }
    GameRecord(const GameRecord&) = delete;
    GameRecord& operator=(const GameRecord&) = delete;

    const std::string& GetName() const { return recName; }
    void SetName(std::string name) { recName = std::move(name); }

    // Makes that many columns, all without a type. The rows stay.
    void SetColCount(int count);
    int GetColcount() const { return colTypes.Count(); }
    bool SetColType(int col, int type);
    // A VarType; Unknown for a column that is not there.
    int GetColType(int col) const { return colTypes.Get(col); }

    int GetRowCount() const { return rowSet->Count(); }
    Shared<List<Shared<VarList>>> GetRowSet() const { return rowSet; }
    // An empty row, to be filled from its first column on. In an empty table it becomes row 0, whatever was asked for.
    bool InsertRow(int row);
    bool DeleteRow(int row);
    void ClearRow();
    void ReleaseAll() {}

    bool SetValue(int row, int col, const Var& value);
    // Refuses a row that is not complete, and a null object id.
    bool GetValue(int row, int col, Var& value) const;
    // The first row from `startRow` on whose cell equals the key, or -1.
    int FindRow(int col, const Var& key, int startRow, bool ignoreCase) const;

    // These refuse a column of another type. GetBool reads any whole-number column, as true when it is not 0.
    bool GetBool(int row, int col, bool& value) const;
    bool GetInt(int row, int col, int& value) const;
    bool GetFloat(int row, int col, float& value) const;
    bool GetDouble(int row, int col, double& value) const;
    // These go by what the cell holds, and give 0 or the empty text for anything else.
    bool GetInt64(int row, int col, int64_t& value) const;
    std::string GetString(int row, int col) const { return Cell(row, col).Text(); }

private:
    bool HasCell(int row, int col) const { return rowSet->HasIndex(row) && colTypes.HasIndex(col); }
    const Var& Cell(int row, int col) const { return HasCell(row, col) ? (*rowSet)[row]->At(col) : Var::zero; }
    bool CheckCell(int row, int col) const;
    template <class T>
    bool GetAs(int type, T (Var::*read)() const, int row, int col, T& value) const;

    std::string recName;
    List<int> colTypes;
    Shared<List<Shared<VarList>>> rowSet = MakeShared<List<Shared<VarList>>>();
};

}  // namespace kage
