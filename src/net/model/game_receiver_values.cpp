// How GameReceiver reads property lists, rows and cells by its schema.
#include "common/log_manager.h"
#include "net/model/game_receiver.h"
#include "net/model/game_record.h"
#include "net/model/internal/record_owner.h"
#include "net/model/internal/wire_values.h"

namespace kage {
namespace {

// The order must follow RecordOwner::Kind, since the kind is the index: scene object, view item,
// scene, view.
constexpr std::string_view kSingleGridNames[RecordOwner::kKinds] = {
    "on_record_single_grid", "on_viewobj_record_single_grid", "on_scene_record_single_grid",
    "on_view_record_single_grid"};

// Logs the parts as one warning and gives false, so that a caller can reject in a single return.
// Reads that are cut short return a plain false instead.
template <class... Parts>
bool Refuse(const Parts&... warning) {
    LogManager::LogWarning(warning...);
    return false;
}

// Fills one row from its first column on, with no column numbers on the wire: the order and the
// types come from the definition alone. A failure leaves the cells before it in place. If the
// second of 3 columns is cut short, the row keeps 1 cell, and GameRecord::GetValue refuses it
// because 1 is not 3.
bool ReadRow(GameRecord& record, const RecData& definition, StreamByteReader& reader, int row) {
    Var cell;
    for (int col = 0; col < definition.nCols; ++col) {
        const int wireType = definition.ColTypes.Get(col);
        // This must come before the read, because a value of unknown type has no known length.
        if (CellTypeOf(wireType) == VarType::Unknown) return Refuse("type error=", record.GetName(), "_", wireType);
        if (!ReadValue(reader, CellTypeOf(wireType), cell)) return false;
        if (!record.SetValue(row, col, cell)) return Refuse("set value failed record name :", record.GetName());
    }
    return true;
}

}  // namespace

// Each entry is a 16-bit index and then a value whose type stands in mPropertyTable. An index
// without a definition ends the whole list, because the length of its value is unknown and the
// next entry could not be found. Nothing is rolled back: properties before the failure stay set
// and announced.
template <class Announce>
bool GameReceiver::ReadProperties(GameObj& object, StreamByteReader& reader, int count, Announce announce) const {
    Var value;
    for (int i = 0; i < count; ++i) {
        int index = 0;
        if (!reader.ReadInt16(index) || index >= mPropertyTable.Count()) return false;
        const PropData* property = mPropertyTable.Find(index);
        if (!property || !ReadPropertyValue(reader, property->nType, value)) return false;
        // The update comes first, so that a callback run by the announcement meets the new value.
        object.UpdateProperty(property->strName, value);
        announce(property->strName);
    }
    return true;
}

// A null object fails before a byte is read. Without `change` the values are stored and no event
// is raised.
bool GameReceiver::RecvProperty(Shared<GameObj> obj, StreamByteReader& loadAr, int count, bool change) const {
    return obj && ReadProperties(*obj, loadAr, count, [&](std::string_view name) {
               if (change) Raise(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, obj->GetObjId(), name);
           });
}

bool GameReceiver::RecvViewProperty(std::string_view strViewIdent, Shared<GameObj> obj, StreamByteReader& loadAr,
                                    int count, bool change) const {
    // The event names the object by its view and its own ident, where RecvProperty gives the
    // object id.
    return obj && ReadProperties(*obj, loadAr, count, [&](std::string_view name) {
               if (change) Raise(SocketEvent::E_ON_VIEW_OBJECT_PROPERTY_CHANGE, strViewIdent, obj->Ident(), name);
           });
}

// Makes an empty table with the columns of the definition and hands it to the owner. It reads
// nothing from a message; the rows come later through RecvRecordRow.
bool GameReceiver::AddRecord(Shared<GameObj> owner, int index) const {
    const Shared<RecData> definition = GetRecDataByIndex(index);
    if (index < 0 || index > mRecordTable.Count()) return Refuse("index error");
    if (!owner) return Refuse("obj is null");
    if (!definition) return Refuse("not include index:", index);

    // The column count has to be set before the types, because SetColType ignores a column that is
    // not there.
    const Shared<GameRecord> record = MakeShared<GameRecord>(definition->nCols);
    record->SetName(definition->strName);
    for (int col = 0; col < definition->nCols; ++col) {
        record->SetColType(col, CellTypeOf(definition->ColTypes.Get(col)));
        // This only warns, and the table is still added. Reading a value for such a column is
        // refused later, in ReadRow or RecvRecordGrid.
        if (record->GetColType(col) == VarType::Unknown) LogManager::LogWarning("unkown type");
    }
    return owner->AddRecord2Set(definition->strName, record);
}

// Inserts rows one after another from `row` on, pushing down those already there. With row 2 and
// count 3 in a table of 5 rows, the new ones become 2, 3 and 4, and the old row 2 becomes 5. A
// count of 0 changes nothing and succeeds once the checks pass.
bool GameReceiver::RecvRecordRow(Shared<GameRecord> record, int index, StreamByteReader& reader, int row,
                                 int count) const {
    const Shared<RecData> definition = GetRecDataByIndex(index);
    if (!record) return Refuse("rec or ar is null");
    if (row < 0 || count < 0) return Refuse("row or count < 0");
    if (!definition) return Refuse("record table doesn't contain index:", index);
    // Rows without columns take no bytes, so a few short messages could fill the memory with them.
    if (count > 0 && definition->nCols <= 0) return Refuse("InsertRow failed row =", row);

    // A row cut short keeps what was read: the server counts it, and the rows after it keep the server's numbers.
    for (int i = 0; i < count; ++i, ++row) {
        // A row past the end is not inserted, so its first cell is refused.
        record->InsertRow(row);
        if (!ReadRow(*record, *definition, reader, row)) return false;
    }
    return true;
}

// Changes single cells, each sent as a 16-bit row, an 8-bit column and a value of the column's
// type. It inserts no rows, so a cell must lie in a row that exists. The first bad entry ends the
// reading, while the cells before it stay changed and their events stay raised.
bool GameReceiver::RecvRecordGrid(Shared<GameRecord> record, int kind, uint32_t ident, uint32_t serial, int index,
                                  StreamByteReader& reader, int count) const {
    // An empty change succeeds even when the record or its definition is missing.
    if (count < 1) return true;
    const Shared<RecData> definition = GetRecDataByIndex(index);
    if (!record) return Refuse("rec or ar is null");
    if (!definition) return Refuse("record table doesn't contain index:", index);

    const RecordOwner owner{kind, {ident, serial}};
    Var cell;
    for (int i = 0; i < count; ++i) {
        int row = 0;
        int col = 0;
        if (!reader.ReadInt16(row) || !reader.ReadInt8(col)) return false;
        if (col >= definition->nCols) return Refuse("col error");
        const int type = CellTypeOf(definition->ColTypes.Get(col));
        if (type == VarType::Unknown) return Refuse("unknown type record name ", record->GetName());
        if (!ReadValue(reader, type, cell)) return false;
        if (!record->SetValue(row, col, cell)) return Refuse("set value error recname ", record->GetName());
        // IsValid has to be asked first, because Events and kSingleGridNames are both indexed by
        // the kind. With an invalid kind the cell is still stored, but no event is raised. A
        // failed callback only costs a warning and does not stop the loop.
        if (owner.IsValid() && !owner.Raise(*this, owner.Events().singleGrid, record->GetName(), row, col)) {
            LogManager::LogWarning("does not RegistCallBack ", kSingleGridNames[kind]);
        }
    }
    return true;
}

}  // namespace kage
