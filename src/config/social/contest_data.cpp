/*
 * Describes the tables of the contests between players and answers queries on their static maps.
 * Two of the files serve two row types at once, so each of their nodes is read a second time by a
 * helper reader. The group fight classes build one file description and use it both for the normal
 * load and for reading a document or asset handed to them directly. The jump points differ from
 * the rest in that a query triggers their load.
 */
#include "config/social/contest_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

namespace {

const StagedTable<NinJaSportsPVP> kStagedNinJaSportsPVP;
const StagedTable<GroupPKData> kStagedGroupPKData;
const StagedTable<GroupPKVormelData> kStagedGroupPKVormelData;
const StagedTable<PlayerSnatch> kStagedPlayerSnatch;
const StagedTable<RankBtnData> kStagedRankBtnData;

// Builds the description afresh at each call. Declare, ParseSkillXML and LoadGroupPKDataComplete
// all go through it, so the columns, the target map and the handling of repeats stay the same on
// each path. A new column belongs here and nowhere else.
TableFile<GroupPKData> GroupPKFile() {
    return TableFile<GroupPKData>("group_pk_config")
        .Column(&GroupPKData::mId, "ID")
        .Column(&GroupPKData::mBossAwardPreview, "BossAwardPreview")
        .Column(&GroupPKData::mVictoryAwardPreview, "VictoryAwardPreview")
        .Column(&GroupPKData::mDefeatAwardPreview, "DefeatAwardPreview")
        .Column(&GroupPKData::mDrawAwardPreview, "DrawAwardPreview")
        .Into(GroupPKData::mGroupPKDataDic, &GroupPKData::mId, OnRepeat::LogError("GroupPKData repeat:{}"))
        .KeptOnLoad();
}

// The counterpart of GroupPKFile for the mirethane rows, shared by the same three kinds of caller.
// The minimum and maximum are taken as written, and their order is not compared here.
TableFile<GroupPKVormelData> GroupPKVormelFile() {
    return TableFile<GroupPKVormelData>("group_pk_mirethane_config")
        .Column(&GroupPKVormelData::mId, "ID")
        .Column(&GroupPKVormelData::mMinMirethane, "MinMirethane")
        .Column(&GroupPKVormelData::mMaxMirethane, "MaxMirethane")
        .Column(&GroupPKVormelData::mAwardID, "AwardID")
        .Column(&GroupPKVormelData::mPreview, "Preview")
        .Into(GroupPKVormelData::mVormelDataDic, &GroupPKVormelData::mId,
              OnRepeat::LogError("GroupPKVormelData repeat:{}"))
        .KeptOnLoad();
}

}  // namespace

void NinJaSportsPVP::Declare(Table& table) const {
    // Reads the sub entry out of a node of the statistics file, for the Each step further down.
    const auto subEntry = TableFile<NinJaBookStatisSubItem>("ninjia_book_statistics")
                              .Column(&NinJaBookStatisSubItem::MainType, "MainType")
                              .Column(&NinJaBookStatisSubItem::SubType, "SubType")
                              .Column(&NinJaBookStatisSubItem::Des, "Des");
    table.File<NinJaSportsPVPItem>("ninja_sport_pvp")
        .Column(&NinJaSportsPVPItem::ID, "ID")
        .Column(&NinJaSportsPVPItem::Score, "Score")
        .Column(&NinJaSportsPVPItem::ParagraphDec, "ParagraphDec")
        .Column(&NinJaSportsPVPItem::ChangeNum, "ChangeNum")
        .Column(&NinJaSportsPVPItem::RewardItem1, "RewardItem1")
        .Column(&NinJaSportsPVPItem::RewardItem2, "RewardItem2")
        .Into(mNinJaSportsPVPItemDic, &NinJaSportsPVPItem::ID, OnRepeat::Replace);
    table.File<NinJaBookItem>("ninjia_book_trajectory")
        .Column(&NinJaBookItem::ID, "TrajectoryID")
        .Column(&NinJaBookItem::Content, "Des")
        .Into(mNinJaBookItemDic, &NinJaBookItem::ID, OnRepeat::Replace);
    // The main entries are keyed by SortType, not ID, and the first row of a sort type supplies
    // its texts. Each still visits the later rows, since they carry further sub entries. The sub
    // entries' map is not the target of Into, so Empties has to name it separately.
    table.File<NinJaBookStatisItem>("ninjia_book_statistics")
        .Column(&NinJaBookStatisItem::ID, "ID")
        .Column(&NinJaBookStatisItem::MainType, "MainType")
        .Column(&NinJaBookStatisItem::SortType, "SortType")
        .Column(&NinJaBookStatisItem::MainDes, "MainDes")
        .Column(&NinJaBookStatisItem::Photo, "Photo")
        .Into(mNinJaBookStatisItemDic, &NinJaBookStatisItem::SortType, OnRepeat::KeepFirst)
        .Each([subEntry](const Shared<NinJaBookStatisItem>&, const BinXmlNode& node) {
            const Shared<NinJaBookStatisSubItem> entry = subEntry.ReadRow(node);
            // The key is SubType alone, so sub type numbers must be distinct across the main types
            // as well.
            mNinJaBookStatisSubItemDic.Set(entry->SubType, entry);
        })
        .Empties(mNinJaBookStatisSubItemDic);
    // The key is StoryID, so GetNinJaBookCGItemById expects a story's id and not the row's ID.
    table.File<NinJaBookCGItem>("ninjia_book_cg")
        .Column(&NinJaBookCGItem::ID, "ID")
        .Column(&NinJaBookCGItem::StoryID, "StoryID")
        .Column(&NinJaBookCGItem::Type, "Type")
        .Column(&NinJaBookCGItem::Unlock, "Unlock")
        .Column(&NinJaBookCGItem::CGName, "CGName")
        .Column(&NinJaBookCGItem::Name, "Name")
        .Into(mNinJaBookCGItemDic, &NinJaBookCGItem::StoryID, OnRepeat::Replace);
    table.File<NinJaPVPRankRewardItem>("single_matchmaking_season_rank_reward")
        .At("Object/Property")
        .Column(&NinJaPVPRankRewardItem::ID, "ID")
        .Column(&NinJaPVPRankRewardItem::MinLadderRank, "MinLadderRank")
        .Column(&NinJaPVPRankRewardItem::MaxLadderRank, "MaxLadderRank")
        .Column(&NinJaPVPRankRewardItem::RewardID, "RewardID")
        .Into(mNinJaPVPRankRewardItemDic, &NinJaPVPRankRewardItem::ID, OnRepeat::Replace);
}

