/*
 * Shows C++ objects, classes and enumerations to Lua as userdata and tables whose metamethods work
 * through the reflection data. BindingOf makes one Binding per type and state on first use and
 * builds its metatable; Index and NewIndex then resolve names with LookUp, which caches what it
 * finds in the members table. PushTracked and PushShared first search a weak table for the
 * userdata that an object already has. Failures travel as C++ exceptions and become Lua errors at
 * the edge of the metamethod.
 */
#include "script/internal/objects.h"

#include <fmt/format.h>

#include "engine/core/component.h"
#include "script/internal/values.h"

namespace kage::lua {
namespace {

using reflect::Field;

// The metamethods of an object and of its class have the same two upvalues.
constexpr int kMembers = lua_upvalueindex(1);
Binding& OwnBinding(lua_State* L) { return Upvalue<Binding>(L, 2); }

// Expects the metatable on top of the stack and leaves it there. binding.members must be set by
// now, as its table is captured here; the closure also keeps the bare address of the Binding,
// which State owns.
void SetMetamethod(lua_State* L, const char* name, lua_CFunction function, Binding& binding) {
    PushSlot(L, binding.members);
    lua_pushlightuserdata(L, &binding);
    lua_pushcclosure(L, function, 2);
    lua_setfield(L, -2, name);
}

// The overloads of all its classes together; null if there are none.
Overloads* FindMethods(Binding& binding, std::string_view name) {
    // A std::map does not move its nodes, so the pointer stays good while other names are added. A
    // name without methods is not stored and is searched for again.
    if (const auto known = binding.methods.find(name); known != binding.methods.end()) return &known->second;
    Overloads found(fmt::format("{}.{}", binding.name, name));
    for (const Class* owner : reflect::Lineage(*binding.id)) {
        for (const Method& method : owner->methods) {
            if (method.name == name) found.Add(method, owner);
        }
    }
    return found.IsEmpty() ? nullptr : &binding.methods.emplace(name, std::move(found)).first->second;
}

template <class Members>
auto* FindNamed(const Members& members, std::string_view name) {
    const auto found = std::ranges::find_if(members, [&](const auto& member) { return member.name == name; });
    return found == members.end() ? nullptr : &*found;
}

// Leaves one value on the stack. For each class in lineage order it tries a replacement, a field,
// a method and a nested type, so the first class that knows the name hides the later ones.
void PushMember(lua_State* L, Binding& binding, std::string_view name) {
    for (const Class* owner : reflect::Lineage(*binding.id)) {
        const std::string qualified = fmt::format("{}.{}", owner->name, name);
        PushSlot(L, State::Of(L).replacements);
        lua_getfield(L, -1, qualified.c_str());
        lua_remove(L, -2);
        if (!lua_isnil(L, -1)) return;
        lua_pop(L, 1);

        if (const Field* field = FindNamed(owner->fields, name)) {
            // The light userdata is what marks a field for LookUp. If the name was resolved
            // before, emplace hands back the existing entry.
            return lua_pushlightuserdata(L, &binding.fields.emplace(name, FieldBinding{field, owner}).first->second);
        }
        if (FindNamed(owner->methods, name)) return FindMethods(binding, name)->Push(L);
        if (PushNamedType(L, qualified)) return;
    }
    throw LuaError("no such member");
}

// Pushes what the key at 2 names, and gives its field if it is one.
const FieldBinding* LookUp(lua_State* L, Binding& binding) {
    PushSlot(L, binding.members);
    lua_pushvalue(L, 2);
    if (lua_rawget(L, -2) == LUA_TNIL) {
        lua_pop(L, 1);
        // TextAt would turn a number at 2 into a string in place, and the store below would then
        // use another key than the script did.
        PushMember(L, binding, lua_type(L, 2) == LUA_TSTRING ? TextAt(L, 2) : "");
        // The stack becomes members, value, key, value, which puts the table at -4; the store
        // takes the upper two. A name that PushMember refuses has thrown by now, so failures are
        // not cached.
        lua_pushvalue(L, 2);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    return lua_islightuserdata(L, -1) ? static_cast<const FieldBinding*>(lua_touserdata(L, -1)) : nullptr;
}

// `handle` is null when the field is reached through the class.
reflect::Member Locate(const FieldBinding& bound, const Handle* handle) {
    if (bound.field->Is(Field::Static)) return {bound.field, nullptr};
    if (!handle) throw LuaError("it belongs to an object, not to the class");
    return {bound.field, handle->Object().As(*bound.owner)};
}

void PushField(lua_State* L, const FieldBinding& bound, const Handle* handle) {
    const reflect::Member member = Locate(bound, handle);
    const Field& field = *member.field;
    if (field.getter) {
        CallAndPush(L, *field.getter, {member.self, bound.owner, member.self ? handle : nullptr}, nullptr);
        return;
    }
    // A view of a member shares the owner and guard of its whole object. Read-only adds up: a
    // writable field of a read-only object gives a read-only view.
    Keeper keeper = member.self ? handle->keeper : Keeper();
    keeper.readOnly |= field.Is(Field::ReadOnly);
    PushLive(L, field.In(member.self), keeper);
}

void WriteField(lua_State* L, const reflect::Member& member, int index) {
    if (member.field->Is(Field::ReadOnly)) throw LuaError("it is read-only");
    // Without a setter the value is stored as it is, and a text view into a Lua string would
    // outlast the stack slot it came from.
    if (!member.field->setter) RequireKeepable(member.SetType());
    reflect::Temporary room;
    member.Set(ReadArgument(L, index, {&member.SetType()}, room));
}

// Setting a method on its class replaces it for every script that calls it; nil brings it back.
void Replace(lua_State* L, Binding& binding) {
    const std::string_view name = TextAt(L, 2);
    const std::vector<const Class*>& lineage = reflect::Lineage(*binding.id);
    if (!FindMethods(binding, name)) throw LuaError("it is read-only");
    if (!lua_isfunction(L, 3) && !lua_isnil(L, 3)) throw LuaError("a method can only be replaced by a function");
    PushSlot(L, State::Of(L).replacements);
    lua_pushvalue(L, 3);
    lua_setfield(L, -2, fmt::format("{}.{}", lineage.front()->name, name).c_str());
    // Other types, derived classes among them, may have the old function cached under this name.
    // Clearing it everywhere makes the next LookUp resolve it afresh.
    for (const auto& [id, other] : State::Of(L).bindings) {
        PushSlot(L, other->members);
        lua_pushvalue(L, 2);
        lua_pushnil(L);
        lua_rawset(L, -3);
        lua_pop(L, 1);
    }
}

int RaiseAboutMember(lua_State* L, const std::exception& error) {
    return Raise(L, fmt::format("{}.{}", OwnBinding(L).name, luaL_tolstring(L, 2, nullptr)), error);
}

// These two serve an object and its class alike.
int Index(lua_State* L) {
    // A cached function is returned before the object is looked at, so even a gone object gives
    // its methods. Fields, nested types and new names go on to LookUp.
    lua_pushvalue(L, 2);
    if (lua_rawget(L, kMembers) == LUA_TFUNCTION) return 1;
    try {
        // Null for a class table. For an object this may move the handle on to a successor of
        // another type, so the handle's binding is used below and not the upvalue, which may be
        // that of the old type.
        const Handle* handle = ToLiveHandle(L, 1);
        if (const FieldBinding* field = LookUp(L, handle ? *handle->binding : OwnBinding(L)))
            PushField(L, *field, handle);
        return 1;
    } catch (const std::exception& error) {
        return RaiseAboutMember(L, error);
    }
}

int NewIndex(lua_State* L) {
    try {
        const Handle* handle = ToLiveHandle(L, 1);
        const FieldBinding* field = LookUp(L, handle ? *handle->binding : OwnBinding(L));
        // Past this check a missing field means that the value at 1 is a class, so the assignment
        // below is a replacement of a method.
        if (handle && (!field || handle->keeper.readOnly)) throw LuaError("it is read-only");
        field ? WriteField(L, Locate(*field, handle), 3) : Replace(L, OwnBinding(L));
        return 0;
    } catch (const std::exception& error) {
        return RaiseAboutMember(L, error);
    }
}

int Collect(lua_State* L) {
    if (Handle* handle = ToHandle(L, 1)) {
        // Lua frees the block without running a destructor, so the owner is released by hand. The
        // null address makes IsIntact false if another finalizer still reaches this userdata.
        handle->address = nullptr;
        handle->keeper = {};
    }
    return 0;
}

int Equal(lua_State* L) {
    const Handle* left = ToHandle(L, 1);
    const Handle* right = ToHandle(L, 2);
    // Lua does not call __eq for one and the same userdata, so a gone object still equals itself,
    // though no other. Returning no result counts as false.
    if (!left || !right || left->binding != right->binding || !left->IsIntact() || !right->IsIntact()) return 0;
    const Type* compound = left->binding->compound;
    if (Overloads* equal = compound ? nullptr : FindMethods(*left->binding, "operator==")) return equal->Call(L);
    const bool isDelegate = compound && compound->kind == Kind::Delegate;
    lua_pushboolean(
        L, isDelegate ? compound->delegate->equal(left->address, right->address) : left->address == right->address);
    return 1;
}

int ToString(lua_State* L) {
    const Handle* handle = ToHandle(L, 1);
    Binding& binding = OwnBinding(L);
    // ToLiveHandle would throw here, but a gone object can still be printed: a type named Vector3
    // gives "Vector3 (gone)", and the class itself just "Vector3".
    if (!handle || !handle->IsIntact()) {
        PushText(L, binding.name + (handle ? " (gone)" : ""));
    } else if (Overloads* own = FindMethods(binding, "ToString")) {
        return own->Call(L);
    } else {
        lua_pushfstring(L, "%s: %p", binding.name.c_str(), handle->address);
    }
    return 1;
}

// Lua passes the operand twice.
int Negate(lua_State* L) {
    // With the copy dropped, the overloads see one operand, as in -a, and not two, as in a - a.
    // They are there, since AddOperators sets __unm only after finding them.
    lua_settop(L, 1);
    return FindMethods(OwnBinding(L), "operator-")->Call(L);
}

void AddOperators(lua_State* L, Binding& binding) {
    constexpr std::pair<const char*, const char*> kOperators[] = {
        {"__add", "operator+"}, {"__sub", "operator-"}, {"__mul", "operator*"},
        {"__div", "operator/"}, {"__lt", "operator<"},  {"__le", "operator<="},
    };
    // Lua turns a > b into b < a and a >= b into b <= a, so two comparisons suffice.
    for (const auto& [metamethod, name] : kOperators) {
        if (Overloads* overloads = FindMethods(binding, name)) {
            overloads->Push(L);
            lua_setfield(L, -2, metamethod);
        }
    }
    if (FindMethods(binding, "operator-")) SetMetamethod(L, "__unm", &Negate, binding);
}

// Pushes it. Scripts cannot get at it, and so cannot call a metamethod on something else.
void NewMetatable(lua_State* L, Binding& binding) {
    lua_newtable(L);
    for (const char* name : {"__name", "__metatable"}) {
        PushText(L, binding.name);
        lua_setfield(L, -2, name);
    }
    SetMetamethod(L, "__index", &Index, binding);
    SetMetamethod(L, "__newindex", &NewIndex, binding);
    SetMetamethod(L, "__tostring", &Guard<ToString>, binding);
}

// Class(...): by a constructor, or else a default object whose fields are given in order or in a table.
int Construct(lua_State* L) {
    Binding& binding = OwnBinding(L);
    const Class& listed = *ToClass(L, 1);
    lua_remove(L, 1);
    const int count = lua_gettop(L);
    try {
        if (reflect::DerivesFrom(*listed.id, *reflect::FindClass(typeid(Component)))) {
            throw LuaError("a component is made by AddComponent");
        }
        if (count > 0 && !listed.constructors.empty()) {
            // The constructors are gathered on the first such call and kept under a key that is no
            // identifier. isNew holds its value through the loop, so later calls add nothing
            // twice.
            const auto [entry, isNew] = binding.methods.try_emplace("()", binding.name);
            for (const Method& constructor : listed.constructors) {
                if (isNew) entry->second.Add(constructor, &listed);
            }
            return entry->second.Call(L);
        }
        if (count > 0 && !listed.Is(Class::Aggregate)) throw LuaError("it takes no arguments");
        const std::shared_ptr<void> object = reflect::NewDefault(*listed.type);
        const std::vector<reflect::Member> members = reflect::StoredMembers({object.get(), listed.id});
        // A single table stands for the whole object, not for its first field. Otherwise, with
        // three fields, two arguments set the first two and leave the third at its default, and
        // four are refused.
        if (count == 1 && lua_istable(L, 1)) {
            Read(L, 1, {listed.type, object.get()});
        } else if (std::cmp_greater(count, members.size())) {
            throw LuaError(fmt::format("it has only {} fields", members.size()));
        } else {
            for (int index = 0; index < count; ++index) WriteField(L, members[index], index + 1);
        }
        PushOwned(L, *listed.type, object.get(), object);
        return 1;
    } catch (const std::exception& error) {
        return Raise(L, binding.name, error);
    }
}

void PushClass(lua_State* L, const Class& listed) {
    // One table per class is kept under the address of its Class, so a class compares equal
    // wherever a script gets it. The table stays empty, which sends reads and writes to the
    // metamethods.
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &listed) != LUA_TNIL) return;
    lua_pop(L, 1);
    Binding& binding = BindingOf(L, *listed.id);
    lua_newtable(L);
    NewMetatable(L, binding);
    SetMetamethod(L, "__call", &Construct, binding);
    lua_pushlightuserdata(L, const_cast<Class*>(&listed));
    lua_setfield(L, -2, "__class");
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &listed);
}

