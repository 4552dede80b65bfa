// The client's copy of one server object: named, typed properties and named record tables.
#pragma once

#include <string>
#include <string_view>

#include "base/map.h"
#include "base/shared.h"
#include "net/model/game_property.h"
#include "net/transport/var_list.h"

namespace kage {

class GameRecord;

// Nothing here throws or raises an event. What is missing reads as 0, the empty text or the null id; a value of another
// type is logged, and then read as Var reads it.
class GameObj {
public:
    GameObj() = default;
    GameObj(const GameObj&) = delete;
    GameObj& operator=(const GameObj&) = delete;
    virtual ~GameObj() = default;

    // The text of the object id, or the number of a view or of a view's item.
    PROPERTY const std::string& Ident() const { return mIdent; }
    const std::string& GetIdent() const { return mIdent; }
    // The empty text changes nothing, and the hash stays as it is.
    void SetIdent(std::string_view ident);
    uint32_t GetHash() const { return mHash; }
    void SetHash(uint32_t hash) { mHash = hash; }
    ObjID GetObjId() const { return objId; }
    void SetObjId(ObjID id) { objId = id; }

    bool UpdateProperty(std::string_view name, const Var& value);
    // Silent, whereas FindProp warns of a property that is not there.
    int GetPropType(std::string_view name) const { return Property(name).Type(); }
    bool FindProp(std::string_view name) const;
    void GetPropList(const VarList& args, Shared<VarList> result) const;

    Var QueryProp(std::string_view name) const;
    bool QueryPropBool(std::string_view name) const;
    // The server's 8- and 16-bit properties are stored as Int, which these two narrow.
    uint8_t QueryPropByte(std::string_view name) const;
    int16_t QueryPropWord(std::string_view name) const;
    int QueryPropInt(std::string_view name) const;
    int64_t QueryPropInt64(std::string_view name) const;
    float QueryPropFloat(std::string_view name) const;
    double QueryPropDouble(std::string_view name) const;
    std::string QueryPropString(std::string_view name) const;
    ObjID QueryPropObject(std::string_view name) const;

    bool AddRecord2Set(std::string_view name, Shared<GameRecord> record);
    Shared<GameRecord> GetGameRecordByName(std::string_view name) const { return mRecordSet.Get(name); }
    bool FindRecord(std::string_view name) const { return mRecordSet.Contains(name); }
    void GetRecordList(const VarList& args, Shared<VarList> result) const;
    int GetRecordRows(std::string_view name) const;
    int GetRecordCols(std::string_view name) const;
    int GetRecordColType(std::string_view name, int col) const;
    // The row, or -1. The second compares texts without regard to case.
    int FindRecordRow(std::string_view name, int col, const Var& key, int startRow = 0) const;
    int FindRecordRowCI(std::string_view name, int col, const Var& key, int startRow = 0) const;

    Var QueryRecord(std::string_view name, int row, int col) const;
    bool QueryRecordBool(std::string_view name, int row, int col) const;
    uint8_t QueryRecordByte(std::string_view name, int row, int col) const;
    int16_t QueryRecordWord(std::string_view name, int row, int col) const;
    int QueryRecordInt(std::string_view name, int row, int col) const;
    int64_t QueryRecordInt64(std::string_view name, int row, int col) const;
    float QueryRecordFloat(std::string_view name, int row, int col) const;
    double QueryRecordDouble(std::string_view name, int row, int col) const;
    std::string QueryRecordString(std::string_view name, int row, int col) const;
    ObjID QueryRecordObject(std::string_view name, int row, int col) const;

    // The indexers: as QueryProp and QueryRecord, but whatever is missing is an error in the log.
    Var At(std::string_view name) const;
    Var At(std::string_view name, int row, int col) const;

    // Releases the rows of every table. The properties stay readable for whoever still holds the object.
    void onRemoveObject();

private:
    struct CellQuery;

    const Var& Property(std::string_view name) const;
    const Var& Expect(int type, std::string_view query, std::string_view typeName, std::string_view name) const;
    Var Expect(const CellQuery& query, std::string_view name, int row, int col) const;

    std::string mIdent;
    ObjID objId;
    uint32_t mHash = 0;
    Map<std::string, Shared<GameRecord>> mRecordSet;
    Map<std::string, GameProperty> mPropSet;
};

using IGameObj = GameObj;

}  // namespace kage