RowList<NinJaSportsPVPItem> NinJaSportsPVP::GetItemList() { return mNinJaSportsPVPItemDic.Values(); }

Shared<NinJaSportsPVPItem> NinJaSportsPVP::GetNinJaSportsPVPItemByScore(int score) {
    // Only the top of a range is compared, so the answer is right only if the map runs from the
    // lowest top to the highest. With tops 100 and 200, a score of 100 gives the first row, 101
    // the second, and 201 matches none. Any score under the first top, negative ones included,
    // gives the first row.
    return FirstRow(mNinJaSportsPVPItemDic, [=](const NinJaSportsPVPItem& range) { return range.Score >= score; });
}

List<std::string> NinJaSportsPVP::GetSroceList() {
    List<std::string> texts;
    // The top of the previous range. Starting from 0 makes the first range begin at 1.
    int64_t below = 0;
    for (const auto& [id, range] : mNinJaSportsPVPItemDic) {
        // The exchange hands out the previous top and stores the current one for the next turn, so
        // one more than the old value is where this range begins. Tops 100 and 200 give "1-100&"
        // and "101-200&", each followed by its description. Like the lookup by score, this needs
        // the rows in rising order.
        texts.Add(fmt::format("{}-{}&{}", std::exchange(below, range->Score) + 1, range->Score, range->ParagraphDec));
    }
    return texts;
}

// The texts come from the score ranges; the rank reward rows are served by
// GetNinJaPVPRankRewardItemList.
List<std::string> NinJaSportsPVP::GetPVPRankRewardList() { return GetSroceList(); }

Shared<NinJaBookItem> NinJaSportsPVP::GetNinJaBookById(int id) { return mNinJaBookItemDic.Get(id); }

Shared<NinJaBookStatisItem> NinJaSportsPVP::GetNinJaBookStatisItem(int sortType) {
    return mNinJaBookStatisItemDic.Get(sortType);
}

Shared<NinJaBookStatisSubItem> NinJaSportsPVP::GetNinJaBookStatisSubIteme(int subType) {
    return mNinJaBookStatisSubItemDic.Get(subType);
}

// Counts sort types, not rows of the file: rows with sort types 1, 1, 2, 2, 2 count as 2.
int NinJaSportsPVP::GetNinJaBookStateisCount() { return mNinJaBookStatisItemDic.Count(); }

Shared<NinJaBookCGItem> NinJaSportsPVP::GetNinJaBookCGItemById(int storyID) { return mNinJaBookCGItemDic.Get(storyID); }

RowList<NinJaBookCGItem> NinJaSportsPVP::GetNinJaBookCGItem() { return mNinJaBookCGItemDic.Values(); }

RowList<NinJaBookCGItem> NinJaSportsPVP::GetNinJaBookCGItemByType(int type) {
    return RowsWhere(mNinJaBookCGItemDic, [=](const NinJaBookCGItem& story) { return story.Type == type; });
}

RowList<NinJaPVPRankRewardItem> NinJaSportsPVP::GetNinJaPVPRankRewardItemList() {
    return mNinJaPVPRankRewardItemDic.Values();
}

