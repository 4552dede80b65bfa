/*
 * Finds rows by id in one named record of the player data taken at construction; without data the
 * result is -1.
 */
#include "unit/player/player_record.h"

#include "net/model/game_scene_obj.h"
#include "unit/registry/local_player.h"

namespace kage {

PlayerRecord::PlayerRecord(std::string_view name) : mOwner(LocalPlayerData()), mName(name) {}

int PlayerRecord::Find(int64_t id, int col) const {
    Var key;
    key.SetInt64(id);
    return mOwner ? mOwner->FindRecordRow(mName, col, key) : -1;
}

}  // namespace kage
