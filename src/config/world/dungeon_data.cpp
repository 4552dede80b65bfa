/*
 * Loads three tables, chapter, mainchapter and multi_scene, into static maps and answers lookups
 * on them. A Declare method binds the columns to fields and files each row under its id. Copies
 * and multi_scene rows are filed a second time by NPC and by the scene of their door, so those
 * questions need no scan. The queries only read the maps, so they find nothing until the rows have
 * been stored. Copies keep their door position and path as text and parse them when first asked,
 * whereas multi_scene rows are parsed in full while loading.
 */
#include "config/world/dungeon_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

namespace {

const StagedTable<ChapterData> kStagedCopies;
const StagedTable<MainChapterData> kStagedChapters;
const StagedTable<MultiSceneData> kStagedDungeons;

// Ids are cut down to a multiple of this to get the chapter: 70201003 / 1000 * 1000 = 70201000.
constexpr int64_t kCopiesInChapter = 1000;
// The bound is inclusive: 70201000 still counts as ordinary, 70201001 does not.
constexpr int64_t kLastOrdinaryCopy = 70201000;

// Keeps the pieces at odd positions: "1,501,2,502" gives 501 and 502. A last piece without a
// partner is dropped, so "1,501,2" gives 501 alone, and a single piece gives an empty list.
List<int64_t> EverySecondNumber(std::string_view text) {
    const Pieces pieces(text, ',');
    List<int64_t> numbers;
    for (int i = 1; i < pieces.Count(); i += 2) numbers.Add(pieces.Number<int64_t>(i));
    return numbers;
}

}  // namespace

Vector3 CopyItem::pos() {
    // The zero vector stands for "not parsed yet". A door that really lies at the origin is
    // therefore parsed again at each call, with the same result.
    if (mPos != Vector3::Zero()) return mPos;
    const Pieces pieces(posStr, ',');
    // Two numbers are x and z on the ground: "12,30" becomes (12, 0, 30). Any other count leaves
    // the whole text to Vector3Of.
    return mPos =
               pieces.Count() == 2 ? Vector3{pieces.Number<float>(0), 0, pieces.Number<float>(1)} : Vector3Of()(posStr);
}

Shared<List<Vector3>> CopyItem::Path() {
    // The null pointer marks an unparsed path, and it stays null for empty text, so callers must
    // test the result. Later calls hand out the same list, and a change made to it would be seen
    // by all its holders.
    if (!mPath && !pathStr.empty()) mPath = MakeShared<List<Vector3>>(ListOf<Vector3>(';', Vector3Of())(pathStr));
    return mPath;
}

// Files a copy in four maps. The chapter groups use the rounded id, and npcID2CopyIDDic keeps bare
// ids where the other maps keep rows.
void ChapterData::Declare(Table& table) const {
    table.File<CopyItem>("chapter")
        .Column(&CopyItem::Id, "ID")
        .Column(&CopyItem::Name, "Name")
        .Column(&CopyItem::BeginStoryId, "BeginStoryId")
        .Column(&CopyItem::EndStoryId, "EndStoryId")
        .Column(&CopyItem::Unlocklevel, "Unlocklevel")
        .Column(&CopyItem::LevelLimit, "LevelLimit")
        .Column(&CopyItem::SceneId, "SceneId")
        .Column(&CopyItem::DropIcons, "DropIcons")
        .Column(&CopyItem::LimitCount, "LimitCount")
        .Column(&CopyItem::StarCond1, "StarShow1")
        .Column(&CopyItem::StarCond2, "StarShow2")
        .Column(&CopyItem::RecoFightVal, "RecoFightVal")
        .Column(&CopyItem::Time, "Time", 150)
        .Column(&CopyItem::pathStr, "AutoPath")
        .Column(&CopyItem::Level, "Level")
        .Column(&CopyItem::TargetScene, "scene")
        .Column(&CopyItem::posStr, "location")
        .Column(&CopyItem::Num, "Num")
        .Column(&CopyItem::FuncNpcID, "FuncNpcID")
        .Column(&CopyItem::BattleInfo, "BattleInfo")
        .Column(&CopyItem::BattlePhoto, "Photo")
        .Column(&CopyItem::PartnerID, "Partner")
        .Column(&CopyItem::FirstDropIcons, "FirstDropIcons")
        .Column(&CopyItem::TempPartnerBattle, "Temp", Flag())
        .Column(&CopyItem::Difficult, "Difficult")
        .Column(&CopyItem::FirstAwardId, "FirstAwardId")
        .Column(&CopyItem::SweepAwardId, "SweepAwardId")
        .Column(&CopyItem::LockPartner, "LockPartner")
        .Into(mCopyItemDic, &CopyItem::Id, OnRepeat::Replace)
        .IntoGroups(mCopyDic, [](const CopyItem& copy) { return copy.Id / kCopiesInChapter * kCopiesInChapter; })
        .IntoGroups(npcID2CopyIDDic, &CopyItem::FuncNpcID, &CopyItem::Id)
        .IntoGroups(mTargetScenceDoor, &CopyItem::TargetScene);
}

Shared<CopyItem> ChapterData::GetCopyDataByID(int64_t id) { return mCopyItemDic.Get(id); }

// Scans the copies, as no map is keyed by SceneId. If several copies share the scene, only one of
// them is returned.
Shared<CopyItem> ChapterData::GetCopyDataBySceneID(int sceneID) {
    return FirstRow(mCopyItemDic, [=](const CopyItem& copy) { return copy.SceneId == sceneID; });
}

// Goes by the Difficult column, and only the value 1 counts. HasCopyBy judges by the id instead,
// so the two answers rest on different data.
bool ChapterData::IsDifficult(int64_t id) { return FieldOf(GetCopyDataByID(id), &CopyItem::Difficult) == 1; }