void PushEnumeration(lua_State* L, const reflect::Enumeration& enumeration) {
    lua_createtable(L, 0, static_cast<int>(enumeration.items.size()));
    for (const auto& [name, value] : enumeration.items) {
        lua_pushinteger(L, value);
        lua_setfield(L, -2, name);
    }
}

// Pushes the userdata that a table of objects has under `key`, or pushes nothing and gives null.
Handle* PushKnown(lua_State* L, int objects, lua_Integer key) {
    // Lua clears weak values before it runs their finalizers, so a userdata that Collect has
    // emptied is not found here.
    PushSlot(L, objects);
    lua_rawgeti(L, -1, key);
    lua_remove(L, -2);
    Handle* handle = ToHandle(L, -1);
    if (!handle) lua_pop(L, 1);
    return handle;
}

void Remember(lua_State* L, int objects, lua_Integer key) {
    PushSlot(L, objects);
    lua_pushvalue(L, -2);
    lua_rawseti(L, -2, key);
    lua_pop(L, 1);
}

}  // namespace

void* Handle::As(const Type& type) const {
    if (type.kind != Kind::Object) return binding->compound && *binding->compound == type ? address : nullptr;
    return type.GetClass() ? Object().As(*type.GetClass()) : nullptr;
}

bool Refresh(lua_State* L, int index, Handle& handle) {
    if (handle.IsIntact()) return true;
    // Only a handle on a Tracked object itself can move on. A view of a part has an address inside
    // the old object, which the successor's id cannot translate.
    Tracked* successor = handle.binding->isTracked ? handle.keeper.guardId.Resolve() : nullptr;
    if (!successor) return false;
    // Pushing the metatable would shift a negative index, such as the -1 that PushTracked gives.
    index = lua_absindex(L, index);
    const reflect::Whole whole = reflect::WholeOf(*successor);
    handle.binding = &BindingOf(L, *whole.type);
    handle.address = whole.address;
    handle.keeper.guard = successor;
    PushSlot(L, handle.binding->metatable);
    lua_setmetatable(L, index);
    return true;
}

