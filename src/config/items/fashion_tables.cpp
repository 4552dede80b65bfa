// The five tables of costumes, jewelry and weapon skins.
#include <set>

#include "base/text.h"
#include "config/core/table.h"
#include "config/items/fashion_data.h"
#include "config/items/fashion_jewelry_part_data.h"
#include "config/items/fashion_jewelrys_data.h"
#include "config/items/fashion_part_data.h"
#include "config/items/weapon_fashion_data.h"

namespace kage {
namespace {

using namespace cells;

// The edge of the cube that OrDefaultSize puts in place of a zero collider size.
constexpr float kDefaultColliderSize = 0.2f;
// In UTF-8 this is two bytes, so it has to be replaced as a string and not as a single char.
constexpr std::string_view kNoBreakSpace = "\u00A0";

// The whole vector has to be zero for the default to apply: (0, 0, 0) becomes (0.2, 0.2, 0.2),
// while (0, 1, 1) stays as it is.
Vector3 OrDefaultSize(Vector3 size) {
    return size == Vector3() ? Vector3(kDefaultColliderSize, kDefaultColliderSize, kDefaultColliderSize) : size;
}

// Empty text gives null instead of a list, so the callers of GetModelIDs and GetPaths have to
// check the result before they walk it.
Shared<List<std::string>> PiecesOrNothing(std::string_view text) {
    return text.empty() ? nullptr : MakeShared<List<std::string>>(Split(text, ','));
}

// The columns are kept apart from the handling of rows because WeaponFashionData::Init needs them
// twice: to read the file, and to read a repeated row into the one already stored. ID and Weapon
// are both filled from the Weapon column, so they are equal in each row.
TableFile<FashionWeaponItem> WeaponColumns() {
    using Row = FashionWeaponItem;
    return TableFile<Row>("fashion_weapon")
        .Column(&Row::ID, "Weapon")
        .Column(&Row::Weapon, "Weapon")
        .Column(&Row::ItemID, "ItemID", ListOf<int64_t>(','))
        .Column(&Row::Job, "Job")
        .Column(&Row::Package, "Package")
        .Column(&Row::ModelID, "ModelID")
        .Column(&Row::path, "path")
        .Column(&Row::EnchantModelID, "EnchantModelID");
}

}  // namespace

// ---- Costumes

void FashionData::Init() {
    // Without this check a second call would append every row to mFashionList again, and
    // mAllFashionItem would get its first rows twice.
    if (fashionDataLoaded) return;
    using Row = FashionItem;
    // Holds the costumes met so far. The filter below captures it by reference, which works
    // because Load runs within this function, while the set still exists.
    std::set<int> costumes;
    // One pass fills three containers. mFashionDic is keyed by UnicID, and a later row with the
    // same ID takes the place of the former; mFashionList takes the rows unfiltered;
    // mAllFashionItem takes a row only if its costume was not yet in the set. Rows with Fashion 5,
    // 5, 6 therefore put the first and the third into mAllFashionItem.
    TableFile<Row>("fashion")
        .Marks(fashionDataLoaded)
        .Column(&Row::ID, "UnicID")
        .Column(&Row::Fashion, "Fashion")
        .Column(&Row::Color, "Color")
        .Column(&Row::Job, "Job")
        .Column(&Row::ColorItem, "ColorItem")
        .Column(&Row::ColorMoney, "ColorMoney")
        .Column(&Row::ResetItem, "ResetItem")
        .Column(&Row::ItemID, "ItemID")
        .Column(&Row::ModelID, "ModelID")
        .Column(&Row::parts, "Part", ListOf<int>(','))
        .Column(&Row::subParts, "subId", ListOf<Shared<List<int>>>(';', ListOf<int>(',')))
        .Column(&Row::ColorPath, "ColorPath")
        .Column(&Row::IsWay, "IsWay")
        .Column(&Row::colorParts, "ColorPart", ListOf<int>(','))
        .Column(&Row::FrontV, "FrontV")
        .Column(&Row::RimPower, "RimPower")
        .Column(&Row::RimIntensity, "RimIntensity")
        .Column(&Row::flash, "flash")
        .Column(&Row::FrontVMin, "FrontVMin")
        .Column(&Row::HeadIcon, "HeadIcon")
        .Numbered(&Row::JumpColors, "JumpColor0", 4, ColorOf())
        .Hook([](Row& row, const BinXmlNode& node) {
            // Numbered has read four colours by now, JumpColor01 to JumpColor04. The raw text is
            // checked, since a parsed colour would not tell an empty cell from a real value; with
            // JumpColor04 empty, three colours are left.
            if (node.GetStringValue("JumpColor04").empty()) row.JumpColors.RemoveLast();
        })
        .Into(mFashionDic, &Row::ID, OnRepeat::Replace)
        .Into(mFashionList)
        .Into(mAllFashionItem)
        .Where([&costumes](const Row& row) { return costumes.insert(row.Fashion).second; })
        .Load();
}

Shared<FashionItem> FashionData::GetFashionItem(int fashionID) { return mFashionDic.Get(fashionID); }

Shared<List<int>> FashionData::GetParts(int fashionID) {
    return FieldOf(GetFashionItem(fashionID), &FashionItem::parts);
}

// The index counts the groups between semicolons in the subId column, from 0: with "1,2;3", index
// 1 is the group that holds 3.
Shared<List<int>> FashionData::GetSubPartsByIndex(int fashionID, int index) {
    // The list of groups can be null, so it is checked before the index is used.
    const auto groups = GetAllSubParts(fashionID);
    return groups ? groups->Get(index) : nullptr;
}

Shared<List<Shared<List<int>>>> FashionData::GetAllSubParts(int fashionID) {
    return FieldOf(GetFashionItem(fashionID), &FashionItem::subParts);
}

Shared<List<int>> FashionData::GetColorPartsByID(int fashionID) {
    return FieldOf(GetFashionItem(fashionID), &FashionItem::colorParts);
}

// Despite its name, itemID is compared with the row's Fashion and not with its ItemID. Neither
// Fashion nor Color is the key of the map, so the rows are searched one by one.
Shared<FashionItem> FashionData::GetFashionItemByIDAndColor(int64_t itemID, int color) {
    return FirstRow(mFashionDic, [=](const FashionItem& row) { return row.Fashion == itemID && row.Color == color; });
}

// Searches the plain list, since the map is keyed by row ID and cannot find the rows that share a
// costume.
RowList<FashionItem> FashionData::GetFashionAllColors(int fashionID) {
    return RowsWith(mFashionList, &FashionItem::Fashion, fashionID);
}

void FashionPartData::Init() {
    if (fashionJewelryDataLoaded) return;
    using Row = FashionPartItem;
    // The ID is read as a byte though its field is an int, which matches the uint8_t that CanUse
    // takes. Each row goes both into the map by ID and into the groups by job and body part, and a
    // missing or zero colliderSize is replaced while the column is parsed.
    TableFile<Row>("fashion_part")
        .Marks(fashionJewelryDataLoaded)
        .Column(&Row::subId, "subId", As<uint8_t>())
        .Column(&Row::job, "job")
        .Column(&Row::part, "part")
        .Column(&Row::path, "path")
        .Column(&Row::child, "children")
        .Column(&Row::colliderOff, "colliderOff", Vector3Of())
        .Column(&Row::colliderSize, "colliderSize", Vector3Of().Then(OrDefaultSize))
        .Column(&Row::colliderRot, "colliderRot", Vector3Of())
        .Into(mFashionDic, &Row::subId, OnRepeat::Replace)
        .IntoNestedGroups(mFashionSubPartsDic, &Row::job, &Row::part)
        .Load();
}

Shared<FashionPartItem> FashionPartData::GetPartItemByID(int partID) { return mFashionDic.Get(partID); }

Shared<RowList<FashionPartItem>> FashionPartData::GetSubPartsByJobAndPart(int job, int part) {
    return FindNested(mFashionSubPartsDic, job, part);
}

// False for an unknown piece as well as for one of another job. A piece belongs to a single job,
// unlike jewelry, which lists several.
bool FashionPartData::CanUse(uint8_t jID, int job) {
    const Shared<FashionPartItem> piece = GetPartItemByID(jID);
    return piece && piece->job == job;
}

// ---- Jewelry

void FashionJewelrysData::Init() {
    if (fashionJewelryDataLoaded) return;
    using Row = FashionJewelrysItem;
    // The positions and rotations are lists of vectors separated by semicolons, with one entry for
    // each job. Both must keep the order of the jobs, because the getters pick an entry by its
    // place alone.
    TableFile<Row>("fashion_jewelry")
        .Marks(fashionJewelryDataLoaded)
        .Column(&Row::ID, "Jewelry")
        .Column(&Row::Jobs, "Job", ListOf<int>(','))
        .Column(&Row::ItemID, "ItemID")
        .Column(&Row::Part, "Part")
        .Column(&Row::ModelID, "ModelID")
        .Column(&Row::IsWay, "IsWay")
        .Column(&Row::localPos, "colliderOff", ListOf<Vector3>(';', Vector3Of()))
        .Column(&Row::localRot, "colliderRot", ListOf<Vector3>(';', Vector3Of()))
        .Into(mAllFashionItem)
        .Into(mFashionDic, &Row::ID, OnRepeat::Replace)
        .Load();
}

Shared<FashionJewelrysItem> FashionJewelrysData::GetJewelryItemByID(int jewelryID) {
    return mFashionDic.Get(jewelryID);
}

// An unknown piece has no jobs to search, so the answer is false.
bool FashionJewelrysData::CanUse(int jID, int job) {
    return FieldOf(GetJewelryItemByID(jID), &FashionJewelrysItem::Jobs).Contains(job);
}

// Jobs count from 1 and the list from 0: job 3 reads the entry at index 2.
Vector3 FashionJewelrysData::GetLocalPosition(int jID, int job) {
    return FieldOf(GetJewelryItemByID(jID), &FashionJewelrysItem::localPos).Get(job - 1);
}

// Uses the same index as GetLocalPosition, so the two lists have to stay in step.
Vector3 FashionJewelrysData::GetLocalRotation(int jID, int job) {
    return FieldOf(GetJewelryItemByID(jID), &FashionJewelrysItem::localRot).Get(job - 1);
}

void FashionJewelryPartData::Init() {
    if (fashionJewelryDataLoaded) return;
    using Row = FashionJewelryPartItem;
    // A job and part may occur once: a repeat is rejected by the nested map. IfStored applies the
    // same decision to the groups by job, so that both containers hold the same rows.
    TableFile<Row>("fashion_jewelry_part")
        .Marks(fashionJewelryDataLoaded)
        .Column(&Row::ID, "ID")
        .Column(&Row::job, "job")
        .Column(&Row::part, "part")
        .Column(&Row::path, "path")
        .IntoNested(mFashionJewelryPartDic, &Row::job, &Row::part, OnRepeat::Reject)
        .IntoGroups(mFashionJewelryPartsDic, &Row::job)
        .IfStored()
        .Load();
}

Shared<FashionJewelryPartItem> FashionJewelryPartData::GetItemByID(uint8_t job, uint8_t part) {
    return FindNested(mFashionJewelryPartDic, job, part);
}

Shared<RowList<FashionJewelryPartItem>> FashionJewelryPartData::GetJewelryPartsByJob(uint8_t job) {
    return mFashionJewelryPartsDic.Get(job);
}

// ---- Weapon skins

Shared<List<std::string>> FashionWeaponItem::GetModelIDs() {
    // The flag is set by the same call that tests it, so the text is split on the first request
    // and not again, even when the result was null. A test of mModels for null would split an
    // empty ModelID every time.
    if (!std::exchange(bModelIDParse, true)) mModels = PiecesOrNothing(ModelID);
    return mModels;
}

Shared<List<std::string>> FashionWeaponItem::GetPaths() {
    // No-break spaces become plain ones before the split, so the pieces contain ordinary spaces.
    // The pieces are strings of their own and do not depend on the replaced text, which is gone
    // after this statement.
    if (!std::exchange(bPathParse, true)) mPaths = PiecesOrNothing(Replace(path, kNoBreakSpace, " "));
    return mPaths;
}

// Rows are stored by hand here because a repeated ID is merged into the stored row instead of
// replacing it. The handler captures its own copy of the columns for that second read.
void WeaponFashionData::Init() {
    WeaponColumns()
        .Marks(WeaponFashionDataLoaded)
        .Each([columns = WeaponColumns()](const Shared<FashionWeaponItem>& row, const BinXmlNode& node) {
            // Indexing creates an empty slot for a job not met before, and the next line gives it
            // a list. The reference lets that list land in the map itself.
            Shared<RowList<FashionWeaponItem>>& ofJob = mJobWeaponFashionDic[row->Job];
            if (!ofJob) ofJob = MakeShared<RowList<FashionWeaponItem>>();
            if (mWeaponFashionDic.TryAdd(row->ID, row)) {
                // Only a new ID is added to the job's list; a repeat would show the same weapon
                // twice.
                ofJob->Add(row);
            } else {
                // Overwrites the fields of the stored object from the later node. The job's list
                // shares that object, so it shows the new values without being touched.
                columns.ReadInto(GetItemById(row->ID), node);
            }
        })
        .Load();
}

// The maps have to be emptied along with the flag: on a new Init, an ID left behind would count as
// a repeat, and its row would not be added to the list of its job.
void WeaponFashionData::Clear() {
    WeaponFashionDataLoaded = false;
    mWeaponFashionDic.Clear();
    mJobWeaponFashionDic.Clear();
}

Shared<FashionWeaponItem> WeaponFashionData::GetItemById(int id) { return mWeaponFashionDic.Get(id); }

Shared<RowList<FashionWeaponItem>> WeaponFashionData::GetAllWeaponByJob(uint8_t job) {
    return mJobWeaponFashionDic.Get(job);
}

}  // namespace kage
