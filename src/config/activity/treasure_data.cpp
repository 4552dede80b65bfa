/*
 * Fills the three treasure tables and answers queries on them. Each table is described once, by a
 * function that builds its TableFile, and that description serves two ways in: Declare adds it to
 * the staged load, and the LoadComplete functions read an asset that a script hands over. Both
 * fill the same static maps, which the getters read without starting a load.
 */
#include "config/activity/treasure_data.h"

#include "config/core/table.h"
#include "engine/core/random.h"

namespace kage {
namespace {

using namespace cells;

const StagedTable<TreasureData> kStaged;

// Relies on the integer Range leaving out its upper bound: for three ids Count() is 3 and the
// index drawn is 0, 1 or 2.
int AnyOf(const List<int>& ids) { return ids.Get(Random::Range(0, ids.Count())); }

// Keyed by ItemId and not by ID, because the query comes with an item; a second condition for an
// item replaces the first.
TableFile<TreasureUseConditionData> ConditionFile() {
    using Row = TreasureUseConditionData;
    return TableFile<Row>("treasure_use_condition")
        .Column(&Row::ID, "ID")
        .Column(&Row::ItemId, "ItemId")
        .Column(&Row::NeedPeople, "NeedPeople")
        .Into(TreasureData::mTreasureUseConditionDataList, &Row::ItemId, OnRepeat::Replace);
}

TableFile<TreasureDogActionData> DogActionFile() {
    using Row = TreasureDogActionData;
    // Empty pieces are skipped, so "3,,5" gives the two ids 3 and 5 and no blank entry takes part
    // in the draw of AnyOf.
    const auto ids = ListOf<int>(',', Strict<int>(), Empty::SkipPieces);
    return TableFile<Row>("treasure_dog_action")
        .Column(&Row::ID, "ID")
        .Column(&Row::DistanceMin, "DistanceMin")
        .Column(&Row::DistanceMax, "DistanceMax")
        .Column(&Row::Action, "Action", ids)
        .Column(&Row::Text, "Text", ids)
        .Column(&Row::DuringTime, "DuringTime")
        .Column(&Row::CDMin, "CDMin")
        .Column(&Row::CDMax, "CDMax")
        .Column(&Row::IsOnce, "IsOnce")
        .Into(TreasureData::mTreasureDogActionDataList, &Row::ID, OnRepeat::Replace);
}

TableFile<TreasureDogStateData> DogStateFile() {
    using Row = TreasureDogStateData;
    return TableFile<Row>("treasure_dog_state")
        .Column(&Row::ID, "ID")
        .Column(&Row::MoveSpeed1, "MoveSpeed1")
        .Column(&Row::RoleDistance1, "RoleDistance1")
        .Column(&Row::RoleDistance2, "RoleDistance2")
        .Column(&Row::WaitPlayerTime, "WaitPlayerTime")
        .Column(&Row::GoPlayerTime, "GoPlayerTime")
        .Column(&Row::SearchStayWaitTime, "SearchStayWaitTime")
        .Column(&Row::SearchStayTime, "SearchStayTime")
        .Column(&Row::SearchMoveSpeed, "SearchMoveSpeed")
        .Column(&Row::SearchSlowWaitTime, "SearchSlowWaitTime")
        .Column(&Row::SearchSlowTime, "SearchSlowTime")
        .Into(TreasureData::mTreasureDogStateDataList, &Row::ID, OnRepeat::Replace);
}

}  // namespace

float TreasureDogActionData::GetRandomCd() const { return Random::Range(CDMin, CDMax); }
// Drawn separately from the text, so an action is not tied to the text at the same place in its
// list.
int TreasureDogActionData::GetActionId() const { return AnyOf(Action); }
int TreasureDogActionData::GetTextId() const { return AnyOf(Text); }

void TreasureData::Declare(Table& table) const {
    table.Add(ConditionFile());
    table.Add(DogActionFile());
    table.Add(DogStateFile());
}

// Uses the same description as Declare, so the asset must have the same columns.
void TreasureData::LoadTreasureUseConditionDataComplete(const Any& asset, const Any&) { ConditionFile().Read(asset); }
void TreasureData::LoadTreasureDogActionDataComplete(const Any& asset, const Any&) { DogActionFile().Read(asset); }
void TreasureData::LoadTreasureDogStateDataComplete(const Any& asset, const Any&) { DogStateFile().Read(asset); }

Shared<TreasureUseConditionData> TreasureData::GetTreasureUseConditionData(int itemId) {
    return mTreasureUseConditionDataList.Get(itemId);
}

Shared<TreasureDogActionData> TreasureData::GetDogActionDataByDistance(float distance) {
    // Both ends of a band count as inside. With bands 5 to 10 and 10 to 20, a distance of 10 fits
    // both and the first row in the map wins; a distance in a gap between bands finds no row.
    return FirstRow(mTreasureDogActionDataList, [=](const auto& band) { return band.CheckIsInDistance(distance); });
}

Shared<TreasureDogStateData> TreasureData::GetDogStateData(int id) { return mTreasureDogStateDataList.Get(id); }

}  // namespace kage
