// The globals that the bridge adds to Lua's own.
#include <cstring>

#include "base/log.h"
#include "script/internal/values.h"

namespace kage::lua {
namespace {

// Joins the arguments with tabs, as Lua's own print does, but writes one log entry. luaL_tolstring
// respects __tostring and pushes its text, so each round pops it again.
int Print(lua_State* L) {
    std::string line;
    for (int index = 1, count = lua_gettop(L); index <= count; ++index) {
        luaL_tolstring(L, index, nullptr);
        line.append(index > 1 ? "\t" : "").append(TextAt(L, -1));
        lua_pop(L, 1);
    }
    Log::Write(LogLevel::Info, line);
    return 0;
}

int SetFunctionEnvironment(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    luaL_checktype(L, 2, LUA_TTABLE);
    // SetEnvironment takes the environment from the top, so extra arguments must go first. It pops
    // the table, which leaves the function as the result.
    lua_settop(L, 2);
    SetEnvironment(L, 1);
    return 1;
}

int IsNull(lua_State* L) {
    Handle* handle = ToHandle(L, 1);
    // A handle whose object is gone counts as null, and so do nil and a missing argument. Any
    // other value, such as 0 or false, does not.
    lua_pushboolean(L, handle ? !Refresh(L, 1, *handle) : lua_isnoneornil(L, 1));
    return 1;
}

int IsInstance(lua_State* L) {
    const Class* wanted = ToClass(L, 2);
    luaL_argexpected(L, wanted, 2, "class");
    Handle* handle = ToHandle(L, 1);
    // Values that are no handles, and handles whose object is gone, give false instead of an
    // error.
    lua_pushboolean(L, handle && Refresh(L, 1, *handle) && handle->As(*wanted->type));
    return 1;
}

int ToTable(lua_State* L) {
    const Handle* handle = ToLiveHandle(L, 1);
    const Type* type = handle ? handle->binding->compound : nullptr;
    luaL_argexpected(L, type && type->IsContainer(), 1, "List or Map");
    PushTable(L, {type, handle->address});
    return 1;
}

// Boxes a number in an Any that remembers its C++ type, which a plain Lua number cannot: uint8(5)
// holds a uint8_t. The handle keeps the box alive through the shared pointer.
template <class Number>
int Sized(lua_State* L) {
    Number number;
    Read(L, 1, reflect::ValueOf(number));
    const auto held = std::make_shared<Any>(number);
    PushHandle(L, BindingOf(L, typeid(Any), &reflect::TypeOf<Any>()), held.get(), {held});
    return 1;
}

// Classes become globals when they are first named.
int FindGlobal(lua_State* L) {
    // Other keys and unknown names return nothing, so the script reads nil as for any undefined
    // global.
    if (!lua_istable(L, 1) || lua_type(L, 2) != LUA_TSTRING || !PushNamedType(L, TextAt(L, 2))) return 0;
    lua_pushvalue(L, 2);
    lua_pushvalue(L, -2);
    // Once stored, the name no longer reaches __index. The raw write bypasses metamethods.
    lua_rawset(L, 1);
    return 1;
}

// Works on the table on top of the stack and leaves it there.
void OpenToClasses(lua_State* L) {
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, &Guard<FindGlobal>);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
}

constexpr luaL_Reg kGlobals[] = {
    {"print", &Guard<Print>},
    {"setfenv", &SetFunctionEnvironment},
    {"isnull", &Guard<IsNull>},
    {"isinstance", &Guard<IsInstance>},
    {"totable", &Guard<ToTable>},
    {"int8", &Guard<Sized<int8_t>>},
    {"uint8", &Guard<Sized<uint8_t>>},
    {"int16", &Guard<Sized<int16_t>>},
    {"uint16", &Guard<Sized<uint16_t>>},
    {"int32", &Guard<Sized<int32_t>>},
    {"uint32", &Guard<Sized<uint32_t>>},
    {"int64", &Guard<Sized<int64_t>>},
    {"uint64", &Guard<Sized<uint64_t>>},
    {"float", &Guard<Sized<float>>},
    {"double", &Guard<Sized<double>>},
    {},
};

}  // namespace

void OpenGlobals(lua_State* L) {
    luaL_openlibs(L);
    lua_pushglobaltable(L);
    luaL_setfuncs(L, kGlobals, 0);
    OpenToClasses(L);
    // The same lookup serves a table of its own, so a class can also be reached as kage.Name.
    lua_newtable(L);
    OpenToClasses(L);
    lua_setglobal(L, "kage");
}

// The functions that a chunk defined share its _ENV, so writing to that would move them all. The chunk is given a new
// upvalue instead, taken from an empty chunk.
void SetEnvironment(lua_State* L, int function) {
    // The environment must be on top; it is popped at the end together with the chunk loaded
    // below.
    const int environment = lua_gettop(L);
    for (int number = 1; const char* name = lua_getupvalue(L, function, number); ++number) {
        lua_pop(L, 1);
        // A function that uses no globals may have no such upvalue and is then left as it is.
        if (std::strcmp(name, "_ENV") != 0) continue;
        if (luaL_loadstring(L, "") != LUA_OK) lua_error(L);
        lua_pushvalue(L, environment);
        // The empty chunk's only upvalue is its _ENV. It gets the new table, and the function is
        // then joined to it, while others that share the old one keep it.
        lua_setupvalue(L, -2, 1);
        lua_upvaluejoin(L, function, number, -1, 1);
    }
    lua_settop(L, environment - 1);
}

}  // namespace kage::lua