// The keys are multiples of 1000, so a copy's own id such as 70201003 finds no group unless it is
// rounded down first.
Shared<RowList<CopyItem>> ChapterData::GetCopyLevelList(int64_t id) { return mCopyDic.Get(id); }

int ChapterData::GetCopyLevelCount(int64_t id) { return GetCopyLevelList(id) ? GetCopyLevelList(id)->Count() : 0; }

// Keyed by the scene where the door stands; for the scene inside the copy use
// GetCopyDataBySceneID.
Shared<RowList<CopyItem>> ChapterData::GetTargetScenes(int sceneId) { return mTargetScenceDoor.Get(sceneId); }

Shared<List<int64_t>> ChapterData::GetChapterIDsByNPC(int64_t npcID) { return npcID2CopyIDDic.Get(npcID); }

bool ChapterData::HasCopyBy(int64_t npcID, bool simple) { return HasCopyBy(GetChapterIDsByNPC(npcID), simple); }

// A null or empty list gives false for both values of simple. With the ids 70101001 and 70201002,
// true is answered by the first and false by the second.
bool ChapterData::HasCopyBy(Shared<List<int64_t>> chapterIDs, bool simple) {
    return chapterIDs &&
           std::ranges::any_of(*chapterIDs, [=](int64_t id) { return (id <= kLastOrdinaryCopy) == simple; });
}

// This mCopyDic holds one row per chapter id, unlike the map of the same name in ChapterData,
// which holds groups of copies.
void MainChapterData::Declare(Table& table) const {
    table.File<ChapterItem>("mainchapter")
        .Column(&ChapterItem::Id, "ID")
        .Column(&ChapterItem::Name, "Name")
        .Column(&ChapterItem::NextLevel, "NextLevel")
        .Column(&ChapterItem::SoundId, "SoundId")
        .Column(&ChapterItem::TotalStar, "TotalStar")
        .Column(&ChapterItem::Star1, "Star1")
        .Column(&ChapterItem::Star2, "Star2")
        .Column(&ChapterItem::Star3, "Star3")
        .Column(&ChapterItem::DropItems, "DropItems")
        .Column(&ChapterItem::DropItem1, "DropItem1")
        .Column(&ChapterItem::DropItem2, "DropItem2")
        .Column(&ChapterItem::DropItem3, "DropItem3")
        .Into(mCopyDic, &ChapterItem::Id, OnRepeat::Replace);
}

Shared<ChapterItem> MainChapterData::GetChapterByID(int64_t id) { return mCopyDic.Get(id); }

// SceneID goes through EverySecondNumber, so one dungeon can own several scenes.
void MultiSceneData::Declare(Table& table) const {
    table.File<MultiDataItem>("multi_scene")
        .Column(&MultiDataItem::ID, "ID")
        .Column(&MultiDataItem::SceneID, "SceneID", Parse(&EverySecondNumber))
        .Column(&MultiDataItem::BonusTime, "BonusTime")
        .Column(&MultiDataItem::Time, "Time")
        .Column(&MultiDataItem::Path, "AutoPath", ListOf<Vector3>(';', Vector3Of(), Empty::OnePiece))
        .Column(&MultiDataItem::LeaveTime, "LeaveTime")
        .Column(&MultiDataItem::scene, "scene")
        .Column(&MultiDataItem::location, "location", GroundPosition())
        .Column(&MultiDataItem::FuncNpcID, "FuncNpcID")
        .Column(&MultiDataItem::MinPlayer, "MinPlayer")
        .Column(&MultiDataItem::MaxPlayer, "MaxPlayer")
        .Column(&MultiDataItem::TeamWith, "TeamWith", Flag())
        .Column(&MultiDataItem::TipStatus, "TipStatus")
        .Column(&MultiDataItem::TempPartnerBattle, "Temp", Flag())
        .Column(&MultiDataItem::Name, "Name")
        .Column(&MultiDataItem::Photo, "Photo")
        .Column(&MultiDataItem::BattleInfo, "BattleInfo")
        .Column(&MultiDataItem::PartnerID, "Partner")
        .Column(&MultiDataItem::LockPartner, "LockPartner")
        .Into(mDataDic, &MultiDataItem::ID, OnRepeat::Replace)
        .IntoGroups(mTargetScenceDoor, &MultiDataItem::scene)
        .IntoGroups(npcID2CopyIDDic, &MultiDataItem::FuncNpcID);
}

Shared<MultiDataItem> MultiSceneData::GetItemByID(int64_t id) { return mDataDic.Get(id); }

// The id is the dungeon's own ID, not that of an NPC; for an NPC use GetMultiIDsByNPC.
Shared<MultiDataItem> MultiSceneData::GetFuncNpcOpen(int id) { return GetItemByID(id); }

Shared<MultiDataItem> MultiSceneData::GetItemBySceneID(int sceneId) {
    return FirstRow(mDataDic, [=](const MultiDataItem& dungeon) { return dungeon.SceneID.Contains(sceneId); });
}

Shared<RowList<MultiDataItem>> MultiSceneData::GetSceneDoors(int sceneId) { return mTargetScenceDoor.Get(sceneId); }

// Returns whole rows, where ChapterData::GetChapterIDsByNPC returns ids.
Shared<RowList<MultiDataItem>> MultiSceneData::GetMultiIDsByNPC(int64_t npcId) { return npcID2CopyIDDic.Get(npcId); }

bool MultiSceneData::HasCopyBy(const RowList<MultiDataItem>& dungeons) {
    // Looks up each ID in the loaded table and stops at the first one found; an empty list gives
    // false.
    return FirstRow(dungeons, [](const MultiDataItem& dungeon) { return mDataDic.Contains(dungeon.ID); }) != nullptr;
}

}  // namespace kage
