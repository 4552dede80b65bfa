// Fans out the tables that the server sends as custom messages, of which the client keeps no copy.
#pragma once

#include <string_view>

#include "base/listener.h"
#include "net/model/listeners.h"

namespace kage {

struct TableDefine {
    static constexpr std::string_view GUILDLIST = "Game.GuildRec";
    // A record of the local player, not such a table.
    static constexpr std::string_view DropTable = "item_drop_record";
};

// Until a table's number of columns is known, from its first add or from AppendTables, its changes reach nobody.
class TableSystem {
public:
    static void RegistCallback(bool bClear);
    // Also forgets every listener and every number of columns.
    static void UnregistCallback();
    static void Clear();

    static void CreateTables();
    static void AppendTables(std::string_view tableName, int cols);
    static void RegistTableCallback(std::string_view tableName, Listener<ITable> table);
    static void UnRegistTableCallback(std::string_view tableName, Listener<ITable> table);

    static void onTableAdd(const VarList& args);
    static void onTableClear(const VarList& args);
    static void onTableChangeSingle(const VarList& args);
    static void onTableChange(const VarList& args);
    static void onTableDelete(const VarList& args);
};

}  // namespace kage