void ThrowGone(const Handle& handle) {
    throw LuaError(fmt::format(fmt::runtime(handle.binding->isTracked ? "the {} has been destroyed"
                                                                      : "the {} was part of something that is gone"),
                               handle.binding->name));
}

Binding& BindingOf(lua_State* L, const std::type_info& id, const Type* compound) {
    std::unique_ptr<Binding>& entry = State::Of(L).bindings[id];
    // The compound argument counts only on the first call for an id; later calls return the
    // Binding as it was made.
    if (entry) return *entry;
    const Class* listed = reflect::FindClass(id);
    entry.reset(new Binding{&id, compound, compound ? compound->Name() : listed ? listed->name : TypeName(id)});
    Binding& binding = *entry;
    binding.isTracked = reflect::DerivesFrom(id, *reflect::FindClass(typeid(Tracked)));

    luaL_checkstack(L, LUA_MINSTACK, nullptr);
    lua_newtable(L);
    binding.members = luaL_ref(L, LUA_REGISTRYINDEX);
    NewMetatable(L, binding);
    // Lua marks a userdata for finalization only if __gc is there when the metatable is set, so it
    // must go in before PushHandle uses this one.
    SetMetamethod(L, "__gc", &Collect, binding);
    SetMetamethod(L, "__eq", &Guard<Equal>, binding);
    compound ? AddCompoundMethods(L, *compound) : AddOperators(L, binding);
    binding.metatable = luaL_ref(L, LUA_REGISTRYINDEX);
    return binding;
}

