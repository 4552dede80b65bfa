// An ordered list of typed values: the arguments of messages, network events and many script calls.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/delegate.h"
#include "net/transport/var.h"

namespace kage {

// Clearing keeps the entries' memory, so filling a reused list allocates nothing.
class VarList : public std::enable_shared_from_this<VarList> {
public:
    VarList() = default;
    // Copies the entries, byte arrays included.
    VarList(const VarList& other) : enable_shared_from_this() { Append(other); }
    VarList& operator=(const VarList& other);

    // A list of the given values, each typed by its C++ type: VarList::Of(301, "name", 1.5f).
    template <class... Values>
    static VarList Of(const Values&... values) {
        VarList list;
        list.Add(values...);
        return list;
    }

    // An empty list from the pool, to be given back with Collect. Any thread may call these two.
    static Shared<VarList> GetVarList();
    void Collect();
    // A copy in a list from the pool.
    Shared<VarList> Clone() const;

    int GetCount() const { return mCount; }
    void Clear() { mCount = 0; }

    // A bad index gives the getter's default.
    int GetType(int index) const { return At(index).Type(); }
    bool GetBool(int index) const { return At(index).GetBool(); }
    uint8_t GetByte(int index) const { return At(index).GetByte(); }
    int16_t GetWord(int index) const { return At(index).GetWord(); }
    int GetInt(int index) const { return At(index).GetInt(); }
    int64_t GetInt64(int index) const { return At(index).GetInt64(); }
    float GetFloat(int index) const { return At(index).GetFloat(); }
    double GetDouble(int index) const { return At(index).GetDouble(); }
    ObjID GetObject(int index) const { return At(index).GetObject(); }
    // Empty for a bad index; no text for an entry that holds none.
    std::optional<std::string> GetString(int index) const;
    // The entry's own array.
    Shared<Bytes> GetUserData(int index) const { return At(index).Array(); }
    // For code to which no text and the empty text are the same.
    NO_SCRIPT const std::string& Text(int index) const { return At(index).Text(); }
    NO_SCRIPT const Var& At(int index) const { return HasIndex(index) ? mEntries[index] : Var::zero; }

    // A bad index throws OutOfRange.
    void SetBool(int index, bool value) { Existing(index).SetBool(value); }
    void SetByte(int index, uint8_t value) { Existing(index).SetByte(value); }
    void SetWord(int index, int16_t value) { Existing(index).SetWord(value); }
    void SetInt(int index, int value) { Existing(index).SetInt(value); }
    void SetInt64(int index, int64_t value) { Existing(index).SetInt64(value); }
    void SetFloat(int index, float value) { Existing(index).SetFloat(value); }
    void SetDouble(int index, double value) { Existing(index).SetDouble(value); }
    void SetObject(int index, ObjID value) { Existing(index).SetObject(value); }
    void SetString(int index, std::optional<std::string_view> value) { Existing(index).SetString(value); }
    void SetUserData(int index, std::optional<ByteView> value) { Existing(index).SetUserData(value); }

    NO_SCRIPT void SetVar(int index, const Var& value) { Existing(index) = value; }

    void AddBool(bool value) { Next().SetBool(value); }
    void AddByte(uint8_t value) { Next().SetByte(value); }
    void AddWord(int16_t value) { Next().SetWord(value); }
    void AddInt(int value) { Next().SetInt(value); }
    void AddInt64(int64_t value) { Next().SetInt64(value); }
    void AddFloat(float value) { Next().SetFloat(value); }
    void AddDouble(double value) { Next().SetDouble(value); }
    void AddObject(ObjID value) { Next().SetObject(value); }
    void AddString(std::optional<std::string_view> value) { Next().SetString(value); }
    void AddUserData(std::optional<ByteView> value) { Next().SetUserData(value); }
    // A slice outside `value` throws OutOfRange.
    void AddUserData(ByteView value, int start, int size);
    NO_SCRIPT void AddVar(const Var& value);
    template <class... Values>
    void Add(const Values&... values) {
        (AddOne(values), ...);
    }

    // These append, and never clear. Copy is false if `start` is no index of `source`, so also for an empty one.
    bool Copy(const VarList& source) { return Copy(source, 0, source.GetCount()); }
    bool Copy(const VarList& source, int start, int count);
    bool Append(const VarList& source);

private:
    bool HasIndex(int index) const { return index >= 0 && index < mCount; }
    Var& Existing(int index);
    Var& Next();

    void AddOne(bool value) { AddBool(value); }
    void AddOne(int value) { AddInt(value); }
    void AddOne(int64_t value) { AddInt64(value); }
    void AddOne(float value) { AddFloat(value); }
    void AddOne(double value) { AddDouble(value); }
    void AddOne(ObjID value) { AddObject(value); }
    void AddOne(std::string_view value) { AddString(value); }
    void AddOne(const char* value) { AddString(value); }
    void AddOne(const VarList& values) { Append(values); }
    template <class Enumeration>
    requires std::is_enum_v<Enumeration>
    void AddOne(Enumeration value) { AddInt(static_cast<int>(value)); }

    // Entries never move, so one may be added from another of the same list.
    std::deque<Var> mEntries;
    int mCount = 0;
    bool mIsInPool = false;
};

// A list from the pool for the length of a scope.
class NO_SCRIPT PooledVarList {
public:
    PooledVarList() = default;
    ~PooledVarList() { mList->Collect(); }
    PooledVarList(const PooledVarList&) = delete;
    PooledVarList& operator=(const PooledVarList&) = delete;

    VarList& operator*() const { return *mList; }
    VarList* operator->() const { return mList.Get(); }

private:
    Shared<VarList> mList = VarList::GetVarList();
};

// Hears a network event. The list belongs to the raiser; copy what must outlive the call.
using CallBack = Delegate<void(const VarList&)>;

}  // namespace kage
