// For the getters whose callers want a script's own array rather than a view of a List.
#pragma once

#include "base/list.h"
#include "lua_host/lua_manager.h"
#include "script/lua_environment.h"

namespace kage {

// A new table with the items under 1, 2, 3 and so on.
template <class T>
LuaTable ToScriptArray(const List<T>& items) {
    const LuaTable array = LuaManager::Instance()->Lua()->NewTable();
    for (int index = 0; index < items.Count(); ++index) array.Set(index + 1, items[index]);
    return array;
}

}  // namespace kage
