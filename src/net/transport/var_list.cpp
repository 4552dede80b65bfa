/*
 * Keeps entries in a deque of which the first mCount are live. Adding goes through Next, which
 * takes up old entries before it grows the deque; copying goes through AddVar, which gives a byte
 * array a copy of its own. Pooled lists go out through GetVarList and back through Collect.
 */
#include "net/transport/var_list.h"

#include <algorithm>
#include <utility>

#include "resources/aollector.h"

namespace kage {

VarList& VarList::operator=(const VarList& other) {
    // In a self-assignment, Clear would empty the source.
    if (this != &other) {
        Clear();
        Append(other);
    }
    return *this;
}

Shared<VarList> VarList::GetVarList() {
    const Shared<VarList> list = Aollector::GetObject<VarList>();
    list->mIsInPool = false;
    // Its last holder may have written to it after giving it back.
    list->Clear();
    return list;
}

void VarList::Collect() {
    Clear();
    // A list given back twice enters the pool once; otherwise two callers could be handed the same
    // one.
    if (!std::exchange(mIsInPool, true)) Aollector::CollectObject<VarList>(weak_from_this().lock());
}

Shared<VarList> VarList::Clone() const {
    const Shared<VarList> copy = GetVarList();
    copy->Append(*this);
    return copy;
}

std::optional<std::string> VarList::GetString(int index) const {
    if (HasIndex(index) && !At(index).HasText()) return std::nullopt;
    return Text(index);
}

void VarList::AddUserData(ByteView value, int start, int size) {
    // Added in 64 bits, so 2000000000 + 2000000000 fails the check instead of overflowing.
    const int64_t end = int64_t{start} + size;
    if (start < 0 || size < 0 || end > std::ssize(value)) ThrowBadIndex(end, std::ssize(value));
    AddUserData(value.subspan(start, size));
}

void VarList::AddVar(const Var& value) {
    if (const Shared<Bytes> array = value.Array()) {
        AddUserData(*array);
    } else {
        Next() = value;
    }
}

bool VarList::Copy(const VarList& source, int start, int count) {
    if (!source.HasIndex(start)) return false;
    // With 5 entries, start 3 and count 10 give end 5. It is fixed before the loop, so appending a
    // list to itself ends.
    const int end = start + std::min(count, source.mCount - start);
    for (int index = start; index < end; ++index) AddVar(source.mEntries[index]);
    return true;
}

bool VarList::Append(const VarList& source) {
    Copy(source);
    return true;
}

Var& VarList::Existing(int index) {
    if (!HasIndex(index)) ThrowBadIndex(index, mCount);
    return mEntries[index];
}

Var& VarList::Next() {
    if (mCount == std::ssize(mEntries)) mEntries.emplace_back();
    // The entry may still hold an old value, so the caller has to set it.
    return mEntries[mCount++];
}

}  // namespace kage
