// Contests between players: ninja sports, group fights, jump points and rankings.
#pragma once

#include <cstdint>
#include <string>

#include "base/any.h"
#include "base/math.h"
#include "config/core/bin_xml.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// `Score` is the top of its range.
struct NinJaSportsPVPItem {
    int ID = 0;
    int64_t Score = 0;
    std::string ParagraphDec;
    int ChangeNum = 0;
    std::string RewardItem1;
    std::string RewardItem2;
};

struct NinJaBookItem {
    int ID = 0;
    std::string Content;
};

struct NinJaBookStatisSubItem {
    int MainType = 0;
    int SubType = 0;
    std::string Des;
};

struct NinJaBookStatisItem {
    int ID = 0;
    int MainType = 0;
    int SortType = 0;
    std::string MainDes;
    std::string Photo;
    Shared<RowList<NinJaBookStatisSubItem>> mNinJaBookStatisSubItem;
};

struct NinJaBookCGItem {
    int ID = 0;
    int StoryID = 0;
    int Type = 0;
    int Unlock = 0;
    std::string CGName;
    std::string Name;
};

struct NinJaPVPRankRewardItem {
    int ID = 0;
    int MinLadderRank = 0;
    int MaxLadderRank = 0;
    std::string RewardID;
};

// The ninja sports' ranges of score and rank, and the ninja book.
class NinJaSportsPVP : public IConfigData {
public:
    static RowList<NinJaSportsPVPItem> GetItemList();
    static Shared<NinJaSportsPVPItem> GetNinJaSportsPVPItemByScore(int score);
    // "lowest-highest&description" for each range. Scripts expect the same of the second.
    static List<std::string> GetSroceList();
    static List<std::string> GetPVPRankRewardList();

    static Shared<NinJaBookItem> GetNinJaBookById(int id);
    static Shared<NinJaBookStatisItem> GetNinJaBookStatisItem(int sortType);
    static Shared<NinJaBookStatisSubItem> GetNinJaBookStatisSubIteme(int subType);
    static int GetNinJaBookStateisCount();
    static Shared<NinJaBookCGItem> GetNinJaBookCGItemById(int storyID);
    static RowList<NinJaBookCGItem> GetNinJaBookCGItem();
    static RowList<NinJaBookCGItem> GetNinJaBookCGItemByType(int type);
    static RowList<NinJaPVPRankRewardItem> GetNinJaPVPRankRewardItemList();

    static inline RowMap<int, NinJaSportsPVPItem> mNinJaSportsPVPItemDic;
    static inline RowMap<int, NinJaBookItem> mNinJaBookItemDic;
    static inline RowMap<int, NinJaBookStatisItem> mNinJaBookStatisItemDic;
    static inline RowMap<int, NinJaBookStatisSubItem> mNinJaBookStatisSubItemDic;
    static inline RowMap<int, NinJaBookCGItem> mNinJaBookCGItemDic;
    static inline RowMap<int, NinJaPVPRankRewardItem> mNinJaPVPRankRewardItemDic;

private:
    void Declare(Table& table) const override;
};

// Its rows are of this class too. A load adds to what is there.
class GroupPKData : public IConfigData {
public:
    PROPERTY static RowMap<int, GroupPKData>& GroupPKDataDic();
    static void ParseSkillXML(const BinXmlNode& doc, std::string_view head);
    static void LoadGroupPKDataComplete(const Any& asset, const Any& /*user*/);

    int mId = 0;
    std::string mBossAwardPreview;
    std::string mVictoryAwardPreview;
    std::string mDefeatAwardPreview;
    std::string mDrawAwardPreview;

    static inline RowMap<int, GroupPKData> mGroupPKDataDic;

private:
    void Declare(Table& table) const override;
};

// Its rows are of this class too. A load adds to what is there.
class GroupPKVormelData : public IConfigData {
public:
    PROPERTY static RowMap<int, GroupPKVormelData>& VormelDataDic();
    static void ParseSkillXML(const BinXmlNode& doc, std::string_view head);
    static void LoadVormelDataComplete(const Any& asset, const Any& /*user*/);

    int mId = 0;
    int mMinMirethane = 0;
    int mMaxMirethane = 0;
    std::string mAwardID;
    std::string mPreview;

    static inline RowMap<int, GroupPKVormelData> mVormelDataDic;

private:
    void Declare(Table& table) const override;
};

// A point is offered while the player is between its two ranges from it.
struct PlayerSnatchItem {
    uint8_t Index = 0;
    Vector3 Position;
    uint8_t MinRange = 0;
    uint8_t MaxRange = 0;
};

// Group lists the scenes, and Level is the lowest role level.
struct PlayerSnatchScene {
    uint16_t ID = 0;
    List<int> Group;
    uint16_t Level = 0;
    Shared<RowList<PlayerSnatchItem>> Points;
};

// The points that players can jump to. It loads at its first query.
class PlayerSnatch : public IConfigData {
public:
    // Of the first row that fits.
    static Shared<RowList<PlayerSnatchItem>> GetJumpPointsBySceneAndLevel(int sceneID, uint16_t level);

    static inline RowMap<uint16_t, PlayerSnatchScene> mPlayerSnatchs;
    static inline bool mInited = false;

private:
    void Declare(Table& table) const override;
};

struct RankBtnSubItem {
    int SubType = 0;
    std::string Decs2;
    std::string RecordName;
    int Job = 0;
};

struct RankBtnItem {
    int Type = 0;
    std::string Decs1;
    std::string RecordName;
    RowMap<int, RankBtnSubItem> mRankBtnSubItemDic;
};

// The rankings' buttons: one for each type, made from its first row, with the rows' sub-buttons under it.
class RankBtnData : public IConfigData {
public:
    static inline RowMap<int, RankBtnItem> mRankBtnItemDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
