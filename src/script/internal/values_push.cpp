/*
 * Turns C++ values into Lua values, one on the stack for each push. PushCopy is the centre: it
 * sends scalars and text straight to Lua and calls itself for optionals and list items, while
 * PushLive and PushArgument choose between a copy and a handle on the object itself. Whatever
 * becomes a handle first passes Locate, which finds the binding and address of the whole object.
 * What keeps the object alive travels along as an owner or a Keeper.
 */
#include "script/internal/values.h"

namespace kage::lua {
namespace {

bool IsTracked(const Type& type) { return type.GetClass() && type.GetClass()->Is(Class::IsTracked); }

// Whether a script sees it as a userdata.
bool HasHandle(const Type& type) {
    // LuaTable and LuaFunction are objects too, but reach a script as the table or function they
    // refer to, so they are left out here.
    return type.IsContainer() || type.kind == Kind::Event ||
           (type.kind == Kind::Object && ScriptTypeOf(type) == LUA_TNONE);
}

struct Located {
    Binding& binding;
    void* address;
};

Located Locate(lua_State* L, Value value) {
    const Type& type = *value.type;
    // A container or an event has no derived type to look for, so its own type picks the binding
    // and the address stays as it is.
    if (type.kind != Kind::Object) return {BindingOf(L, *type.id, &type), value.address};
    if (!type.GetClass()) throw LuaError(type.Name() + " is not open to scripts");
    // A Base& that refers to a Derived gives Derived's binding, and the address may move with it.
    const reflect::Whole whole = type.GetClass()->WholeOf(value.address);
    return {BindingOf(L, *whole.type), whole.address};
}

void PushOwnedWhole(lua_State* L, Located object, std::shared_ptr<void> owner) {
    if (!object.binding.isTracked) return PushShared(L, object.binding, object.address, std::move(owner));
    // The Tracked base need not lie at the start of the object, so the untyped address has to go
    // through CastToBase first.
    PushTracked(L, *static_cast<Tracked*>(CastToBase(object.address, *object.binding.id, typeid(Tracked))),
                std::move(owner));
}

void PushView(lua_State* L, Value value, const Keeper& keeper) {
    const Located object = Locate(L, value);
    // A Tracked object does not take over a guard or its read-only flag; only an owner that comes
    // without a guard is passed on.
    if (object.binding.isTracked) return PushOwnedWhole(L, object, keeper.guard ? nullptr : keeper.owner);
    PushHandle(L, object.binding, object.address, keeper);
}

void PushBoxedCopy(lua_State* L, Value value) {
    const Located object = Locate(L, value);
    // A Tracked object is not copied: the script gets the original, without an owner.
    if (object.binding.isTracked) return PushOwnedWhole(L, object, nullptr);
    // As its dynamic type, if the table knows how to copy that.
    const Class* whole = value.type->kind == Kind::Object ? reflect::FindClass(*object.binding.id) : nullptr;
    if (whole && whole->lifetime.copy) value = {whole->type, object.address};
    // If the dynamic type has no copy function, value still has its static type here, and a
    // Derived seen through a Base& is copied as a Base.
    const std::shared_ptr<void> copy = reflect::NewCopy(value);
    // The binding is looked up again for the copy, because the copy may be of the static type
    // while `object` describes the dynamic one.
    PushHandle(L, Locate(L, {value.type, copy.get()}).binding, copy.get(), {copy});
}

void PushTarget(lua_State* L, const Type& type, reflect::Target target) {
    if (!target.address) return lua_pushnil(L);
    if (State::Of(L).PushBehind(L, target.address)) return;
    if (target.watched) return PushTracked(L, *target.watched.Resolve(), std::move(target.owner));
    PushOwned(L, type, target.address, std::move(target.owner));
}

}  // namespace

// The term is made by the first loan only. Later loans from the same Loan share it as their guard,
// and none of them has an owner.
Keeper Loan::Lend(bool readOnly) {
    if (!mTerm) mTerm.emplace();
    return {nullptr, &*mTerm, mTerm->TrackingId(), readOnly};
}

int ScriptTypeOf(const Type& type) {
    // Both lookups happen once, at the first call, so the two classes must be listed by then: a
    // null result would be kept, and would match types that have no class.
    static const Class* const kTable = reflect::FindClass(typeid(LuaTable));
    static const Class* const kFunction = reflect::FindClass(typeid(LuaFunction));
    return type.GetClass() == kTable ? LUA_TTABLE : type.GetClass() == kFunction ? LUA_TFUNCTION : LUA_TNONE;
}

// The holder must be one of the two script types, which callers check first: whatever is not a
// LuaTable is taken for a LuaFunction.
std::shared_ptr<Reference>& ReferenceIn(Value holder) {
    return ScriptTypeOf(*holder.type) == LUA_TTABLE ? Access::ReferenceOf(holder.As<LuaTable>())
                                                    : Access::ReferenceOf(holder.As<LuaFunction>());
}

void PushCopy(lua_State* L, Value value) {
    const Type& type = *value.type;
    if (IsScalar(type)) return PushScalar(L, value);
    // Nested values come back through here, so each level asks for its own room. Scalars return
    // earlier and use the room their caller has.
    luaL_checkstack(L, 8, nullptr);
    switch (type.kind) {
        case Kind::Text:
            return PushText(L, value.As<std::string>());
        case Kind::TextView:
            return PushText(L, value.As<std::string_view>());
        case Kind::CString:
            lua_pushstring(L, value.As<const char*>());
            return;
        case Kind::Bytes:
            return PushText(L, AsText(value.As<Bytes>()));
        case Kind::ByteView:
            return PushText(L, AsText(value.As<ByteView>()));
        case Kind::Any:
            return PushAny(L, value.As<Any>());
        case Kind::Ref: {
            Tracked* object = value.As<TrackedId>().Resolve();
            // An object that no longer exists resolves to null and reaches the script as nil.
            return object ? PushTracked(L, *object) : lua_pushnil(L);
        }
        case Kind::Shared:
        case Kind::Listener:
            return PushTarget(L, *type.element, type.handle->get(value.address));
        case Kind::Optional: {
            void* held = type.optional->get(value.address);
            return held ? PushCopy(L, {type.element, held}) : lua_pushnil(L);
        }
        case Kind::List:
            return PushTable(L, value);
        case Kind::Delegate:
            if (!type.delegate->isLive(value.address)) return lua_pushnil(L);
            // PushBehind gets the first chance, as the delegate may be bound to a script function.
            // Only if it declines is the delegate boxed.
            if (State::Of(L).PushBehind(L, type.delegate->state(value.address))) return;
            return PushBoxedCopy(L, value);
        default:
            if (HasHandle(type)) return PushBoxedCopy(L, value);
            // Only LuaTable and LuaFunction are left by now, as ReferenceIn requires.
            const std::shared_ptr<Reference>& reference = ReferenceIn(value);
            return reference && reference->Main() ? reference->Push(L) : lua_pushnil(L);
    }
}

void PushLive(lua_State* L, Value value, const Keeper& keeper) {
    const Type& type = *value.type;
    // A plain struct is copied, so a script's changes to it do not reach the original. Containers
    // and events get a handle on the live object.
    if (!HasHandle(type) || (type.kind == Kind::Object && type.GetLifetime().plain)) return PushCopy(L, value);
    PushView(L, value, keeper);
}

void PushOwned(lua_State* L, const Type& type, void* address, std::shared_ptr<void> owner) {
    // A value without a handle has nowhere to keep an owner, so the owner is let go once the copy
    // is made.
    if (!HasHandle(type)) return PushCopy(L, {&type, address});
    PushOwnedWhole(L, Locate(L, {&type, address}), std::move(owner));
}

void PushArgument(lua_State* L, const reflect::Callee::Argument& argument, Loan& loan) {
    const Parameter& parameter = argument.parameter;
    const Value value{parameter.type, argument.address};
    if (!value.address) return lua_pushnil(L);
    // A writable list is lent, so that the script's changes reach the caller. A read-only one is
    // copied if its type can be, and otherwise lent with the read-only flag.
    const bool lent = HasHandle(*value.type) && !IsTracked(*value.type) &&
                      (parameter.IsWritable() || !value.type->GetLifetime().copy);
    lent ? PushView(L, value, loan.Lend(!parameter.IsWritable())) : PushCopy(L, value);
}

void PushAny(lua_State* L, const Any& value) {
    if (value.IsNull()) return lua_pushnil(L);
    switch (value.GetKind()) {
        case Any::Kind::Bool:
            return lua_pushboolean(L, value.As<bool>());
        case Any::Kind::UInt64:
            // Lua's integers are signed, so the bits are kept and not the value: 2^64 - 1 arrives
            // as -1.
            return lua_pushinteger(L, static_cast<lua_Integer>(value.As<uint64_t>()));
        case Any::Kind::Float:
        case Any::Kind::Double:
            return lua_pushnumber(L, value.As<double>());
        case Any::Kind::Text:
            return PushText(L, value.Text());
        case Any::Kind::Tracked:
            return PushTracked(L, *value.Id().Resolve());
        case Any::Kind::Boxed:
            if (const Type* type = reflect::FindType(value.BoxType())) {
                // PushOwned opens a box whose type needs no handle, so boxed text arrives as a Lua
                // string.
                return PushOwned(L, *type, value.Box().get(), value.Box());
            }
            return PushOwnedWhole(L, {BindingOf(L, value.BoxType()), value.Box().get()}, value.Box());
        default:
            return lua_pushinteger(L, value.As<int64_t>());
    }
}

void PushTable(lua_State* L, Value container) {
    const Type& type = *container.type;
    if (type.kind == Kind::List) {
        lua_createtable(L, type.list->count(container.address), 0);
        for (int index = 0; index < type.list->count(container.address); ++index) {
            PushCopy(L, {type.element, type.list->at(container.address, index)});
            // Item 0 goes to key 1. An item pushed as nil leaves a hole, and the later ones keep
            // their places.
            lua_rawseti(L, -2, index + 1);
        }
        return;
    }
    lua_createtable(L, 0, type.map->count(container.address));
    // visit takes a bare function and a pointer, so what the lambda would otherwise capture
    // travels in this pair.
    std::pair<lua_State*, const Type*> context{L, &type};
    const auto copyEntry = [](void* untyped, const void* key, void* value) {
        const auto [L, type] = *static_cast<decltype(context)*>(untyped);
        PushCopy(L, {type->key, const_cast<void*>(key)});
        PushCopy(L, {type->element, value});
        // Lua raises an error for a nil key, so an entry whose key became nil, such as a destroyed
        // object's, is dropped with its value.
        lua_isnil(L, -2) ? lua_pop(L, 2) : lua_rawset(L, -3);
    };
    type.map->visit(container.address, copyEntry, &context);
}

}  // namespace kage::lua
