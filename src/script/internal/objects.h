// How a C++ object appears in Lua: a userdata that knows whether its object is still there.
#pragma once

#include "script/internal/calls.h"
#include "script/internal/state.h"

namespace kage::lua {

// A field or property, and the class that declares it.
struct FieldBinding {
    const reflect::Field* field;
    const Class* owner;
};

// What the objects of one type share.
struct Binding {
    const std::type_info* id;
    // Null for a class, whose members come from its lineage.
    const Type* compound = nullptr;
    std::string name;
    bool isTracked = false;
    int metatable = LUA_NOREF;
    // A table from each name used so far to its function, its nested class or its FieldBinding.
    int members = LUA_NOREF;
    std::map<std::string, Overloads, std::less<>> methods;
    std::map<std::string, FieldBinding, std::less<>> fields;
};

// What keeps an object's memory good. With neither an owner nor a guard, it is static.
struct Keeper {
    std::shared_ptr<void> owner;
    // The object itself, or the one that it is a part of.
    Tracked* guard = nullptr;
    TrackedId guardId;
    bool readOnly = false;
};

struct Handle {
    static constexpr uint64_t kSignature = 0x6b616765'6c756121;

    uint64_t signature = kSignature;
    Binding* binding;
    // Of the whole object; null once the userdata has been collected.
    void* address;
    Keeper keeper;

    bool IsIntact() const { return address && (!keeper.guard || keeper.guardId.Resolve() == keeper.guard); }
    reflect::Whole Object() const { return {address, binding->id}; }
    // The object as that class or container, or null.
    void* As(const Type& type) const;
};

inline Handle* ToHandle(lua_State* L, int index) {
    auto* handle = static_cast<Handle*>(lua_touserdata(L, index));
    return handle && lua_rawlen(L, index) == sizeof(Handle) && handle->signature == Handle::kSignature ? handle
                                                                                                       : nullptr;
}

// Whether the object is there. If another has taken over its identity, the handle moves on to that one.
bool Refresh(lua_State* L, int index, Handle& handle);
[[noreturn]] void ThrowGone(const Handle& handle);

// Whether the value is one of ours whose object is gone, as isnull tells it.
inline bool IsGone(lua_State* L, int index) {
    Handle* handle = ToHandle(L, index);
    return handle && !Refresh(L, index, *handle);
}

// Null if the value is not one of ours; throws if its object is gone.
inline Handle* ToLiveHandle(lua_State* L, int index) {
    Handle* handle = ToHandle(L, index);
    if (handle && !handle->IsIntact() && !Refresh(L, index, *handle)) ThrowGone(*handle);
    return handle;
}

Binding& BindingOf(lua_State* L, const std::type_info& id, const Type* compound = nullptr);

// A new userdata.
void PushHandle(lua_State* L, Binding& binding, void* address, Keeper keeper);
// These give one userdata for one object, so that it can be a key of a table.
void PushTracked(lua_State* L, Tracked& object, std::shared_ptr<void> owner = nullptr);
void PushShared(lua_State* L, Binding& binding, void* address, std::shared_ptr<void> owner);

// Pushes the class or the enumeration of that name; false if there is none.
bool PushNamedType(lua_State* L, std::string_view name);
// The class that the value stands for, or null.
const Class* ToClass(lua_State* L, int index);

// Fills the metatable on top of the stack for a list, a map, a delegate or an event.
void AddCompoundMethods(lua_State* L, const Type& type);

}  // namespace kage::lua
