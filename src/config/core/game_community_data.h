// The links to the game's communities. The class is both the table and its row.
#pragma once

#include <string>
#include <string_view>

#include "config/core/bin_xml.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

class GameCommunityData : public IConfigData {
public:
    PROPERTY static RowMap<int, GameCommunityData>& GameCommunityDataDic() { return mGameCommunityDataDic; }
    // Adds the links at the row path below `doc` to those there are; a repeated id is logged and left out.
    static void ParseGameCommunityXML(const BinXmlNode& doc, std::string_view head);

    int mId = 0;
    std::string mIconPath;
    std::string mName;
    std::string mLinkPath;

    static inline RowMap<int, GameCommunityData> mGameCommunityDataDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
