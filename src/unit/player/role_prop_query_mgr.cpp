/*
 * Looks the local player up afresh for each query and reads the integer property of the given
 * name, so a value is never cached here.
 */
#include "unit/player/role_prop_query_mgr.h"

#include "app/tools/local_player.h"

namespace kage {
namespace {

int QueryInt(std::string_view property) {
    const Shared<GameObj> player = LocalPlayerData();
    return player ? player->QueryPropInt(property) : 0;
}

}  // namespace

int RolePropQueryMgr::ZhanlingSeason() { return QueryInt("ZhanlingSeason"); }
int RolePropQueryMgr::ZhanlingLevel() { return QueryInt("ZhanlingLevel"); }
int RolePropQueryMgr::ZhanlingHoard() { return QueryInt("ZhanlingHoard"); }

}  // namespace kage
