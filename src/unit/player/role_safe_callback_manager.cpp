/*
 * Routes property bindings to BindPropManager and record listeners to RecordSystem, under one
 * remembered player id. A binding enters the main table at once and, while that id is null, a
 * waiting table too; a listener enters one or the other. OnFrame hands over what waited, SafeReset
 * re-attaches what the main tables hold, and Clear empties them all. Passes that attach or detach
 * walk a flattened copy, because a first call runs foreign code that may change the tables.
 */
#include "unit/player/role_safe_callback_manager.h"

#include <optional>

#include "net/model/record_system.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

template <class Info, class Matches>
int IndexIn(const Map<std::string, List<Info>>& table, std::string_view name, Matches matches) {
    const List<Info>* list = table.Find(name);
    return list ? list->FindIndex(matches) : -1;
}

// Removes the first match and hands it back. An unknown name and a list without a match both end
// as index -1, so the list is not dereferenced when it is null.
template <class Info, class Matches>
std::optional<Info> TakeFrom(Map<std::string, List<Info>>& table, std::string_view name, Matches matches) {
    List<Info>* list = table.Find(name);
    const int index = list ? list->FindIndex(matches) : -1;
    if (index < 0) return std::nullopt;
    return list->RemoveAt(index);
}

// The predicate holds the callback by reference, so it must be used up while the caller's callback
// still lives, as the searches here do.
auto SameCallback(const BindCallBackDelelage& callback) {
    return [&callback](const BindPropInfo& info) { return info.callback == callback; };
}

auto SameListener(const Listener<IRecord>& record) {
    return [&record](const RegisterRecordInfo& info) { return info.record == record; };
}

template <class Info>
List<Info> Flattened(const Map<std::string, List<Info>>& table) {
    List<Info> all;
    for (const auto& [name, list] : table) all.AddRange(list);
    return all;
}

}  // namespace

ObjID RoleSafeCallbackManager::CurrentPlayerIdent() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units || !units->mRoleObject) return ObjID::zero;
    return units->mRoleObject->Ident;
}

// Once taken, the id stays even if the player's unit goes or changes, until SafeReset replaces it
// or Clear nulls it. Detaching depends on this, since entries must be removed under the id they
// were attached to.
ObjID RoleSafeCallbackManager::OldObject() {
    if (mOldObjectIndent.IsNull()) mOldObjectIndent = CurrentPlayerIdent();
    return mOldObjectIndent;
}

void RoleSafeCallbackManager::BandProp(std::string_view prop, BindCallBackDelelage callback, bool FirstCall) {
    // This check also covers waiting bindings, as they are in the main table too: binding the same
    // callback twice before the player is known leaves one entry in each table.
    if (ContainsProp(prop, callback)) return;
    const BindPropInfo info{std::string(prop), std::move(callback), FirstCall};
    mBindPropDic[prop].Add(info);
    const ObjID player = OldObject();
    if (player.IsNull()) {
        isDelayed = true;
        mDelayBindPropDic[prop].Add(info);
        return;
    }
    // Comes after the binding is kept, so a first call that unbinds its own callback finds it in
    // both tables and removes it for good.
    BindPropManager::BindProp(player, info.prop, info.callback, info.firstCall, nullptr);
}

void RoleSafeCallbackManager::UnBandProp(std::string_view prop, const BindCallBackDelelage& callback) {
    if (!RemoveBindProp(prop, callback)) return;
    // One forgotten while it waits is never attached.
    TakeFrom(mDelayBindPropDic, prop, SameCallback(callback));
    const ObjID player = OldObject();
    if (!player.IsNull()) BindPropManager::UnBindProp(player, prop, callback, false);
}

bool RoleSafeCallbackManager::ContainsProp(std::string_view prop, const BindCallBackDelelage& callback) const {
    return IndexIn(mBindPropDic, prop, SameCallback(callback)) >= 0;
}

std::optional<BindPropInfo> RoleSafeCallbackManager::RemoveBindProp(std::string_view prop,
                                                                    const BindCallBackDelelage& callback) {
    return TakeFrom(mBindPropDic, prop, SameCallback(callback));
}

bool RoleSafeCallbackManager::IsKept(const BindPropInfo& info) const { return ContainsProp(info.prop, info.callback); }

void RoleSafeCallbackManager::RegisterRecord(std::string_view strRecordName, Listener<IRecord> record) {
    if (ContainsRecord(strRecordName, record)) return;
    RegisterRecordInfo info{std::string(strRecordName), std::move(record)};
    if (OldObject().IsNull()) {
        // ContainsRecord looks at attached listeners alone, so a repeat among the waiting ones has
        // to be caught here. The search uses info.record because the parameter was moved from.
        if (IndexIn(mDelayRecordDic, strRecordName, SameListener(info.record)) >= 0) return;
        isDelayedRecord = true;
        mDelayRecordDic[strRecordName].Add(std::move(info));
        return;
    }
    // The OldObject call above has filled mOldObjectIndent by now, which is why the next line can
    // read the field directly.
    mRegisterRecordDic[strRecordName].Add(info);
    RecordSystem::RegistRecordCallback(info.strRecordName, info.record, mOldObjectIndent.ToString());
}

