/*
 * Gives each property getter its body: a getter calls the reader for its type, and the reader
 * looks the local player up afresh and queries it by name. The lists in the header drive the
 * macros at the end, which stamp out one definition per entry. The readers hold no state between
 * calls and differ only in the query they make and in the value they fall back to.
 */
#include "net/model/role_prop_query_mgr.h"

#include "common/interfaces/i_unit_object_manager.h"
#include "engine/core/installed.h"
#include "net/model/game_scene_obj.h"

namespace kage {
namespace {

// The result can be empty, so each reader tests it before the query. Holding it in a local keeps
// the object alive until the query returns.
Shared<GameObj> Player() { return IUnitObjectManager::PlayerDataIfInstalled(); }

}  // namespace

int RolePropQueryMgr::CheckGetPropertyInt(std::string_view name) {
    const Shared<GameObj> player = Player();
    return player ? player->QueryPropInt(name) : 0;
}

int64_t RolePropQueryMgr::CheckGetPropertyInt64(std::string_view name) {
    const Shared<GameObj> player = Player();
    return player ? player->QueryPropInt64(name) : 0;
}

float RolePropQueryMgr::CheckGetPropertyFloat(std::string_view name) {
    const Shared<GameObj> player = Player();
    return player ? player->QueryPropFloat(name) : 0.0f;
}

std::string RolePropQueryMgr::CheckGetPropertyString(std::string_view name) {
    const Shared<GameObj> player = Player();
    return player ? player->QueryPropString(name) : std::string();
}

ObjID RolePropQueryMgr::CheckGetPropertyObject(std::string_view name) {
    const Shared<GameObj> player = Player();
    return player ? player->QueryPropObject(name) : ObjID::zero;
}

#define KAGE_ROLE_PROP_DEFINE(type, reader, getter, property) \
    type RolePropQueryMgr::getter() { return reader(property); }
#define KAGE_ROLE_PROP_INT(getter, property) KAGE_ROLE_PROP_DEFINE(int, CheckGetPropertyInt, getter, property)
// Pairs an int64_t result with the 32-bit reader; the implicit conversion on return does the
// widening, so -5 stays -5.
#define KAGE_ROLE_PROP_WIDENED(getter, property) KAGE_ROLE_PROP_DEFINE(int64_t, CheckGetPropertyInt, getter, property)
#define KAGE_ROLE_PROP_INT64(getter, property) KAGE_ROLE_PROP_DEFINE(int64_t, CheckGetPropertyInt64, getter, property)
#define KAGE_ROLE_PROP_FLOAT(getter, property) KAGE_ROLE_PROP_DEFINE(float, CheckGetPropertyFloat, getter, property)
#define KAGE_ROLE_PROP_STRING(getter, property) \
    KAGE_ROLE_PROP_DEFINE(std::string, CheckGetPropertyString, getter, property)
#define KAGE_ROLE_PROP_OBJECT(getter, property) KAGE_ROLE_PROP_DEFINE(ObjID, CheckGetPropertyObject, getter, property)
KAGE_ROLE_PROPS_INT(KAGE_ROLE_PROP_INT)
KAGE_ROLE_PROPS_WIDENED(KAGE_ROLE_PROP_WIDENED)
KAGE_ROLE_PROPS_INT64(KAGE_ROLE_PROP_INT64)
KAGE_ROLE_PROPS_FLOAT(KAGE_ROLE_PROP_FLOAT)
KAGE_ROLE_PROPS_STRING(KAGE_ROLE_PROP_STRING)
KAGE_ROLE_PROPS_OBJECT(KAGE_ROLE_PROP_OBJECT)

}  // namespace kage
