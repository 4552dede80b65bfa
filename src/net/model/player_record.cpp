/*
 * Takes the player's object once, at construction, and searches its table; a player installed
 * later does not reach a reader that already exists.
 */
#include "net/model/player_record.h"

#include "common/interfaces/i_unit_object_manager.h"
#include "engine/core/installed.h"
#include "net/model/game_scene_obj.h"

namespace kage {

PlayerRecord::PlayerRecord(std::string_view name) : mOwner(IUnitObjectManager::PlayerDataIfInstalled()), mName(name) {}

int PlayerRecord::Find(int64_t id, int col) const {
    Var key;
    key.SetInt64(id);
    return mOwner ? mOwner->FindRecordRow(mName, col, key) : -1;
}

}  // namespace kage