void RoleSafeCallbackManager::UnRegisterRecord(std::string_view strRecordName, const Listener<IRecord>& record) {
    // A waiting listener is in this table alone, so for it the removal below finds nothing and
    // RecordSystem is not called.
    TakeFrom(mDelayRecordDic, strRecordName, SameListener(record));
    if (!RemoveRegisterRecord(strRecordName, record)) return;
    RecordSystem::UnRegistRecordCallback(strRecordName, record, mOldObjectIndent.ToString());
}

bool RoleSafeCallbackManager::ContainsRecord(std::string_view strRecordName, const Listener<IRecord>& record) const {
    return IndexIn(mRegisterRecordDic, strRecordName, SameListener(record)) >= 0;
}

std::optional<RegisterRecordInfo> RoleSafeCallbackManager::RemoveRegisterRecord(std::string_view strRecordName,
                                                                                const Listener<IRecord>& record) {
    return TakeFrom(mRegisterRecordDic, strRecordName, SameListener(record));
}

void RoleSafeCallbackManager::OnFrame() {
    // Tests the field rather than OldObject, so this pass does not take an id itself; the wait
    // lasts until another call, such as BandProp or SafeReset, has taken one.
    if (isDelayed && !mOldObjectIndent.IsNull()) {
        isDelayed = false;
        const List<BindPropInfo> waiting = Flattened(mDelayBindPropDic);
        // Emptied before any callback runs: what a first call binds meanwhile goes straight to the
        // known id and is not wiped with the old entries.
        mDelayBindPropDic.Clear();
        for (const BindPropInfo& info : waiting) {
            // With A and B waiting, A's first call may unbind B. B is still in the copied list,
            // and this test keeps it from being attached after its removal.
            if (!IsKept(info)) continue;
            BindPropManager::BindProp(mOldObjectIndent, info.prop, info.callback, info.firstCall, nullptr);
        }
    }
    if (isDelayedRecord && !mOldObjectIndent.IsNull()) {
        isDelayedRecord = false;
        const List<RegisterRecordInfo> waiting = Flattened(mDelayRecordDic);
        mDelayRecordDic.Clear();
        // The id is known here, so RegisterRecord takes its direct path and does not put the
        // listener back among the waiting.
        for (const RegisterRecordInfo& info : waiting) RegisterRecord(info.strRecordName, info.record);
    }
}

void RoleSafeCallbackManager::SafeReset() {
    // With no id yet, nothing has been attached that would need moving. Taking the id is enough,
    // and the next OnFrame attaches what waits.
    if (mOldObjectIndent.IsNull()) {
        if (!UnitObjectManager::Instance()) return;
        mOldObjectIndent = CurrentPlayerIdent();
        return;
    }
    const ObjID old = mOldObjectIndent;
    for (const BindPropInfo& info : Flattened(mBindPropDic)) {
        // Read again for each binding, since the first call of the one before may have changed the
        // player. Once there is none, the remaining bindings stay attached to the old id.
        const ObjID player = CurrentPlayerIdent();
        if (player.IsNull()) break;
        if (!IsKept(info)) continue;
        // Detaching must come first. If the player kept the same id, binding first would find an
        // equal callback and add nothing, and the unbind would then drop the only entry.
        BindPropManager::UnBindProp(old, info.prop, info.callback, false);
        BindPropManager::BindProp(player, info.prop, info.callback, info.firstCall, nullptr);
    }
    const std::string oldText = old.ToString();
    for (const RegisterRecordInfo& info : Flattened(mRegisterRecordDic)) {
        RecordSystem::UnRegistRecordCallback(info.strRecordName, info.record, oldText);
        RecordSystem::RegistRecordCallback(info.strRecordName, info.record, RecordSystem::SELF_FLAG);
    }
    // Without a current player the old id is kept, so a later reset still knows where the bindings
    // are attached.
    if (const ObjID player = CurrentPlayerIdent(); !player.IsNull()) mOldObjectIndent = player;
}

void RoleSafeCallbackManager::Clear() {
    for (const BindPropInfo& info : Flattened(mBindPropDic)) {
        BindPropManager::UnBindProp(OldObject(), info.prop, info.callback, false);
    }
    const std::string oldText = mOldObjectIndent.ToString();
    for (const RegisterRecordInfo& info : Flattened(mRegisterRecordDic)) {
        RecordSystem::UnRegistRecordCallback(info.strRecordName, info.record, oldText);
    }
    mBindPropDic.Clear();
    mRegisterRecordDic.Clear();
    // What waits is forgotten with the rest, so that the next player does not get it.
    mDelayBindPropDic.Clear();
    mDelayRecordDic.Clear();
    isDelayed = false;
    isDelayedRecord = false;
    mOldObjectIndent = ObjID::zero;
}

}  // namespace kage
