/*
 * Loads the partners' atlas, their equipment by stage and the practice stages with their ladders
 * of scores, and answers lookups on them. The practice getters start from the current scene: its
 * id picks a stage, the stage gives a difficulty, and the difficulty picks a ladder. Nothing of
 * this is cached, so the answers change as soon as the scene does.
 */
#include "config/social/partner_stage_data.h"

#include "common/interfaces/i_game_scene_manager.h"
#include "config/core/table.h"
#include "engine/core/installed.h"

namespace kage {

using namespace cells;

namespace {

// These two objects tie their tables to staged loading by being constructed; no other line here
// names them.
const StagedTable<PartnerTujiData> kStagedPartnerTujiData;
const StagedTable<PracticePartnerData> kStagedPracticePartnerData;

constexpr int kEquipmentSlots = 6;

// Handles a row of the equipment table by hand, because several rows with the same PartnerId have
// to meet in one PartnerUpStage.
void StoreStage(const Shared<NoRow>&, const BinXmlNode& node) {
    const Shared<List<int64_t>> equipment = MakeShared<List<int64_t>>();
    for (int slot = 1; slot <= kEquipmentSlots; ++slot)
        equipment->Add(node.GetLongValue("Equip" + std::to_string(slot)));
    // This has to be a reference: the index creates an empty entry for a new partner, and the next
    // line fills that entry in the map itself.
    Shared<PartnerUpStage>& partner = PartnerUpStageData::mPartnerUpStageDic[node.GetLongValue("PartnerId")];
    if (!partner) partner = MakeShared<PartnerUpStage>();
    // TryAdd keeps the first row for a partner and stage, and a later row for the same pair
    // changes nothing.
    partner->UpStageInfo.TryAdd(node.GetIntValue("Stage"), equipment);
}

Shared<PartnerAtion> CurrentStage() {
    return PracticePartnerData::GetPartnerAtionBySceneId(Installed<IGameSceneManager>::Get().GetSceneId());
}

// Turns a missing ladder into an empty one, so that callers can count and index without a null
// check.
RowList<PartnerAtionPoint> LadderOf(int difficulty) {
    const Shared<RowList<PartnerAtionPoint>> ladder = PracticePartnerData::mPartnerAtionPointDic.Get(difficulty);
    return ladder ? *ladder : RowList<PartnerAtionPoint>();
}

}  // namespace

void PartnerTujiData::Declare(Table& table) const {
    table.File<PartnerTujiItem>("partner_tuji")
        .Column(&PartnerTujiItem::id, "ID")
        .Column(&PartnerTujiItem::tab, "Tab")
        .Column(&PartnerTujiItem::partner, "PartnerId")
        .Column(&PartnerTujiItem::path, "Path")
        .Column(&PartnerTujiItem::imagePath, "ImagePath")
        .Column(&PartnerTujiItem::teamTab, "TeamTab")
        .IntoGroups(mTuji, &PartnerTujiItem::tab);
}

RowList<PartnerTujiItem> PartnerTujiData::GetTujiData(int tab) {
    const Shared<RowList<PartnerTujiItem>> entries = mTuji.Get(tab);
    return entries ? *entries : RowList<PartnerTujiItem>();
}

void PartnerUpStageData::Declare(Table& table) const {
    // The map has to be emptied before a reload, or TryAdd would hold on to the old equipment.
    table.File("partnerupstage").Each(&StoreStage).Empties(mPartnerUpStageDic);
}

Shared<List<int64_t>> PartnerUpStageData::GetPartnerStageEquip(int64_t partnerId, int stage) {
    return FieldOf(mPartnerUpStageDic.Get(partnerId), &PartnerUpStage::UpStageInfo).Get(stage);
}

void PracticePartnerData::Declare(Table& table) const {
    table.File<PartnerAtion>("Partner_Ation")
        .At("Object/Property")
        .Column(&PartnerAtion::ID, "ID")
        .Column(&PartnerAtion::Difficulty, "Difficulty")
        .Column(&PartnerAtion::Name, "Name")
        .Column(&PartnerAtion::BgName, "BgName")
        .Column(&PartnerAtion::Type, "Type")
        .Column(&PartnerAtion::NamePhoto, "NamePhoto")
        .Column(&PartnerAtion::LevelPhoto, "LevelPhoto")
        .Column(&PartnerAtion::RecomPhoto, "RecomPhoto")
        .Column(&PartnerAtion::SimpleString, "SimpleString")
        .Column(&PartnerAtion::HelpString, "HelpString")
        .Column(&PartnerAtion::RecomString, "RecomString")
        .Column(&PartnerAtion::Day, "Day")
        .Column(&PartnerAtion::PartnerType, "PartnerType")
        .Column(&PartnerAtion::PartnerID, "PartnerID")
        .Column(&PartnerAtion::Scene, "Scene")
        .Column(&PartnerAtion::Time, "Time")
        .Column(&PartnerAtion::Item, "Item")
        .Column(&PartnerAtion::LimitTipLevel, "LimitTipLevel")
        .Into(mPracticePartnerDic, &PartnerAtion::ID, OnRepeat::Replace);
    // The file must list the rungs of a difficulty from the fewest points to the most, since the
    // score getters rely on that order and nothing here sorts them.
    table.File<PartnerAtionPoint>("Partner_Ation_Points")
        .At("Object/Property")
        .Column(&PartnerAtionPoint::ID, "ID")
        .Column(&PartnerAtionPoint::Difficulty, "Difficulty")
        .Column(&PartnerAtionPoint::Points, "Points")
        .Column(&PartnerAtionPoint::Reward, "Reward")
        .IntoGroups(mPartnerAtionPointDic, &PartnerAtionPoint::Difficulty);
}

Shared<PartnerAtion> PracticePartnerData::GetPartnerAtionBySceneId(int sceneId) {
    // Compares each stage's scene in turn. If two stages shared a scene, the one met first would
    // answer for both.
    return FirstRow(mPracticePartnerDic, [=](const PartnerAtion& stage) { return stage.Scene == sceneId; });
}

int PracticePartnerData::GetCurType() { return FieldOf(CurrentStage(), &PartnerAtion::Type, -1); }

int PracticePartnerData::GetCurDifficulty() { return FieldOf(CurrentStage(), &PartnerAtion::Difficulty, -1); }

// The fallback is in milliseconds as well, so no stage gives 1000 / 1000 = 1. The division drops
// the rest: 90500 gives 90.
int PracticePartnerData::GetCopyTime() { return FieldOf(CurrentStage(), &PartnerAtion::Time, 1000) / 1000; }

int64_t PracticePartnerData::GetItemId() { return FieldOf(CurrentStage(), &PartnerAtion::Item); }

int PracticePartnerData::GetCurrentSocreLevel(int score) {
    const RowList<PartnerAtionPoint> ladder = LadderOf(GetCurDifficulty());
    // Walks down from the top until a rung's points are within the score. With rungs at 10, 20 and
    // 30, a score of 25 fails the third and stops at level 2, and a score of exactly 20 also gives
    // 2.
    int level = ladder.Count();
    while (level > 0 && ladder[level - 1]->Points > score) --level;
    return level;
}

int PracticePartnerData::GetNextScore(int /*type*/, int score) {
    const RowList<PartnerAtionPoint> ladder = LadderOf(GetCurDifficulty());
    // Levels count from 1 and indexes from 0, so the level reached is also the index of the next
    // rung. With 10, 20 and 30, a score of 25 has level 2 and gives 30. A score of 35 has level 3,
    // which is held to index 2 and gives 30 again.
    return FieldOf(ladder.Get(std::min(GetCurrentSocreLevel(score), ladder.Count() - 1)), &PartnerAtionPoint::Points);
}

bool PracticePartnerData::IsReachLowestScore(int difficult, int score) {
    const Shared<PartnerAtionPoint> lowest = LadderOf(difficult).Get(0);
    // Without a ladder there is no lowest rung, and the answer is false for any score.
    return lowest && score >= lowest->Points;
}

bool PracticePartnerData::IsReachLowestScore(int score) { return IsReachLowestScore(GetCurDifficulty(), score); }

}  // namespace kage
