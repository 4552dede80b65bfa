/*
 * Copies the guild's building rows into new objects at each call, so a list already handed out
 * does not follow later changes to the record.
 */
#include "social/guild_data_provider.h"

#include "net/model/player_record.h"

namespace kage {

List<Shared<GuildBuildDataInfo>> GuildDataProvider::GetGuildBuildDataList() {
    const PlayerRecord record("GuildBuild");
    List<Shared<GuildBuildDataInfo>> buildings;
    for (int row = 0; row < record.Rows(); ++row) {
        // Columns 0 to 3 fill the fields in their declared order.
        buildings.Add(MakeShared<GuildBuildDataInfo>(record.Int(row, 0), record.Int(row, 1), record.Int(row, 2),
                                                     record.Int64(row, 3)));
    }
    return buildings;
}

}  // namespace kage