void GroupPKData::Declare(Table& table) const { table.Add(GroupPKFile()); }

// Hands out the map itself by reference, so a change made by the caller is seen by everyone who
// reads it.
RowMap<int, GroupPKData>& GroupPKData::GroupPKDataDic() { return mGroupPKDataDic; }

// Takes a document that is already parsed, with `head` as the path to its rows, in the form that
// the other tables here write as "Object/Property".
void GroupPKData::ParseSkillXML(const BinXmlNode& doc, std::string_view head) { GroupPKFile().At(head).ReadRows(doc); }

void GroupPKData::LoadGroupPKDataComplete(const Any& asset, const Any& /*user*/) { GroupPKFile().Read(asset); }

void GroupPKVormelData::Declare(Table& table) const { table.Add(GroupPKVormelFile()); }

RowMap<int, GroupPKVormelData>& GroupPKVormelData::VormelDataDic() { return mVormelDataDic; }

// Works as GroupPKData::ParseSkillXML does, with the rows going to the map of this class.
void GroupPKVormelData::ParseSkillXML(const BinXmlNode& doc, std::string_view head) {
    GroupPKVormelFile().At(head).ReadRows(doc);
}

void GroupPKVormelData::LoadVormelDataComplete(const Any& asset, const Any& /*user*/) {
    GroupPKVormelFile().Read(asset);
}

void PlayerSnatch::Declare(Table& table) const {
    // "Step" names the child nodes of a scene's row here, not a file of its own. The position
    // needs a hook because it is put together from three attributes, while a column fills one
    // field from one.
    const auto points =
        TableFile<PlayerSnatchItem>("Step")
            .Column(&PlayerSnatchItem::Index, "Index")
            .Column(&PlayerSnatchItem::MinRange, "MinRange")
            .Column(&PlayerSnatchItem::MaxRange, "MaxRange")
            .Hook([](PlayerSnatchItem& point, const BinXmlNode& node) {
                point.Position = {node.GetFloatValue("X"), node.GetFloatValue("Y"), node.GetFloatValue("Z")};
            });
    // Group is a comma list, so "3,5" puts the same points in scenes 3 and 5. MarksAfter names the
    // flag that the query below passes to LoadOnQuery, and the two must stay the same flag.
    table.File<PlayerSnatchScene>("player_snatch")
        .At("Object/Property")
        .Column(&PlayerSnatchScene::ID, "ID")
        .Column(&PlayerSnatchScene::Group, "Group", ListOf<int>(','))
        .Column(&PlayerSnatchScene::Level, "Level")
        .Children(&PlayerSnatchScene::Points, points)
        .Into(mPlayerSnatchs, &PlayerSnatchScene::ID, OnRepeat::Reject)
        .MarksAfter(mInited);
}

Shared<RowList<PlayerSnatchItem>> PlayerSnatch::GetJumpPointsBySceneAndLevel(int sceneID, uint16_t level) {
    // This has to come before the search, or the first query would look through an empty map.
    LoadOnQuery<PlayerSnatch>(mInited);
    // Level is a lower limit: a row with level 30 fits players of level 30 and 45 but not 29. When
    // several rows fit, the first in the map is taken, even if a later one has a closer level.
    const auto fits = [=](const PlayerSnatchScene& row) { return row.Group.Contains(sceneID) && row.Level <= level; };
    // When no row fits, the field of the missing row comes back as its default, a null list.
    return FieldOf(FirstRow(mPlayerSnatchs, fits), &PlayerSnatchScene::Points);
}

void RankBtnData::Declare(Table& table) const {
    const auto subButton = TableFile<RankBtnSubItem>("rank_btn_conf")
                               .Column(&RankBtnSubItem::SubType, "SubType")
                               .Column(&RankBtnSubItem::Decs2, "Decs2")
                               .Column(&RankBtnSubItem::RecordName, "RecordName")
                               .Column(&RankBtnSubItem::Job, "Job");
    table.File<RankBtnItem>("rank_btn_conf")
        .Column(&RankBtnItem::Type, "Type")
        .Column(&RankBtnItem::Decs1, "Decs1")
        .Column(&RankBtnItem::RecordName, "RecordName")
        .Into(mRankBtnItemDic, &RankBtnItem::Type, OnRepeat::KeepFirst)
        .Each([subButton](const Shared<RankBtnItem>& button, const BinXmlNode& node) {
            const Shared<RankBtnSubItem> sub = subButton.ReadRow(node);
            // A sub type of 0 marks a row that describes only the button itself. The button is
            // fetched by key because a repeated type keeps its first row, and `button` may be a
            // later one. TryAdd likewise leaves the first sub-button of a sub type in place.
            if (sub->SubType != 0) mRankBtnItemDic.At(button->Type)->mRankBtnSubItemDic.TryAdd(sub->SubType, sub);
        });
}

}  // namespace kage
