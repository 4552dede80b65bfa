/*
 * Describes the file in one function, which both the staged load and the parsing of a given
 * document use, so their columns and their handling of repeats agree.
 */
#include "config/core/game_community_data.h"

#include "config/core/table.h"

namespace kage {

const StagedTable<GameCommunityData> kStaged;

namespace {

TableFile<GameCommunityData> GameCommunityFile() {
    return TableFile<GameCommunityData>("game_community")
        .Column(&GameCommunityData::mId, "ID")
        .Column(&GameCommunityData::mIconPath, "IconPath")
        .Column(&GameCommunityData::mName, "Name")
        .Column(&GameCommunityData::mLinkPath, "LinkPath")
        .Into(GameCommunityData::mGameCommunityDataDic, &GameCommunityData::mId,
              OnRepeat::LogError("gameCommunity repeat:{}"))
        .KeptOnLoad();
}

}  // namespace

void GameCommunityData::Declare(Table& table) const { table.Add(GameCommunityFile()); }

void GameCommunityData::ParseGameCommunityXML(const BinXmlNode& doc, std::string_view head) {
    // Each call builds a new description, so the path set here affects this read alone.
    GameCommunityFile().At(head).ReadRows(doc);
}

}  // namespace kage
