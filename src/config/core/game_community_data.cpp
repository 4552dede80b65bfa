#include "config/core/game_community_data.h"

#include "config/core/table.h"

namespace kage {

const StagedTable<GameCommunityData> kStaged;

void GameCommunityData::Declare(Table& table) const {
    table.File<GameCommunityData>("game_community")
        .Column(&GameCommunityData::mId, "ID")
        .Column(&GameCommunityData::mIconPath, "IconPath")
        .Column(&GameCommunityData::mName, "Name")
        .Column(&GameCommunityData::mLinkPath, "LinkPath")
        .Into(mGameCommunityDataDic, &GameCommunityData::mId, OnRepeat::LogError("gameCommunity repeat:{}"))
        .KeptOnLoad();
}

}  // namespace kage
