/*
 * Tells the table loader how to turn the companions' config files into the static maps of
 * PartnerData, and answers lookups on them. Declare holds one chain per file: columns fill a row,
 * a hook may finish it, and the row lands in a map under its key. The getters read those maps,
 * often through FieldOf, which spares them a check for a missing row. The callbacks at the end
 * feed one fetched file at a time through the same declarations. A getter finds a row only after
 * its file has been read.
 */
#include "config/social/partner_data.h"

#include "config/core/table.h"
#include "engine/core/random.h"
#include "lua_host/lua_manager.h"
#include "script/lua_environment.h"

namespace kage {

using namespace cells;

namespace {

// No other line here names this object. Its construction is what ties PartnerData to staged
// loading, so it has to stay.
const StagedTable<PartnerData> kStaged;

// The text says that a config id is repeated, and the braces take the key. Two tables below use a
// longer text with a name in front, so that their log lines can be told apart.
constexpr OnRepeat kLogRepeat = OnRepeat::LogInfo("配置id重了啊大哥:{}");
// The MaxStar column counts whole stars, while maxStar counts steps of which eleven make a star.
// The first star is step 0.
constexpr int kStepsToAStar = 11;
constexpr int kLifeStories = 10;

// Runs as the hook of a partner row and needs battle_dic to be filled already, since it writes
// into the battles stored there.
void FinishPartner(PartnerItem& partner, const BinXmlNode& node) {
    // These values are the fallbacks, because the loop passes each element as the default for its
    // own column. A row that has only StarUpCount2 = 7 ends with 2, 7, 10, 15, 0.
    partner.upstar_chip = {2, 5, 10, 15, 0};
    // The step is raised before it is used, so the columns run from StarUpCount1 to StarUpCount5
    // while the array starts at 0.
    for (int step = 0; int& chips : partner.upstar_chip)
        chips = node.GetIntValue("StarUpCount" + std::to_string(++step), chips);
    // The Battle columns carry no star of their own. Copying the key into the battle lets one that
    // is handed out alone still tell its star.
    for (const auto& [star, battle] : partner.battle_dic) battle->star = star;
}

// Pairs title1 to title10 with life1 to life10 and stores each story under its title. Stories
// beyond kLifeStories are not read.
void ReadLifeStories(PartnerLife& life, const BinXmlNode& node) {
    for (int story = 1; story <= kLifeStories; ++story) {
        const std::string title = node.GetStringValue("title" + std::to_string(story));
        // A blank title skips its number without ending the loop, so stories 1 and 3 are both kept
        // when title2 is blank.
        if (!title.empty()) life.titleDic.Set(title, node.GetStringValue("life" + std::to_string(story)));
    }
}

// Parses one piece of the SkillID list. "101,3" gives 101 and drops the 3, while "101" or
// "101,3,4" has the wrong number of parts and gives nothing.
std::optional<int64_t> FirstOfPair(std::string_view text) {
    const Pieces pair(text, ',');
    return pair.Count() == 2 ? std::optional(pair.Number<int64_t>(0)) : std::nullopt;
}

// An unknown partner gives an empty map, so the battle getters below can look up, count or loop
// without a null check.
RowMap<int, PartnerBattle> BattlesOf(int64_t partnerId) {
    return FieldOf(PartnerData::GetPartner(partnerId), &PartnerItem::battle_dic);
}

}  // namespace

// The names given to File are also the ones that the Load callbacks pass to ReadFile, so a renamed
// table has to change in both places.
void PartnerData::Declare(Table& table) const {
    // MaxStar is turned into steps as it is read: 5 becomes 11 * (5 - 1) = 44, and 1 becomes 0. A
    // stored row is indexed twice, by id and by chip, and a repeated chip is rejected rather than
    // logged. Reading this file also empties five containers that later files fill, so those files
    // have to be read after it, and again whenever it is reloaded.
    table.File<PartnerItem>("partner")
        .Column(&PartnerItem::id, "ID")
        .Column(&PartnerItem::chip_id, "ChipId")
        .Column(&PartnerItem::replace_chip_id, "ReplaceChipId")
        .Column(&PartnerItem::need_count, "ChipCount", 10)
        .Column(&PartnerItem::ResolveCount, "ResolveCount", 10)
        .Column(&PartnerItem::level, "Level", 1)
        .Column(&PartnerItem::star, "Star", 1)
        .Column(&PartnerItem::maxLevel, "MaxLevel", 100)
        .Column(&PartnerItem::maxStar, "MaxStar",
                As<int>(5).Then([](int stars) { return kStepsToAStar * (stars - 1); }))
        .Column(&PartnerItem::quality, "Quality")
        .Column(&PartnerItem::bias, "bias")
        .Column(&PartnerItem::type, "Type")
        .Column(&PartnerItem::icon, "headPic")
        .Column(&PartnerItem::icon2, "roundHeadPic")
        .Column(&PartnerItem::NamePic, "NamePic")
        .Column(&PartnerItem::PartnerPic, "PartnerPic")
        .Column(&PartnerItem::model, "model")
        .Column(&PartnerItem::PHBmodel, "PHBmodel")
        .Column(&PartnerItem::attrPack, "RoleAttrPack")
        .Column(&PartnerItem::call, "call")
        .Column(&PartnerItem::level_pack, "LevelPack")
        .Column(&PartnerItem::star_pack, "StarPack")
        .Column(&PartnerItem::partner_mode, "PartnerMode")
        .Column(&PartnerItem::jiban_id, "FetterList", ListOf<int64_t>(',', Empty::OnePiece))
        .Column(&PartnerItem::skill_id, "skillList", ListOf<int64_t>(',', Empty::OnePiece))
        .Column(&PartnerItem::train_cost, "QualificationCost",
                ListOf<Shared<ItemCost>>(',', TupleOf(':', &ItemCost::ID, &ItemCost::Count)))
        .Column(&PartnerItem::CV, "CV")
        .Column(&PartnerItem::CVpath, "CVpath")
        .Column(&PartnerItem::actions, "Action", ListOf<std::string>(',').UnlessEmpty())
        .Column(&PartnerItem::display, "Display", "1")
        .Column(&PartnerItem::init_str, "Str", 10)
        .Column(&PartnerItem::init_vit, "Vit", 10)
        .Column(&PartnerItem::init_dex, "Dex", 10)
        .Column(&PartnerItem::init_int, "Int", 10)
        .Numbered(&PartnerItem::upstar_item, "Consume", 5, TupleOf(',', &StampCost::item_id, &StampCost::item_count))
        .Numbered(&PartnerItem::battle_dic, "Battle", 4,
                  TupleOf(',', &PartnerBattle::battle_id, &PartnerBattle::is_open, &PartnerBattle::is_team,
                          &PartnerBattle::join_group))
        .Position(&PartnerItem::sort, 1)
        .Hook(&FinishPartner)
        .Into(mPartnerDic, &PartnerItem::id, kLogRepeat)
        .Into(mByChipIdKeyGetPartnerDic, &PartnerItem::chip_id, OnRepeat::Reject)
        .IfStored()
        .Empties(mPartnerJibanDic, mPartnerAddProp, mPartnerUpExpDic, mAptitudeDic, mItemExpDic);
    // FetterPartnerId skips empty pieces, so a stray comma adds no partner to the bond. The rows
    // go into a map that the partner file empties.
    table.File<PartnerJiban>("partner_fetter")
        .Column(&PartnerJiban::id, "ID")
        .Column(&PartnerJiban::partners_id, "FetterPartnerId", ListOf<int64_t>(',', Empty::SkipPieces))
        .Column(&PartnerJiban::pack_id, "FetterPack")
        .Column(&PartnerJiban::fight_power, "FightPower")
        .Column(&PartnerJiban::jiban_name, "Name")
        .Column(&PartnerJiban::jiban_des, "BuffIdDes")
        .Column(&PartnerJiban::next_des, "NextBuffIdDes")
        .Column(&PartnerJiban::desc, "Desc")
        .Column(&PartnerJiban::type, "Type")
        .Column(&PartnerJiban::Des, "Des")
        .Column(&PartnerJiban::Photo, "Photo")
        .Column(&PartnerJiban::PhotoDes, "PhotoDes")
        .Into(mPartnerJibanDic, &PartnerJiban::id, kLogRepeat)
        .KeptOnLoad();
    // Just the Name of each row is kept, in a list. GetPartnerAddPropIndex hands out places in
    // that list, so moving rows in the file changes the indexes that callers see.
    table.File("partner_add_prop").At("partneraddprops/partneraddprop").Into(mPartnerAddProp, "Name").KeptOnLoad();
    table.File<PartnerUpExp>("partner_upgrade_exp")
        .Column(&PartnerUpExp::level, "Level")
        .Column(&PartnerUpExp::up_exp, "UpgradeExp")
        .Into(mPartnerUpExpDic, &PartnerUpExp::level, kLogRepeat)
        .KeptOnLoad();
    // The plain Quality columns hold the lower bounds and the Max ones the upper. Each growth list
    // gathers five numbered columns as floats.
    table.File<PartnerAptitude>("partner_qualification")
        .Column(&PartnerAptitude::id, "ID")
        .Column(&PartnerAptitude::extra_quality, "OtherQuality")
        .Column(&PartnerAptitude::min_str_quality, "StrQuality")
        .Column(&PartnerAptitude::max_str_quality, "MaxStrQuality")
        .Column(&PartnerAptitude::min_vit_quality, "VitQuality")
        .Column(&PartnerAptitude::max_vit_quality, "MaxVitQuality")
        .Column(&PartnerAptitude::min_dex_quality, "DexQuality")
        .Column(&PartnerAptitude::max_dex_quality, "MaxDexQuality")
        .Column(&PartnerAptitude::min_int_quality, "IntQuality")
        .Column(&PartnerAptitude::max_int_quality, "MaxIntQuality")
        .Numbered(&PartnerAptitude::str_grow_list, "StarStrGrowth", 5, As<float>())
        .Numbered(&PartnerAptitude::vit_grow_list, "StarVitGrowth", 5, As<float>())
        .Numbered(&PartnerAptitude::dex_grow_list, "StarDexGrowth", 5, As<float>())
        .Numbered(&PartnerAptitude::int_grow_list, "StarIntGrowth", 5, As<float>())
        .Into(mAptitudeDic, &PartnerAptitude::id, kLogRepeat)
        .KeptOnLoad();
    // Two columns need no row type, so ID and Exp go straight into the map as key and value.
    table.File("partner_item_exp").Into(mItemExpDic, "ID", "Exp", kLogRepeat).KeptOnLoad();
    table.File<PartnerStamp>("deployment")
        .Column(&PartnerStamp::form_id, "ID")
        .Column(&PartnerStamp::unlock_level, "UnLockLevel")
        .Column(&PartnerStamp::partner_count, "UnLockCount")
        .Column(&PartnerStamp::stamp_unlock, "KidUnLockLevel", ListOf<int>(',', Empty::OnePiece))
        .Into(mPartnerStampDic, &PartnerStamp::form_id, kLogRepeat)
        .KeptOnLoad();
    // Upgradecost uses both separators: "5:2,6:1" gives two costs, item 5 with a count of 2 and
    // item 6 with a count of 1. Probability goes through WholePercent piece by piece, which is why
    // it has a parser of its own.
    table.File<PartnerStampItem>("deployment_upgrade")
        .Column(&PartnerStampItem::item_id, "ID", As<int>())
        .Column(&PartnerStampItem::target_id, "Target")
        .Column(&PartnerStampItem::type, "Type")
        .Column(&PartnerStampItem::cost, "Upgradecost",
                ListOf<Shared<StampCost>>(',', TupleOf(':', &StampCost::item_id, &StampCost::item_count)))
        .Column(&PartnerStampItem::rate, "Probability", ListOf<int>(',', Parse(&WholePercent), Empty::OnePiece))
        .Column(&PartnerStampItem::pack, "Pack")
        .Column(&PartnerStampItem::returnedNum, "ReturnedNum")
        .Column(&PartnerStampItem::aptitudeType, "AptitudeRelation", ListOf<int>(',', Empty::OnePiece))
        .Into(mPartnerStampItemDic, &PartnerStampItem::item_id, kLogRepeat)
        .KeptOnLoad();
    // Rows are stored by job and then by type, so one job may have many rows. When the same pair
    // comes again, the later list replaces the earlier one.
    table.File("deployment_recommend")
        .IntoNested(mRecommendDic, "JobID", "Type", {"RecommendID", ListOf<int64_t>(',', Empty::OnePiece)},
                    OnRepeat::Replace)
        .KeptOnLoad();
    // SkillID parts its entries with semicolons because each entry is itself a pair with a comma,
    // of which FirstOfPair keeps the first number.
    table.File<PartnerStampSkill>("deployment_skill")
        .Column(&PartnerStampSkill::type, "Type")
        .Column(&PartnerStampSkill::unlock, "UnLockCondition")
        .Column(&PartnerStampSkill::skill_list, "SkillID", ListOf<int64_t>(';', Parse(&FirstOfPair)))
        .Split("ResetCost", ':', &PartnerStampSkill::cost_type, &PartnerStampSkill::cost_count)
        .Only([](const PartnerStampSkill&, const BinXmlNode& node) {
            // A row is kept only if ResetCost has exactly two parts. "3:50" passes and gives
            // cost_type 3 and cost_count 50, while a row with "3" is left out altogether.
            return Pieces(node.GetStringValue("ResetCost"), ':').Count() == 2;
        })
        .Into(mPartnerStampSkillDic, &PartnerStampSkill::type, kLogRepeat)
        .KeptOnLoad();
    // The stories sit in numbered pairs of columns whose titles become keys, which a plain column
    // can't express, so the hook reads them.
    table.File<PartnerLife>("partner_life")
        .Column(&PartnerLife::partnerId, "ID")
        .Column(&PartnerLife::Name, "Name")
        .Hook(&ReadLifeStories)
        .Into(mPartnerLifeDic, &PartnerLife::partnerId, OnRepeat::Replace);
    // The key is the skill alone, although a row also has a level. Two rows for different levels
    // of one skill therefore count as a repeat.
    table.File<PartnerSkillFeature>("partner_skill_feature")
        .At("Object/Property")
        .Column(&PartnerSkillFeature::skillId, "SkillId")
        .Column(&PartnerSkillFeature::level, "Level")
        .Column(&PartnerSkillFeature::bgName, "BgName")
        .Column(&PartnerSkillFeature::iconName, "IconName")
        .Column(&PartnerSkillFeature::featureName, "FeatureName")
        .Column(&PartnerSkillFeature::effectName, "EffectName")
        .Column(&PartnerSkillFeature::showTime, "ShowTime")
        .Column(&PartnerSkillFeature::sFeatrueName, "SFeatrueName", ListOf<std::string>(',').UnlessEmpty())
        .Column(&PartnerSkillFeature::uiEffectName, "UIEffectName")
        .Column(&PartnerSkillFeature::effectShowTime, "EffectShowTime")
        .Into(mPartnerFeatureDic, &PartnerSkillFeature::skillId,
              OnRepeat::LogInfo("partner_skill_feature 配置id重了啊大哥:{}"));
    table.File<PartnerChangeItem>("Partner_Cos")
        .At("partner_coss/partner_cos")
        .Column(&PartnerChangeItem::id, "ID")
        .Column(&PartnerChangeItem::changeType, "ChangeType")
        .Column(&PartnerChangeItem::changeId, "ChangeId")
        .Column(&PartnerChangeItem::lockDes, "LockDes")
        .Into(mPartnerChangeDic, &PartnerChangeItem::id, OnRepeat::LogInfo("partner_change 配置id重了啊大哥:{}"));
}

Shared<PartnerItem> PartnerData::GetPartner(int64_t id) { return mPartnerDic.Get(id); }

Shared<PartnerItem> PartnerData::ByChipIdGetPartner(int64_t chipId) { return mByChipIdKeyGetPartnerDic.Get(chipId); }

// Hands out the live map, not a copy, so a change made by the caller shows in every later lookup
// by id.
RowMap<int64_t, PartnerItem>& PartnerData::GetPartnerDic() { return mPartnerDic; }

int PartnerData::GetPartnerTypeBySkillId(int64_t skillId) {
    // Scans the partners and matches the first skill alone. With skills 101 and 102, a search for
    // 101 finds the partner and one for 102 does not.
    const Shared<PartnerItem> owner =
        FirstRow(mPartnerDic, [=](const PartnerItem& partner) { return partner.skill_id.IndexOf(skillId) == 0; });
    // The type is a uint8_t, so -1 can't be mistaken for a real one.
    return owner ? owner->type : -1;
}

// The item here is the partner's chip, matched against chip_id by a scan of the main map rather
// than through the chip index.
int64_t PartnerData::GetPartnerIdByItemId(int64_t itemId) {
    return FieldOf(FirstRow(mPartnerDic, [=](const PartnerItem& partner) { return partner.chip_id == itemId; }),
                   &PartnerItem::id);
}

// The action list is unset when the Action column is empty. That case and an unknown partner both
// give an empty string, and no random number is drawn.
std::string PartnerData::GetRandomAction(int64_t id) {
    const Shared<List<std::string>> actions = FieldOf(GetPartner(id), &PartnerItem::actions);
    return actions ? actions->Get(Random::Range(0, actions->Count())) : "";
}

LuaTable PartnerData::GetPartnerAllBattle(int64_t partnerId) {
    const LuaTable battles = LuaManager::Instance()->Lua()->NewTable();
    // The loop binds the map that BattlesOf returns and so keeps it alive until the last battle is
    // set.
    for (const auto& [star, battle] : BattlesOf(partnerId)) battles.Set(star, battle);
    return battles;
}

Shared<PartnerBattle> PartnerData::GetPartnerBattle(int64_t partnerId, int star) {
    return BattlesOf(partnerId).Get(star);
}

int PartnerData::GetPartnerAllBattleCount(int64_t partnerId) { return BattlesOf(partnerId).Count(); }

// The costs come from the numbered Consume columns and are separate from the chip counts in
// upstar_chip.
Shared<StampCost> PartnerData::GetUpBigStarCost(int64_t partnerId, int star) {
    return FieldOf(GetPartner(partnerId), &PartnerItem::upstar_item).Get(star);
}

Shared<PartnerJiban> PartnerData::GetPartnerJiban(int64_t id) { return mPartnerJibanDic.Get(id); }

List<std::string>& PartnerData::GetPartnerAddProp() { return mPartnerAddProp; }

int PartnerData::GetPartnerAddPropIndex(const std::string& name) { return mPartnerAddProp.IndexOf(name); }

Shared<PartnerUpExp> PartnerData::GetPartnerUpExp(int level) { return mPartnerUpExpDic.Get(level); }

Shared<PartnerAptitude> PartnerData::GetPartnerAptitude(int64_t id) { return mAptitudeDic.Get(id); }

Map<int64_t, int>& PartnerData::GetAllPartnerItemExp() { return mItemExpDic; }

Shared<PartnerStamp> PartnerData::GetPartnerStamp(int form_id) { return mPartnerStampDic.Get(form_id); }

Shared<PartnerStampItem> PartnerData::GetPartnerStampItem(int64_t item_id) { return mPartnerStampItemDic.Get(item_id); }

LuaTable PartnerData::GetAllStampItem() {
    const LuaTable counts = LuaManager::Instance()->Lua()->NewTable();
    // Giving every known id an entry means that a script reads 0 for it rather than nil and can
    // add to it at once.
    for (const auto& [id, item] : mPartnerStampItemDic) counts.Set(id, 0);
    return counts;
}

std::optional<List<int64_t>> PartnerData::GetRecommendStamp(int job, int type) {
    const List<int64_t> ids = FindNested(mRecommendDic, job, type);
    // An unknown job, an unknown type and a stored list without ids all look the same to the
    // caller: no value.
    return ids.IsEmpty() ? std::nullopt : std::optional(ids);
}

Shared<PartnerStampSkill> PartnerData::GetPartnerStampSkillInfo(int type) { return mPartnerStampSkillDic.Get(type); }

int PartnerData::GetStampSkillPosition(int type, int64_t skillId) {
    // IndexOf gives -1 for a skill that isn't listed, which the added 1 turns into 0. In the list
    // 101, 102 the skill 102 has index 1 and so position 2.
    return FieldOf(GetPartnerStampSkillInfo(type), &PartnerStampSkill::skill_list).IndexOf(skillId) + 1;
}

Shared<PartnerLife> PartnerData::GetPartnerLife(int64_t partnerId) { return mPartnerLifeDic.Get(partnerId); }

Shared<PartnerSkillFeature> PartnerData::GetPatnerFeatureData(int64_t skillId) {
    return mPartnerFeatureDic.Get(skillId);
}

Shared<PartnerChangeItem> PartnerData::GetPartnerChangeDataById(int64_t id) { return mPartnerChangeDic.Get(id); }

// ReadFile needs an object, so a temporary one serves for the call. The rows outlive it because
// they go into static maps. The second argument is ignored, here and in the callbacks below.
void PartnerData::LoadLevelCostComplete(const Any& asset, const Any&) {
    PartnerData().ReadFile("partner_item_exp", asset);
}

// Fills the map behind GetPartnerStamp.
void PartnerData::LoadStampComplete(const Any& asset, const Any&) { PartnerData().ReadFile("deployment", asset); }

// Fills the map behind GetPartnerStampItem, from which GetAllStampItem also takes its ids.
void PartnerData::LoadStampItemComplete(const Any& asset, const Any&) {
    PartnerData().ReadFile("deployment_upgrade", asset);
}

void PartnerData::LoadStampRecommendComplete(const Any& asset, const Any&) {
    PartnerData().ReadFile("deployment_recommend", asset);
}

// Goes through the ResetCost filter too, so a row that fails it can't be found afterwards either.
void PartnerData::LoadStampSkillComplete(const Any& asset, const Any&) {
    PartnerData().ReadFile("deployment_skill", asset);
}

void PartnerData::LoadPartnerFeatureComplete(const Any& asset, const Any&) {
    PartnerData().ReadFile("partner_skill_feature", asset);
}

// The capitals in the name match the declaration above and have to stay the same in both.
void PartnerData::LoadPartnerChangeComplete(const Any& asset, const Any&) {
    PartnerData().ReadFile("Partner_Cos", asset);
}

}  // namespace kage
