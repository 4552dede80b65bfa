/*
 * Declares how the tables of three events are read and answers queries on the rows. Each Declare
 * binds columns to fields, adds hooks for values that need more than one column or some parsing,
 * and names the static containers to fill. Each query calls its class's CheckInited before it
 * touches those containers, and code that reads them directly must do the same. The chase scenes
 * are the exception: they come from the game's constants, not from a table, and are therefore
 * filled and cleared by hand.
 */
#include "config/activity/event_data.h"

#include "config/core/game_data.h"
#include "config/core/table.h"

namespace kage {
namespace {

using namespace cells;

const StagedTable<HiredKillerData> kStagedBounties;
const StagedTable<BellBornEventsData> kStagedBells;
const StagedTable<BrisolaTrialRefreshData> kStagedTrial;

// "id:count", or an id alone for one of it.
void ReadNeededItem(HiredKillerLevelInfo& row, const BinXmlNode& node) {
    // An absent attribute is treated like an empty one. "5012:3" gives item 5012 and count 3,
    // "5012" gives count 1. Empty text or more than two pieces, as in "1:2:3", returns early and
    // leaves both fields at 0.
    const std::string_view text = node.GetValue("NeedItem").value_or("");
    const Pieces pieces(text, ':');
    if (text.empty() || pieces.Count() > 2) return;
    row.NeedItem = pieces.Number<int64_t>(0);
    row.NeedItemNum = pieces.Count() == 2 ? pieces.Number<int>(1) : 1;
}

List<int> ChaseScenes() {
    // Without the constant the list is empty, and then no scene counts as a chase scene.
    const std::optional<std::string> scenes = GameData::GetGameData("AcceptHiredCanFollowScene");
    return scenes ? ListOf<int>(',', Empty::OnePiece)(*scenes) : List<int>();
}

}  // namespace

// ---- Bounties

void HiredKillerData::Declare(Table& table) const {
    using Row = HiredKillerLevelInfo;
    // If a level occurs twice, the dictionary keeps the first row. The list has no key and so
    // cannot tell repeats apart.
    table.File<Row>("hired_killer_level")
        .Column(&Row::HiredLevel, "HiredLevel")
        .Column(&Row::MoneyMin, "MoneyMin")
        .Column(&Row::MoneyMax, "MoneyMax")
        .Column(&Row::MoneyType, "MoneyType")
        .Column(&Row::MoneyStep, "MoneyStep")
        .Column(&Row::Time, "Time")
        .Hook(ReadNeededItem)
        .Into(mHiredKillerLevelDic, &Row::HiredLevel, OnRepeat::KeepFirst)
        .Into(mHiredKillerLevelList)
        .MarksAfter(mInited);
}

void HiredKillerData::Init() {
    IConfigData::Init();
    // No column fills this list, so the base class cannot do it. If the constant is absent at this
    // moment, the list stays empty until Init or LoadChaseSceneList reads it again.
    mHiredKillerSceneList = ChaseScenes();
}

void HiredKillerData::Clear() {
    IConfigData::Clear();
    mHiredKillerSceneList.Clear();
}

void HiredKillerData::CheckInited() { LoadOnQuery<HiredKillerData>(mInited); }

void HiredKillerData::LoadChaseSceneList() {
    // The load comes first, so that the assignment below has the last word on the list.
    CheckInited();
    mHiredKillerSceneList = ChaseScenes();
}

Shared<HiredKillerLevelInfo> HiredKillerData::GetHiredKillerLevelInfo(int hiredLevel) {
    CheckInited();
    return mHiredKillerLevelDic.Get(hiredLevel);
}

bool HiredKillerData::IsChaseScene(int sceneId) {
    CheckInited();
    return mHiredKillerSceneList.Contains(sceneId);
}

// ---- The bell contest

void BellBornEventsData::Declare(Table& table) const {
    using Event = BellBornEventItem;
    const auto events = TableFile<Event>("BellBornEvent")
                            .Column(&Event::timeStep, "timeStep")
                            .Column(&Event::Range, "Range")
                            .Column(&Event::closeBefore, "closeBefore")
                            .Hook([](Event& event, const BinXmlNode& node) {
                                // The hook stands after the columns because it computes with
                                // timeStep and closeBefore: 300 and 30 give a duration of 270.
                                // closeBefore must not exceed timeStep, since the result is stored
                                // in 16 unsigned bits.
                                event.pos = {node.GetFloatValue("x"), node.GetFloatValue("y"), node.GetFloatValue("z")};
                                event.duration = static_cast<uint16_t>(event.timeStep - event.closeBefore);
                            })
                            .At("BellBornEvent")
                            .IntoGroups(sBellEventDic, &Event::timeStep);
    const auto positions = TableFile<BellBornPosition>("Position")
                               .At("BellBornPosition/Position")
                               .Column(&BellBornPosition::time, "time")
                               .Column(&BellBornPosition::info, "info")
                               .Into(sBellPosition);

    // Both kinds of row lie below the root of one file.
    table.File("BellBornEvents")
        .At("BellBornEvents")
        .Hook([events, positions](NoRow&, const BinXmlNode& root) {
            // events and positions are captured by value, because the hook can run after Declare
            // has returned and its local variables are gone.
            events.ReadRows(root);
            positions.ReadRows(root);
        })
        .Empties(sBellEventDic, sBellPosition)
        .MarksAfter(mInited);
}

void BellBornEventsData::CheckInited() { LoadOnQuery<BellBornEventsData>(mInited); }

Shared<RowList<BellBornEventItem>> BellBornEventsData::GetBellEvents(int moment) {
    CheckInited();
    // With steps 60, 120 and 180, moment 60 gives the group of 120, as the comparison is strict,
    // and moment 180 gives null. The keys need not be sorted, but the empty case must be caught
    // before std::ranges::min, which requires at least one element.
    const List<uint16_t> later = sBellEventDic.Keys().Where([moment](uint16_t step) { return step > moment; });
    return later.IsEmpty() ? nullptr : sBellEventDic.Get(std::ranges::min(later));
}

void BellBornEventsData::GetBellEvent(int moment, Shared<BellBornPosition>& current, Shared<BellBornPosition>& next) {
    CheckInited();
    int index = 0;
    if (!sBellPosition.IsEmpty() && moment >= sBellPosition[0]->time) {
        if (moment >= sBellPosition.Last()->time) {
            // The last position has no successor, so next is looked up one past the end.
            index = sBellPosition.Count() - 1;
        } else {
            while (sBellPosition[index + 1]->time < moment) ++index;
        }
    }
    current = sBellPosition.Get(index);
    next = sBellPosition.Get(index + 1);
}

// ---- The trial

void BrisolaTrialRefreshData::Declare(Table& table) const {
    using Row = BrisolaTrialRefreshItem;
    // The hook raises maxLevel row by row, so it is complete only once the whole file has been
    // read.
    table.File<Row>("brisola_trial_refresh")
        .Column(&Row::id, "id")
        .Column(&Row::BrisolaTrialNpcID, "BrisolaTrialNpcID")
        .Column(&Row::scene, "scene")
        .Column(&Row::Power, "Power")
        .Column(&Row::NpcID, "NpcID")
        .Hook([](Row& row) { maxLevel = std::max(maxLevel, row.id); })
        .Into(mBrisolaTrialRefres, &Row::id, OnRepeat::Reject)
        .MarksAfter(mInited);
}

void BrisolaTrialRefreshData::CheckInited() { LoadOnQuery<BrisolaTrialRefreshData>(mInited); }

uint8_t BrisolaTrialRefreshData::GetSceneID(uint8_t level) {
    CheckInited();
    // If maxLevel is 50, an unknown level 99 gives 50 and an unknown level 0 gives 0. maxLevel is
    // read here as an argument, so the load above must already have happened.
    return FieldOf(mBrisolaTrialRefres.Get(level), &BrisolaTrialRefreshItem::scene, level == 0 ? 0 : maxLevel);
}

int64_t BrisolaTrialRefreshData::GetPower(int64_t npcId) {
    CheckInited();
    using Row = BrisolaTrialRefreshItem;
    // The map is keyed by level, so this searches through the rows and takes the first whose NpcID
    // matches. BrisolaTrialNpcID is a different field and plays no part.
    return FieldOf(FirstWith(mBrisolaTrialRefres, &Row::NpcID, npcId), &Row::Power);
}

}  // namespace kage
