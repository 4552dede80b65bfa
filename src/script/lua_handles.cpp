/*
 * Lets C++ use a table or function that lives in a Lua state. Most operations go through With,
 * which throws for an empty holder, then pushes the object to slot 1 in a protected call and runs
 * a body there. Results leave through captured variables, not through the stack.
 */
#include "script/lua_handles.h"

#include "script/internal/values.h"

namespace kage {
namespace {

template <class Holder>
const std::shared_ptr<lua::Reference>& Require(const Holder& holder) {
    if (!holder) ThrowNullReference(typeid(Holder));
    return lua::Access::ReferenceOf(holder);
}

// Runs `body` with the table or function at 1.
template <class Holder, class Body>
void With(const Holder& holder, Body body) {
    const lua::Reference& reference = *Require(holder);
    lua_State* L = reference.Main();
    lua::Protected(L, [&] {
        reference.Push(L);
        body(L);
    });
}

}  // namespace

// A held reference is not enough: the holder also counts as empty when Main() gives null.
LuaTable::operator bool() const { return mReference && mReference->Main(); }

void LuaTable::Load(reflect::Callee::Argument key, reflect::Value value) const {
    With(*this, [&](lua_State* L) {
        // Lives until the lookup is over, so that a key that was lent stays valid for an __index
        // function too.
        lua::Loan loan;
        lua::PushArgument(L, key, loan);
        // lua_gettable replaces this copy with the result, at 3; the key at 2 stays for the error
        // message.
        lua_pushvalue(L, 2);
        try {
            // A missing entry leaves value untouched, so the caller's default stands.
            if (lua_gettable(L, 1) != LUA_TNIL) lua::ReadKept(L, 3, value);
        } catch (const std::exception& error) {
            throw LuaError(std::string(lua::TextAt(L, 2)) + ": " + error.what());
        }
    });
}

void LuaTable::Store(reflect::Callee::Argument key, reflect::Callee::Argument value) const {
    With(*this, [&](lua_State* L) {
        // There is no end of a call at which a loan could be returned, so whatever is not Tracked is copied.
        for (const auto& [parameter, address] : {key, value}) {
            address ? lua::PushCopy(L, {parameter.type, address}) : lua_pushnil(L);
        }
        lua_settable(L, 1);
    });
}

int LuaTable::Length() const {
    int length = 0;
    With(*this, [&](lua_State* L) { length = static_cast<int>(luaL_len(L, 1)); });
    return length;
}

List<Any> LuaTable::Keys() const {
    List<Any> keys;
    With(*this, [&](lua_State* L) {
        // Reads the key at 2 in place, which lua_next allows because ReadAny does not turn numbers
        // into text. Only the table's own keys are visited, not those behind __index.
        for (lua_pushnil(L); lua_next(L, 1); lua_pop(L, 1)) lua::Read(L, 2, reflect::ValueOf(keys.Add({})));
    });
    return keys;
}

void LuaTable::SetMetatable(const LuaTable& metatable) const {
    With(*this, [&](lua_State* L) {
        // An empty holder is pushed as nil, which removes the present metatable.
        lua::PushCopy(L, reflect::ValueOf(metatable));
        lua_setmetatable(L, 1);
    });
}

LuaFunction::operator bool() const { return mReference && mReference->Main(); }

// The reference is itself the Callee, so no wrapper is made.
std::shared_ptr<reflect::Callee> LuaFunction::Target() const { return Require(*this); }

void LuaFunction::SetEnvironment(const LuaTable& environment) const {
    const lua::Reference& table = *Require(environment);
    With(*this, [&](lua_State* L) {
        table.Push(L);
        lua::SetEnvironment(L, 1);
    });
}

}  // namespace kage