void PushHandle(lua_State* L, Binding& binding, void* address, Keeper keeper) {
    // The Handle is built before the metatable is set, so that __gc cannot meet raw memory.
    new (lua_newuserdatauv(L, sizeof(Handle), 0))
        Handle{.binding = &binding, .address = address, .keeper = std::move(keeper)};
    PushSlot(L, binding.metatable);
    lua_setmetatable(L, -2);
}

void PushTracked(lua_State* L, Tracked& object, std::shared_ptr<void> owner) {
    const TrackedId id = object.TrackingId();
    if (id.Resolve() != &object) return lua_pushnil(L);
    const int objects = State::Of(L).trackedObjects;
    // The key is the id and not the address, so a successor finds the userdata of its predecessor,
    // and Refresh moves that on to the new object.
    const auto key = static_cast<lua_Integer>(id.Bits());
    if (Handle* known = PushKnown(L, objects, key)) {
        Refresh(L, -1, *known);
        if (owner) known->keeper.owner = std::move(owner);
        return;
    }
    const reflect::Whole whole = reflect::WholeOf(object);
    PushHandle(L, BindingOf(L, *whole.type), whole.address, {std::move(owner), &object, id});
    Remember(L, objects, key);
}

void PushShared(lua_State* L, Binding& binding, void* address, std::shared_ptr<void> owner) {
    const int objects = State::Of(L).sharedObjects;
    const auto key = reinterpret_cast<lua_Integer>(address);
    // An object and its first field have one address.
    if (const Handle* known = PushKnown(L, objects, key)) {
        // A userdata of another type belongs to the other object at this address; it is left
        // alone, and the new one takes over the key.
        if (known->binding == &binding) return;
        lua_pop(L, 1);
    }
    PushHandle(L, binding, address, {std::move(owner)});
    Remember(L, objects, key);
}

bool PushNamedType(lua_State* L, std::string_view name) {
    if (const Class* listed = reflect::FindClass(name)) return PushClass(L, *listed), true;
    if (const auto* enumeration = reflect::FindEnumeration(name)) return PushEnumeration(L, *enumeration), true;
    return false;
}

const Class* ToClass(lua_State* L, int index) {
    // luaL_getmetafield pushes nothing when it gives LUA_TNIL, so both ways out leave the stack as
    // it was. A script's own metatable may have a __class too, hence the check for a light
    // userdata.
    if (!lua_istable(L, index) || luaL_getmetafield(L, index, "__class") == LUA_TNIL) return nullptr;
    const void* listed = lua_islightuserdata(L, -1) ? lua_touserdata(L, -1) : nullptr;
    lua_pop(L, 1);
    return static_cast<const Class*>(listed);
}

}  // namespace kage::lua
