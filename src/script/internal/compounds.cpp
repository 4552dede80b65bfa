// Lists, maps, delegates and events as scripts see them. A list or a map has no methods, only what a table has.
#include <fmt/format.h>

#include "script/internal/values.h"

namespace kage::lua {
namespace {

using reflect::Temporary;

// Change is refused on a read-only handle; Read is not.
enum class Intent { Read, Change };

// The first argument, which a script could have swapped for anything where it calls a function that it was handed.
Value Self(lua_State* L, Kind kind, Intent intent = Intent::Read) {
    const Handle* handle = ToLiveHandle(L, 1);
    const Type* type = handle ? handle->binding->compound : nullptr;
    if (!type || type->kind != kind) throw LuaError("called on " + DescribeValue(L, 1));
    if (intent == Intent::Change && handle->keeper.readOnly) throw LuaError("it is read-only");
    return {type, handle->address};
}

// Each function becomes a plain C function that Lua can hold, with C++ exceptions turned into a
// Lua error that describes the first argument.
template <int (*Function)(lua_State*)>
int Named(lua_State* L) {
    try {
        return Function(L);
    } catch (const std::exception& error) {
        return Raise(L, DescribeValue(L, 1), error);
    }
}

int ListLength(lua_State* L) {
    const Value list = Self(L, Kind::List);
    lua_pushinteger(L, list.type->list->count(list.address));
    return 1;
}

// Slot 2 holds the key in __index and __newindex, and the previous position in ListNext.
lua_Integer Position(lua_State* L) {
    lua_Integer position;
    Read(L, 2, reflect::ValueOf(position));
    return position;
}

int PushItem(lua_State* L, Value list, lua_Integer position) {
    // Positions count from 1, as in a Lua table. The range is checked before the cast, so a huge
    // position cannot wrap round to a valid index. Outside it nothing is pushed, which a script
    // reads as nil.
    if (position < 1 || position > list.type->list->count(list.address)) return 0;
    PushCopy(L, {list.type->element, list.type->list->at(list.address, static_cast<int>(position - 1))});
    return 1;
}

int ListIndex(lua_State* L) { return PushItem(L, Self(L, Kind::List), Position(L)); }

// One past the end appends and nil at the end removes, which is all that table.insert and table.remove need.
int ListNewIndex(lua_State* L) {
    const Value list = Self(L, Kind::List, Intent::Change);
    const reflect::ListOperations& operations = *list.type->list;
    const lua_Integer position = Position(L);
    const int count = operations.count(list.address);
    // On three items, table.remove(list, 1) moves the others down and then writes nil at 3, which
    // drops the last. On an empty list it writes nil at position 0, which equals count and must
    // pass without removing anything. Nil at other positions is treated as an ordinary item.
    if (operations.remove && lua_isnil(L, 3) && (position == count || position == count + 1)) {
        if (position == count && count > 0) operations.remove(list.address, count - 1);
        return 0;
    }
    // A list type without an insert operation has a fixed size, so one past its end is refused as
    // well.
    if (position < 1 || position > count + (operations.insert != nullptr)) {
        throw LuaError(fmt::format("position {} is outside its {} items", position, count));
    }
    RequireKeepable(*list.type);
    Temporary room;
    // The item is converted before the list is touched, so a value that does not fit leaves the
    // list unchanged.
    const void* item = ReadArgument(L, 3, {list.type->element}, room);
    if (position > count) {
        operations.insert(list.address, count, item);
    } else {
        reflect::Assign({list.type->element, operations.at(list.address, static_cast<int>(position - 1))}, item);
    }
    return 0;
}

int ListNext(lua_State* L) {
    const lua_Integer position = Position(L) + 1;
    lua_pushinteger(L, position);
    // PushItem gives 1 or 0, so this returns the position with its item, or nothing, which ends
    // the loop. The list is read afresh at each step, so changes made during the walk are seen.
    return PushItem(L, Self(L, Kind::List), position) * 2;
}

// Starts the walk at 0, and ListNext moves on before it reads, so the first item is 1. The
// argument is not checked here but at each step.
int ListPairs(lua_State* L) {
    lua_pushcfunction(L, &Named<ListNext>);
    lua_pushvalue(L, 1);
    lua_pushinteger(L, 0);
    return 3;
}

int MapLength(lua_State* L) {
    const Value map = Self(L, Kind::Map);
    lua_pushinteger(L, map.type->map->count(map.address));
    return 1;
}

// Gives 1 if the key was found and its value pushed, else 0 with nothing pushed; MapNext relies on
// this to skip keys.
int PushEntry(lua_State* L, Value map, int keyIndex) {
    Temporary key;
    void* value = map.type->map->find(map.address, ReadArgument(L, keyIndex, {map.type->key}, key));
    if (value) PushCopy(L, {map.type->element, value});
    return value != nullptr;
}

int MapIndex(lua_State* L) { return PushEntry(L, Self(L, Kind::Map), 2); }

int MapNewIndex(lua_State* L) {
    const Value map = Self(L, Kind::Map, Intent::Change);
    const reflect::MapOperations& operations = *map.type->map;
    RequireKeepable(*map.type);
    Temporary keyRoom, valueRoom;
    const void* key = ReadArgument(L, 2, {map.type->key}, keyRoom);
    // Nil removes the key, as in a Lua table, so it can never be stored as a value.
    if (lua_isnil(L, 3)) return operations.remove(map.address, key), 0;
    const void* value = ReadArgument(L, 3, {map.type->element}, valueRoom);
    // add reports false when the key is already there, and the value is then assigned over the old
    // one in place.
    if (!operations.add(map.address, key, value)) {
        reflect::Assign({map.type->element, operations.find(map.address, key)}, value);
    }
    return 0;
}

// Its upvalues are the keys that the map had when the walk began, and how many of them are done.
int MapNext(lua_State* L) {
    const Value map = Self(L, Kind::Map);
    // Keys removed since the walk began are passed over, and the loop's step pops each of them.
    // Keys added since are not visited.
    for (lua_Integer done = lua_tointeger(L, lua_upvalueindex(2));; lua_pop(L, 1)) {
        if (lua_rawgeti(L, lua_upvalueindex(1), ++done) == LUA_TNIL) return 0;
        // Progress is saved before the entry is pushed, so the next call goes on after this key.
        lua_pushinteger(L, done);
        lua_replace(L, lua_upvalueindex(2));
        // The key is still on top, so its index is the stack's height; with the value above it,
        // the two make up the result.
        if (PushEntry(L, map, lua_gettop(L))) return 2;
    }
}

int MapPairs(lua_State* L) {
    const Value map = Self(L, Kind::Map);
    lua_createtable(L, map.type->map->count(map.address), 0);
    struct Walk {
        lua_State* L;
        const Type* key;
        lua_Integer count = 0;
    } walk{L, map.type->key};
    // It captures nothing, since visit takes a plain function; what it needs comes through the
    // context pointer.
    const auto addKey = [](void* context, const void* key, void*) {
        auto& [L, type, count] = *static_cast<Walk*>(context);
        PushCopy(L, {type, const_cast<void*>(key)});
        // A key that Lua sees as nil is left out and not counted, because MapNext takes the first
        // nil in the table for the end.
        lua_isnil(L, -1) ? lua_pop(L, 1) : lua_rawseti(L, -2, ++count);
    };
    map.type->map->visit(map.address, addKey, &walk);
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, &Named<MapNext>, 2);
    lua_pushvalue(L, 1);
    // The iterator and the map are enough: MapNext keeps its place in its upvalues and ignores the
    // control value.
    return 2;
}

int CallDelegate(lua_State* L) {
    const Value delegate = Self(L, Kind::Delegate);
    // Slot 1 is the delegate itself, so its arguments start at 2. The receiver carries no handle,
    // so PushReferent never takes a returned reference for a part of the delegate.
    return CallFromStack(L, delegate.type->delegate->invoke, {delegate.address}, 2);
}

int RaiseEvent(lua_State* L) {
    const Value event = Self(L, Kind::Event);
    return CallFromStack(L, event.type->event->raise, {event.address}, 2);
}

int EventLength(lua_State* L) {
    const Value event = Self(L, Kind::Event);
    lua_pushinteger(L, event.type->event->count(event.address));
    return 1;
}

// Add and Remove differ only in the operation that they pick from the event's table. The temporary
// that may hold the converted handler lasts until the operation has returned.
template <auto reflect::EventOperations::*Operation>
int ChangeEvent(lua_State* L) {
    const Value event = Self(L, Kind::Event, Intent::Change);
    Temporary room;
    (event.type->event->*Operation)(event.address, ReadArgument(L, 2, {event.type->element}, room));
    return 0;
}

int ClearEvent(lua_State* L) {
    const Value event = Self(L, Kind::Event, Intent::Change);
    event.type->event->clear(event.address);
    return 0;
}

// ListPairs alone goes in without Named, as it only moves values on the stack and throws nothing.
constexpr luaL_Reg kList[] = {{"__len", &Named<ListLength>},
                              {"__index", &Named<ListIndex>},
                              {"__newindex", &Named<ListNewIndex>},
                              {"__pairs", &ListPairs},
                              {}};
constexpr luaL_Reg kMap[] = {{"__len", &Named<MapLength>},
                             {"__index", &Named<MapIndex>},
                             {"__newindex", &Named<MapNewIndex>},
                             {"__pairs", &Named<MapPairs>},
                             {}};
constexpr luaL_Reg kDelegate[] = {{"__call", &Named<CallDelegate>}, {}};
constexpr luaL_Reg kEvent[] = {{"__call", &Named<RaiseEvent>}, {"__len", &Named<EventLength>}, {}};
constexpr luaL_Reg kEventMethods[] = {{"Add", &Named<ChangeEvent<&reflect::EventOperations::add>>},
                                      {"Remove", &Named<ChangeEvent<&reflect::EventOperations::remove>>},
                                      {"Clear", &Named<ClearEvent>},
                                      {}};

}  // namespace

// The metatable to fill must be on top of the stack, and is there again afterwards.
void AddCompoundMethods(lua_State* L, const Type& type) {
    if (type.kind == Kind::List) luaL_setfuncs(L, kList, 0);
    if (type.kind == Kind::Map) luaL_setfuncs(L, kMap, 0);
    if (type.kind == Kind::Delegate) luaL_setfuncs(L, kDelegate, 0);
    if (type.kind != Kind::Event) return;
    luaL_setfuncs(L, kEvent, 0);
    // Events have named methods, so their __index is a table of functions, which is what makes
    // event:Add(handler) work.
    luaL_newlib(L, kEventMethods);
    lua_setfield(L, -2, "__index");
}

}  // namespace kage::lua
