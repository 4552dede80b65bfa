// Readers that mirror a record table as a list of items, so that a feature works with objects in place of cells.
#pragma once

#include <string>
#include <string_view>

#include "base/any.h"
#include "base/delegate.h"
#include "base/dispatch.h"
#include "net/model/listeners.h"

namespace kage {

class GameSceneObj;

// The one reader of a record name, once it is given to RecordSystem::RegistRecordDataCallBack.
class ARecord : public Tracked {
public:
    PROPERTY const std::string& RecordName() const { return m_recordName; }

    // Forgets the data; releases the reader and unregisters it.
    virtual void Clear() = 0;
    virtual void Destory() = 0;

    virtual void on_record_add_row(const std::string& /*strRecordName*/, int /*nRow*/, int /*nRows*/) {}
    virtual void on_record_remove_row(const std::string& /*strRecordName*/, int /*nRow*/) {}
    virtual void on_record_remove_row_before(const std::string& /*strRecordName*/, int /*nRow*/) {}
    virtual void on_record_single_grid(const std::string& /*strRecordName*/, int /*nRow*/, int /*nCol*/) {}
    virtual void on_record_clear(const std::string& /*strRecordName*/) {}

    // Whether it wants to hear of that owner's table. `owner` is a scene object's id text, or empty for other owners.
    NO_SCRIPT virtual bool Follows(std::string_view /*owner*/) const { return true; }

protected:
    explicit ARecord(std::string recordName) : m_recordName(std::move(recordName)) {}

    std::string m_recordName;
};

enum class RecordMode { INIT, ADD, REMOVE, UPDATE, CLEAR };

// What Record<T> does that needs no T.
class NO_SCRIPT PlayerRecordReader : public ARecord {
public:
    // Rebuilds the items from the table, and returns their number.
    int QueryData();

    void Destory() override;
    void on_record_add_row(const std::string& strRecordName, int nRow, int nRows) override;
    void on_record_remove_row(const std::string& strRecordName, int nRow) override;
    void on_record_single_grid(const std::string& strRecordName, int nRow, int nCol) override;
    bool Follows(std::string_view owner) const override;

protected:
    PlayerRecordReader(std::string recordName, bool followsPlayer);

private:
    virtual int ItemCount() const = 0;
    virtual void AddItem(int row, const GameSceneObj& player) = 0;
    virtual void RemoveItem(int row) = 0;
    virtual void UpdateItem(int row, const GameSceneObj& player) = 0;

    Shared<GameSceneObj> Player() const;
    bool CheckRow(std::string_view operation, int row, int serverRows, int rowLimit) const;

    bool role;
};

// Follows a table of the local player. Derive from it with a ReadItemData, and call QueryData once.
template <class T>
class Record : public PlayerRecordReader {
public:
    using DelegateFunction = Delegate<void(RecordMode, Record&, Shared<T> item, int row)>;

    Record(std::string recordName, bool followsPlayer) : PlayerRecordReader(std::move(recordName), followsPlayer) {}

    List<Shared<T>>& Data() { return m_data; }
    void RegistCallback(DelegateFunction callback) {
        if (!m_callbacks.Contains(callback)) m_callbacks.Add(std::move(callback));
    }
    void UnRegistCallback(const DelegateFunction& callback) { m_callbacks.Remove(callback); }
    // A callback may drop the binding, whose list then ends the walk; so the log names the record by a copy.
    void SendCallFunc(RecordMode mode, Record& record, Shared<T> item, int row) {
        if (m_callbacks.IsEmpty()) return;
        const std::string name = RecordName();
        m_callbacks.Dispatch("record", name,
                             [&](const DelegateFunction& callback) { callback(mode, record, item, row); });
    }

    void Clear() override { m_data.Clear(); }
    void Destory() override {
        m_callbacks.Clear();
        PlayerRecordReader::Destory();
    }
    void on_record_clear(const std::string&) override {
        Clear();
        SendCallFunc(RecordMode::CLEAR, *this, nullptr, -1);
    }

    virtual void ReadItemData(int /*row*/, T& /*item*/, const GameSceneObj& /*owner*/) {}

private:
    int ItemCount() const override { return m_data.Count(); }
    void AddItem(int row, const GameSceneObj& player) override {
        const Shared<T> item = MakeShared<T>();
        ReadItemData(row, *item, player);
        m_data.Insert(std::min(row, m_data.Count()), item);
        SendCallFunc(RecordMode::ADD, *this, item, row);
    }
    void RemoveItem(int row) override { SendCallFunc(RecordMode::REMOVE, *this, m_data.RemoveAt(row), row); }
    void UpdateItem(int row, const GameSceneObj& player) override {
        const Shared<T> item = m_data[row];
        ReadItemData(row, *item, player);
        SendCallFunc(RecordMode::UPDATE, *this, item, row);
    }

    List<Shared<T>> m_data;
    DispatchList<DelegateFunction> m_callbacks;
};

// The untyped kind: a listener to a table of the local player's unit, with one callback for every change. A subclass
// overrides GetDataItem and ReadItemData.
class RecordBase : public Tracked, public IRecord {
public:
    using DelegateFunction = Delegate<void(Ref<RecordBase>)>;

    RecordBase(std::string name, DelegateFunction callFunction);
    RecordBase(const RecordBase&) = delete;

    PROPERTY const std::string& RecordName() const { return m_recordName; }
    // Nothing after Destroy.
    PROPERTY Shared<List<Any>> Data() const { return m_data; }
    void Clear();
    // Rebuilds the items from the table, and returns their number.
    int QueryData();
    virtual void Destroy();

    void on_record_table(int nRecordCount) override;
    void on_record_add_row(const std::string& strRecordName, int nRow, int nRows) override;
    void on_record_remove_row(const std::string& strRecordName, int nRow) override;
    void on_record_remove_row_before(const std::string& strRecordName, int nRow) override;
    void on_record_single_grid(const std::string& strRecordName, int nRow, int nCol) override;
    void on_record_clear(const std::string& strRecordName) override;

    virtual Any GetDataItem() { return {}; }
    virtual void ReadItemData(int /*row*/, const Any& /*item*/, Shared<GameSceneObj> /*record*/) {}

private:
    // Nothing without a player unit, and after Destroy.
    Shared<GameSceneObj> Player() const;

    std::string m_recordName;
    Shared<List<Any>> m_data = MakeShared<List<Any>>();
    DelegateFunction m_callFunction;
};

}  // namespace kage
