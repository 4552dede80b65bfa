// The files of SkillInfoData.
#include "config/combat/skill_info_data.h"
#include "config/core/table.h"

namespace kage {

using namespace cells;

// No code here reads this object; it is there for what its construction does during static
// initialization. A const at namespace scope has internal linkage, so the kStaged of
// skill_point_data.cpp is a separate object.
const StagedTable<SkillInfoData> kStaged;

namespace {

// Reads three whole numbers and turns them into floats: "-120,45,0" gives (-120, 45, 0). The text
// needs three pieces, since indexes 0 to 2 are read without a look at the count.
Vector3 WholePosition(std::string_view text) {
    const Pieces pieces(text, ',');
    const auto axis = [&pieces](int index) { return static_cast<float>(ReadStrictly<int>(pieces[index])); };
    return {axis(0), axis(1), axis(2)};
}

// The columns come in numbered pairs, up to the first that lacks a half.
template <class Row>
void ReadParameters(Row& row, const BinXmlNode& node) {
    // There is no upper bound; the first gap ends the loop. With pairs 1, 2 and 4 filled, Params
    // gets two entries and pair 4 is never read, so numbering in the file must have no holes.
    for (int number = 1;; ++number) {
        const std::string base = node.GetStringValue("Parameter" + std::to_string(number));
        const std::string perLevel = node.GetStringValue("ParameterLevel" + std::to_string(number));
        // The test is on the text, before any conversion, so a written "0" counts as a value and
        // only an empty half ends the list.
        if (base.empty() || perLevel.empty()) return;
        row.Params.Add(
            MakeShared<SkillDescParameter>(SkillDescParameter{ReadNumber<float>(base), ReadNumber<float>(perLevel)}));
    }
}

void ReadCostItems(SkillAngerLevel& level, const BinXmlNode& node) {
    // "101:2,205:1" gives the ids 101, 205 and the counts 2, 1. A missing column is read as empty
    // text, which cannot split into two parts and so adds nothing.
    for (const std::string_view cost : Pieces(node.GetValue("CostItem").value_or(""), ',')) {
        const Pieces pair(cost, ':');
        // A piece that is not exactly id and count is skipped before either list grows. That keeps
        // both lists the same length, with each count at the position of its item.
        if (pair.Count() != 2) continue;
        level.CostItemId.Add(pair.Number<int64_t>(0));
        level.CostItemCount.Add(pair.Number<int>(1));
    }
}

}  // namespace

// Ties each file to a row type, its columns to fields, and the finished rows to one of the static
// containers that the getters read. The quoted names must match the files, and they often differ
// from the field names. The key given to Into decides what a getter can look up, and OnRepeat says
// how a repeated key is treated.
void SkillInfoData::Declare(Table& table) const {
    // The three groups stay as text here; SkillGroup1 to SkillGroup3 split them when they are
    // read.
    table.File<SkillRoleLibraryItem>("skill_role_library")
        .Column(&SkillRoleLibraryItem::Id, "ID")
        .Column(&SkillRoleLibraryItem::SkillGroupStr1, "SkillGroup1")
        .Column(&SkillRoleLibraryItem::SkillGroupStr2, "SkillGroup2")
        .Column(&SkillRoleLibraryItem::SkillGroupStr3, "SkillGroup3")
        .Into(mSkillRoleLibraryDic, &SkillRoleLibraryItem::Id, OnRepeat::Replace);

    // The default for an absent Pos has three pieces because WholePosition reads three.
    table.File<SkillEquipItem>("skillequip")
        .Column(&SkillEquipItem::Index, "ID")
        .Column(&SkillEquipItem::Type, "Type")
        .Column(&SkillEquipItem::UnLocalLevel, "UnLocalLevel")
        .Column(&SkillEquipItem::Pos, "Pos", Parse(&WholePosition).IfAbsent("0,0,0"))
        .Into(mSkillEquipDic, &SkillEquipItem::Index, OnRepeat::Reject);

    // The outer key is the job and the inner one the genre, the order in which GetSkillGenreInfo
    // passes them. Both are int, so a swap would compile and find the wrong rows.
    table.File<SkillGenreInfoItem>("skill_genre")
        .Column(&SkillGenreInfoItem::Job, "Job")
        .Column(&SkillGenreInfoItem::GenreIndex, "GenreIndex")
        .Column(&SkillGenreInfoItem::GenreName, "GenreName")
        .Column(&SkillGenreInfoItem::GenreDesc, "GenreDesc")
        .Column(&SkillGenreInfoItem::UnlockLevel, "UnlockLevel")
        .Column(&SkillGenreInfoItem::GenreIcon, "GenreIcon")
        .Column(&SkillGenreInfoItem::GenreNameIcon, "GenreNameIcon")
        .IntoNested(mSkillGenreInfoDic, &SkillGenreInfoItem::Job, &SkillGenreInfoItem::GenreIndex,
                    OnRepeat::LogError("skill_genre key repeat!"));

    // Columns that go to a field ending in Str are kept as text and split by the method of the
    // same name without Str. A row with an ID below 1 would be out of reach of GetSkillInfo,
    // though the lists by job would still show it.
    table.File<SkillInfoDataItem>("skill_info")
        .Column(&SkillInfoDataItem::Id, "ID", Strict<int64_t>())
        .Column(&SkillInfoDataItem::Job, "Job")
        .Column(&SkillInfoDataItem::Department, "Department")
        .Column(&SkillInfoDataItem::Type, "SkillType")
        .Column(&SkillInfoDataItem::LevelUpNRLStr, "LevelUpNRL")
        .Column(&SkillInfoDataItem::PreSkillId, "PreSkillId")
        .Column(&SkillInfoDataItem::NextSkillId, "NextSkillId")
        .Column(&SkillInfoDataItem::PreSkillLevelStr, "PreSkillLevel")
        .Column(&SkillInfoDataItem::ConsumeSkillPointStr, "ConsumeSkillPoint")
        .Column(&SkillInfoDataItem::ConsumeSkillItem, "ConsumeSkillItem")
        .Column(&SkillInfoDataItem::OriLevel, "OriLevel")
        .Column(&SkillInfoDataItem::MaxLevel, "MaxLevel")
        .Column(&SkillInfoDataItem::UnlockLevel, "UnlockLevel")
        .Column(&SkillInfoDataItem::IconPath, "IconPath")
        .Column(&SkillInfoDataItem::Ultimate, "BigRecruit")
        .Column(&SkillInfoDataItem::SkillVideoPathId, "SkillVideoPathId")
        .Column(&SkillInfoDataItem::SkillVideoPhotoPath, "SkillVideoPhotoPath")
        .Column(&SkillInfoDataItem::SkillInfoGuideStr, "SkillInfoGuide")
        .Column(&SkillInfoDataItem::SkillInfoId, "SkillInfo")
        .Column(&SkillInfoDataItem::RankUpSkillInfo, "RankUpSkillInfo")
        .Column(&SkillInfoDataItem::Open, "Open")
        .Column(&SkillInfoDataItem::Index, "Index")
        .Column(&SkillInfoDataItem::Name, "Name")
        .Column(&SkillInfoDataItem::UnlockLevel2, "UnlockLevel2")
        .Column(&SkillInfoDataItem::SkillCostId, "SkillCostId")
        .Column(&SkillInfoDataItem::UnLockPSInfoId, "UnLockPSInfoId")
        .Column(&SkillInfoDataItem::RankUpLevel, "RankUpLevel")
        .Column(&SkillInfoDataItem::RankUpSkillid, "RankUpSkillid")
        .Column(&SkillInfoDataItem::PSEffectId, "PSEffectId")
        .Column(&SkillInfoDataItem::skillRangeType, "SkillRangeType")
        .Into(mSkillInfoDataDic, &SkillInfoDataItem::Id, OnRepeat::LogError("skill_info.xml里有重复ID，ID：{}"));

    // Formulas are split once, at loading, and empty pieces are dropped: "a,,b" gives a and b.
    // Params have a varying number of columns, so a hook reads them instead of a fixed Column.
    table.File<SkillLevelDataItem>("skill_level")
        .Column(&SkillLevelDataItem::SkillId, "ID")
        .Column(&SkillLevelDataItem::Formulas, "Formula", ListOf<std::string>(',', Empty::SkipPieces))
        .Hook(&ReadParameters<SkillLevelDataItem>)
        .Into(mSkillLevelDataDic, &SkillLevelDataItem::SkillId, OnRepeat::LogError("skill_level.xml repeat ID:{}"));

    table.File<SkillViadoDataItem>("skillviedopath")
        .Column(&SkillViadoDataItem::Id, "ID")
        .Column(&SkillViadoDataItem::Path1, "Path1")
        .Column(&SkillViadoDataItem::Path2, "Path2")
        .Column(&SkillViadoDataItem::Path3, "Path3")
        .Into(mSkillViadoDataItemDic, &SkillViadoDataItem::Id, OnRepeat::Reject);

    // Has no key and no rule for repeats, so rows with the same job, genre and trick can stand
    // side by side. Empty::OnePiece makes an empty PrtnerInfo a list with one empty text, so a
    // count of 1 does not prove that there is content.
    table.File<SkillTrickInfo>("skill_trick")
        .Column(&SkillTrickInfo::Job, "Job")
        .Column(&SkillTrickInfo::GenreIndex, "GenreIndex")
        .Column(&SkillTrickInfo::Trick, "Trick")
        .Column(&SkillTrickInfo::skillStr, "Skill")
        .Column(&SkillTrickInfo::Name, "Name")
        .Column(&SkillTrickInfo::Desc, "Desc")
        .Column(&SkillTrickInfo::IsCustom, "IsCustom")
        .Column(&SkillTrickInfo::PrtnerInfo, "PrtnerInfo", ListOf<std::string>(';', Empty::OnePiece))
        .Column(&SkillTrickInfo::Level, "Level")
        .Into(mSkillTrickInfoDataList);

    // Nested by job first and then by genre, as GetSkillAngerInfo asks, although the columns are
    // listed the other way round.
    table.File<SkillAnger>("skill_anger")
        .Column(&SkillAnger::SkillID, "Skill")
        .Column(&SkillAnger::GenreIndex, "GenreIndex")
        .Column(&SkillAnger::Job, "Job")
        .Column(&SkillAnger::UnLockLevel, "UnlockLevel")
        .IntoNested(mSkillAngerDic, &SkillAnger::Job, &SkillAnger::GenreIndex, OnRepeat::KeepFirst);

    // The key comes from the "ID" column, while the column called "Level" fills NeedLevel.
    // GetSkillAngerLevelInfo therefore expects the ID. A CostCapital of "1:500" is split into type
    // 1 and count 500.
    table.File<SkillAngerLevel>("skill_anger_cost")
        .Column(&SkillAngerLevel::Level, "ID")
        .Column(&SkillAngerLevel::NeedLevel, "Level")
        .Hook(&ReadCostItems)
        .Split("CostCapital", ':', &SkillAngerLevel::CostCapitalType, &SkillAngerLevel::CostCapitalCount)
        .Into(mSkillAngerLevelDic, &SkillAngerLevel::Level, OnRepeat::Reject);

    // These rows feed two containers: one finds a row by skill and partner, the other lists the
    // rows of a skill. Both must be filled from the same rows, or GetSkillPartnerEnchanceInfo and
    // GetSkillCanEquipPartner would disagree. Close is read as an int although its field has 64
    // bits.
    table.File<SkillPartnerEnchanceInfo>("skill_partner_enchance")
        .Column(&SkillPartnerEnchanceInfo::SkillId, "SkillID")
        .Column(&SkillPartnerEnchanceInfo::PartnerId, "PartnerID")
        .Column(&SkillPartnerEnchanceInfo::Close, "Close", As<int>())
        .Column(&SkillPartnerEnchanceInfo::NewSkillName, "NewSkillName")
        .Column(&SkillPartnerEnchanceInfo::NewSkillIcon, "NewSkillIcon")
        .Column(&SkillPartnerEnchanceInfo::NewSkillInfo, "NewSkillInfo")
        .Column(&SkillPartnerEnchanceInfo::IconPath, "IconPath")
        .Column(&SkillPartnerEnchanceInfo::NewSkillVideoImage, "NewSkillVideoImage")
        .Column(&SkillPartnerEnchanceInfo::NewSkillVideoPath, "NewSkillVideoPath")
        .Column(&SkillPartnerEnchanceInfo::FormulasStr, "Formula")
        .Hook(&ReadParameters<SkillPartnerEnchanceInfo>)
        .IntoNested(mSkillPartnerEnchanceDic, &SkillPartnerEnchanceInfo::SkillId, &SkillPartnerEnchanceInfo::PartnerId,
                    OnRepeat::LogError("[x]Oh no..my bro! the key of skill_partner_enchance.xml is repeat. Be careful! "
                                       "the skillId = {0} the partnerId = {1}"))
        .IntoGroups(mSkillPartnerEnchanceListDic, &SkillPartnerEnchanceInfo::SkillId)
        .IfStored();
}

}  // namespace kage
