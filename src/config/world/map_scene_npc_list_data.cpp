/*
 * Answers which of a scene's NPC markers have a given type and which types occur at all, scanning
 * MapNpcDataList afresh at each call.
 */
#include "common/log_manager.h"
#include "config/world/map_data.h"

namespace kage {

RowList<MapNpcData> MapSceneNpcListData::GetNpcListByType(int type) const {
    return MapNpcDataList.Values().Where([type](const Shared<MapNpcData>& npc) { return npc->Type == type; });
}

List<int> MapSceneNpcListData::GetNpcListTypes() const {
    List<int> types;
    for (const auto& [index, npc] : MapNpcDataList) types.AddUnique(npc->Type);
    LogManager::Log("list :", types.Count());
    return types;
}

}  // namespace kage
