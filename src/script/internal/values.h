// Carries values between C++ and Lua's stack.
#pragma once

#include <cstring>
#include <optional>

#include "base/reflection_values.h"
#include "script/internal/objects.h"

namespace kage::lua {

// Lends a callback the arguments that cannot be copied for it; a script that keeps one finds it gone.
class Loan {
public:
    Keeper Lend(bool readOnly);

private:
    struct Term : Tracked {};

    std::optional<Term> mTerm;
};

// A copy, which for a list is a fresh table. A Tracked object is never copied.
void PushCopy(lua_State* L, Value value);
// A view of a container or of a struct that is not plain; anything else is copied.
void PushLive(lua_State* L, Value value, const Keeper& keeper);
// An object that `owner` keeps alive, as its dynamic type.
void PushOwned(lua_State* L, const Type& type, void* address, std::shared_ptr<void> owner);
void PushArgument(lua_State* L, const reflect::Callee::Argument& argument, Loan& loan);
void PushAny(lua_State* L, const Any& value);
// A list or a map as a fresh table.
void PushTable(lua_State* L, Value container);

// How well a Lua value suits a parameter.
enum Fit { kNoFit, kLastResort, kConverts, kWidens, kSuits, kSuitsWell, kExact };
Fit FitOf(lua_State* L, int index, const Parameter& parameter);

// These throw if the value does not fit. A text view is good while the value stays on the stack.
void Read(lua_State* L, int index, Value to);
// For a value that outlasts the stack.
void ReadKept(lua_State* L, int index, Value to);
// The address to pass: of the script's own object, or of a value made in `room`.
void* ReadArgument(lua_State* L, int index, const Parameter& parameter, reflect::Temporary& room);
// Throws if the type holds a text view.
void RequireKeepable(const Type& type);

// As a message would: "nil", "1.5", "Vector3".
std::string DescribeValue(lua_State* L, int index);

inline bool IsScalar(const Type& type) { return type.kind <= Kind::Double; }
inline bool IsInt32(const Type& type) { return type.kind == Kind::Signed && type.lifetime->size == sizeof(int32_t); }

// Numbers and booleans, in line for the sake of calls. False if the value is anything but just what the type asks for.
[[gnu::always_inline]] inline bool ReadScalar(lua_State* L, int index, Value to) {
    if (to.type->kind == Kind::Bool) return lua_isboolean(L, index) && (to.As<bool>() = lua_toboolean(L, index), true);
    if (lua_type(L, index) != LUA_TNUMBER) return false;
    if (to.type->kind == Kind::Float) return to.As<float>() = static_cast<float>(lua_tonumber(L, index)), true;
    if (to.type->kind == Kind::Double) return to.As<double>() = lua_tonumber(L, index), true;
    int isWhole;
    const lua_Integer number = lua_tointegerx(L, index, &isWhole);
    if (!IsInt32(*to.type)) return isWhole && reflect::WriteInteger(to, number);
    const auto narrow = static_cast<int32_t>(number);
    return isWhole && narrow == number && (std::memcpy(to.address, &narrow, sizeof narrow), true);
}

[[gnu::always_inline]] inline void PushScalar(lua_State* L, Value value) {
    switch (value.type->kind) {
        case Kind::Bool:
            return lua_pushboolean(L, value.As<bool>());
        case Kind::Float:
            return lua_pushnumber(L, value.As<float>());
        case Kind::Double:
            return lua_pushnumber(L, value.As<double>());
        default:
            if (!IsInt32(*value.type)) return lua_pushinteger(L, reflect::ReadInteger(value));
            int32_t number;
            std::memcpy(&number, value.address, sizeof number);
            return lua_pushinteger(L, number);
    }
}

// LuaTable and LuaFunction: the Lua type that the class stands for, or LUA_TNONE.
int ScriptTypeOf(const Type& type);
std::shared_ptr<Reference>& ReferenceIn(Value holder);

}  // namespace kage::lua
