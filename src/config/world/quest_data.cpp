/*
 * Loads quests, their NPC flags and their criteria from configuration tables, and answers
 * questions about them by id. A quest lists the ids of its criteria in CriteriaList, and
 * QuestCriteriaData resolves those ids in its own map. The three quest files share one loaded
 * flag, which Init tests and Clear resets; the criteria table has no such flag. The getters here
 * load nothing themselves, so the tables must be filled before the first query. Criterion lookups
 * go through GetQuestCriteriaItem, and those about collected items then parse the cell's text
 * again on each call.
 */
#include "config/world/quest_data.h"

#include "base/numbers.h"
#include "config/core/table.h"

namespace kage {

using namespace cells;

namespace {

const StagedTable<QuestData> kStagedQuests;
const StagedTable<QuestCriteriaData> kStagedCriteria;

// Parses cells such as "101,2;102,5" into id 101 with 2 and id 102 with 5. A repeated id is not
// summed: "101,2;101,4" gives 4. A cell without entries gives null, so "nothing required" and
// "empty map" are the same case for callers.
auto Counts() { return MapOf<int64_t, int>(';', ',', Wins::Last).UnlessEmpty(); }

// Empty for a criterion that the table lacks.
QuestCollectItem Collected(int64_t criteriaId) {
    const Shared<QuestCriteriaItem> criterion = QuestCriteriaData::GetQuestCriteriaItem(criteriaId);
    // The dereference needs CollectItemList to return an object even for a malformed cell, which
    // it does. The result is a copy with no items and a Count of 0 in both failing cases, so the
    // callers below need no null checks.
    return criterion ? *criterion->CollectItemList() : QuestCollectItem();
}

}  // namespace

void QuestData::Declare(Table& table) const {
    // The strings are column names in the data and often differ from the fields, as with Title and
    // "TitleID". Renaming a field must leave its string alone. Boolean and Flag are separate
    // parsers, so check how a column is written before swapping them. Of two rows with the same
    // ID, the later one stays.
    table.File<QuestItem>("quest")
        .Marks(questDataLoaded)
        .Column(&QuestItem::ID, "ID")
        .Column(&QuestItem::Name, "Name")
        .Column(&QuestItem::Type, "Type")
        .Column(&QuestItem::AwardID, "AwardID")
        .Column(&QuestItem::Distance, "Distance")
        .Column(&QuestItem::SceneID, "SceneID")
        .Column(&QuestItem::Step, "Step", Boolean())
        .Column(&QuestItem::LibertySubmit, "LibertySubmit", Boolean())
        .Column(&QuestItem::CloneType, "CloneType", Boolean())
        .Column(&QuestItem::NeedGroup, "NeedGroup", Boolean())
        .Column(&QuestItem::NotFindPath, "NotFindPath", Flag())
        .Column(&QuestItem::Title, "TitleID")
        .Column(&QuestItem::UnAcceptInfo, "UnAcceptInfoID")
        .Column(&QuestItem::UnAcceptDetails, "UnAcceptDetailsID")
        .Column(&QuestItem::CompleteInfo, "CompleteInfoID")
        .Column(&QuestItem::CompleteDetails, "CompleteDetailsID")
        .Column(&QuestItem::UnCompleteDetails, "UnCompleteDetailsID")
        .Column(&QuestItem::itemList, "itemList", Counts())
        .Column(&QuestItem::itemCondition, "itemCondition", Counts())
        .Column(&QuestItem::AcceptNpc, "AcceptNpc")
        .Column(&QuestItem::SubmitNpc, "SubmitNpc")
        .Column(&QuestItem::AceeptNpcDlg, "AcceptNpcDlgID")
        .Column(&QuestItem::DoingNpcDlg, "DoingNpcDlg")
        .Column(&QuestItem::SubmitNpcDlg, "SubmitNpcDlgID")
        .Column(&QuestItem::preQuestList, "preQuestList", ListOf<int64_t>(';'))
        .Column(&QuestItem::postQuestList, "postQuestList", ListOf<int64_t>(';'))
        .Column(&QuestItem::CriteriaList, "CriteriaList", ListOf<int64_t>(';'))
        .Column(&QuestItem::AcceptLimit, "AcceptLimit")
        .Column(&QuestItem::AcceptAreaID, "AcceptAreaID")
        .Column(&QuestItem::SubmitAreaID, "SubmitAreaID")
        .Column(&QuestItem::AcceptNpcPos, "AcceptNpcPos", Vector3Of())
        .Column(&QuestItem::SubmitNpcPos, "SubmitNpcPos", Vector3Of())
        .Column(&QuestItem::GroupPos, "GroupPos", Vector3Of())
        .Column(&QuestItem::CanAcceptShowInLeft, "CanAcceptShowInLeft")
        .Column(&QuestItem::AcceptIsTop, "AcceptIsTop", 1)
        .Column(&QuestItem::AcceptEffect, "AcceptEffect")
        .Column(&QuestItem::AcceptEffectTime, "AcceptEffectTime")
        .Column(&QuestItem::Prefix, "Prefix")
        .Column(&QuestItem::PanelPrefix, "PanelPrefix")
        .Column(&QuestItem::SelectQuestString, "SelectQuestString")
        .Column(&QuestItem::SelectQuestStar, "SelectQuestStar")
        .Column(&QuestItem::SelectQuestList, "SelectQuestList")
        .Column(&QuestItem::CanAcceptDisplayNpc, "CanAcceptDisplayNpc", ListOf<int64_t>(';'))
        .Column(&QuestItem::DoingDisplayNpc, "DoingDisplayNpc", ListOf<int64_t>(';'))
        .Column(&QuestItem::CompleteDisplayNpc, "CompleteDisplayNpc", ListOf<int64_t>(';'))
        .Column(&QuestItem::CanAcceptHideNpc, "CanAcceptHideNpc", ListOf<int64_t>(';'))
        .Column(&QuestItem::DoingHideNpc, "DoingHideNpc", ListOf<int64_t>(';'))
        .Column(&QuestItem::CompleteHideNpc, "CompleteHideNpc", ListOf<int64_t>(';'))
        .Into(mQuestDic, &QuestItem::ID, OnRepeat::Replace)
        .KeptOnLoad();
    // One file feeds two lists, and each Where applies to the Into before it. A row of QuestType 3
    // goes to mQuestShowFlagList and a row of QuestType 0 to mDefaultShowFlagList. The two
    // conditions are exact opposites, so no row is lost or stored twice; keep them so when
    // changing either.
    table.File<QuestShowFlagInfo>("quest_showflag")
        .Marks(questDataLoaded)
        .Column(&QuestShowFlagInfo::QuestType, "QuestType")
        .Column(&QuestShowFlagInfo::QuestState, "QuestState")
        .Column(&QuestShowFlagInfo::FlagIcon, "FlagIcon")
        .Column(&QuestShowFlagInfo::Weight, "Weight")
        .Into(mQuestShowFlagList)
        .Where([](const QuestShowFlagInfo& flag) { return flag.QuestType != 0; })
        .KeptOnLoad()
        .Into(mDefaultShowFlagList)
        .Where([](const QuestShowFlagInfo& flag) { return flag.QuestType == 0; })
        .KeptOnLoad();
    // No row type is needed here, since just the ConfigID of each row is kept, as a plain list of
    // NPC ids.
    table.File("npc_create_event")
        .At("Object/Property")
        .Marks(questDataLoaded)
        .Into(mBornEventNpcList, "ConfigID")
        .KeptOnLoad();
}

void QuestData::Init() {
    // The flag covers all three files, so they are loaded together or not at all.
    if (!questDataLoaded) IConfigData::Init();
}

void QuestData::Clear() {
    IConfigData::Clear();
    // Without this reset the next Init would see the flag still set and return without loading.
    questDataLoaded = false;
}

Shared<QuestItem> QuestData::GetQuestItem(int64_t questId) { return mQuestDic.Get(questId); }

bool QuestData::IsPostQuest(int64_t questId, int64_t preId) {
    // Asks the earlier quest for its successors and does not look at the preQuestList of questId.
    // The two columns are filled independently, so a link that the data gives only in preQuestList
    // is not found here.
    return FieldOf(GetQuestItem(preId), &QuestItem::postQuestList).Contains(questId);
}

// Tells two cases apart: no value means that the quest is unknown, while an empty list means a
// known quest without criteria.
std::optional<List<int64_t>> QuestData::GetCriteriaList(int questId) {
    const Shared<QuestItem> quest = GetQuestItem(questId);
    return quest ? std::optional(quest->CriteriaList) : std::nullopt;
}

// Null does not prove that the quest is missing, because a known quest with an empty itemList cell
// gives null too. Use GetQuestItem to tell them apart.
Shared<IdCounts> QuestData::GetItemList(int64_t questId) {
    return FieldOf(GetQuestItem(questId), &QuestItem::itemList);
}

Shared<IdCounts> QuestData::GetItemCondition(int64_t questId) {
    return FieldOf(GetQuestItem(questId), &QuestItem::itemCondition);
}

// A row for the exact type wins over a default one, whatever their weights. For type 3 in state 2
// it looks for a row with 3 and 2, and then for a default row with state 2.
Shared<QuestShowFlagInfo> QuestData::GetQuestShowFlagInfo(int QuestType, int QuestState) {
    const auto inState = [=](const QuestShowFlagInfo& flag) { return flag.QuestState == QuestState; };
    const Shared<QuestShowFlagInfo> own = FirstRow(mQuestShowFlagList, [&](const QuestShowFlagInfo& flag) {
        return flag.QuestType == QuestType && inState(flag);
    });
    // Null when neither list has the state, so the caller has to test the result. Within a list
    // the earlier row wins.
    return own ? own : FirstRow(mDefaultShowFlagList, inState);
}

bool QuestData::IsNeedCreateEvent(int64_t npcId) { return mBornEventNpcList.Contains(npcId); }

// Unlike the quest files, this table sets no loaded flag and does not ask to be kept on load, so
// the guard in QuestData::Init says nothing about whether criteria are present.
void QuestCriteriaData::Declare(Table& table) const {
    // ID is parsed as an int although the field has 64 bits, so ids in the data must fit an int.
    // Radius loses its fraction, so 7.9 becomes 7. "Position" and "TargetNpcPos" are each bound
    // twice, to a text and to a vector; both bindings are needed to keep the fields in step. Cells
    // with a list method in QuestCriteriaItem are bound as plain text, and a change of their
    // separators belongs in that method.
    table.File<QuestCriteriaItem>("quest_criteria")
        .Column(&QuestCriteriaItem::ID, "ID", As<int>())
        .Column(&QuestCriteriaItem::CriteriaType, "CriteriaType")
        .Column(&QuestCriteriaItem::TrackInfo, "TrackInfoID")
        .Column(&QuestCriteriaItem::KillNpcList, "KillNpcList", Counts())
        .Column(&QuestCriteriaItem::CreateNpcBelong, "CreateNpcBelong", Boolean())
        .Column(&QuestCriteriaItem::ShareNpc, "ShareNpc", Boolean())
        .Column(&QuestCriteriaItem::TargetNpc, "TargetNpc")
        .Column(&QuestCriteriaItem::UseDist, "UseDist")
        .Column(&QuestCriteriaItem::UseItem, "UseItem", Counts())
        .Column(&QuestCriteriaItem::SceneID, "SceneID")
        .Column(&QuestCriteriaItem::Radius, "Radius", As<float>().Then([](float radius) { return Truncate(radius); }))
        .Column(&QuestCriteriaItem::PositionStr, "Position")
        .Column(&QuestCriteriaItem::Position, "Position", Vector3Of())
        .Column(&QuestCriteriaItem::DialogID, "TalkID")
        .Column(&QuestCriteriaItem::RecoverItems, "RecoverItems", Counts())
        .Column(&QuestCriteriaItem::GiveItems, "GiveItems", Counts())
        .Column(&QuestCriteriaItem::FlopNpc, "FlopNpc")
        .Column(&QuestCriteriaItem::CollectItemStr, "CollectItemList")
        .Column(&QuestCriteriaItem::ConvoyNpcList, "ConvoyNpcList", Counts())
        .Column(&QuestCriteriaItem::PassChapterSceneList, "PassChapterScene", Counts())
        .Column(&QuestCriteriaItem::ConvoyTime, "ConvoyTime")
        .Column(&QuestCriteriaItem::ConvoyBorn, "ConvoyBorn", Vector3Of(';'))
        .Column(&QuestCriteriaItem::ConvoyCondition, "ConvoyCondition")
        .Column(&QuestCriteriaItem::TargetNpcPosStr, "TargetNpcPos")
        .Column(&QuestCriteriaItem::TargetNpcPos, "TargetNpcPos", Vector3Of())
        .Column(&QuestCriteriaItem::cgID, "cgID")
        .Column(&QuestCriteriaItem::GatherTime, "GatherTime")
        .Column(&QuestCriteriaItem::btnListStr, "GatherBtnList")
        .Column(&QuestCriteriaItem::NeedGatherIndex, "NeedGatherIndex")
        .Column(&QuestCriteriaItem::panelInfo, "Panel")
        .Column(&QuestCriteriaItem::CountHidden, "CountHidden")
        .Column(&QuestCriteriaItem::TalkWhenReach, "TalkWhenReach")
        .Column(&QuestCriteriaItem::PanelDesc, "PanelDesc")
        .Column(&QuestCriteriaItem::AnswerType, "AnswerType")
        .Column(&QuestCriteriaItem::NeedAnswer, "NeedAnswer")
        .Column(&QuestCriteriaItem::TotalAnswer, "TotalAnswer")
        .Column(&QuestCriteriaItem::UseCustomPos, "UseCustomPos")
        .Column(&QuestCriteriaItem::CustomType, "CustomType")
        .Column(&QuestCriteriaItem::GatherIsShake, "GatherIsShake")
        .Column(&QuestCriteriaItem::TeamFlag, "TeamFlag")
        .Column(&QuestCriteriaItem::GatherDescStr, "GatherDesc")
        .Column(&QuestCriteriaItem::GatherDontHideObj, "GatherDontHideObj")
        .Column(&QuestCriteriaItem::DoingBubbleStr, "DoingBubble")
        .Column(&QuestCriteriaItem::GatherActionStr, "GatherAction")
        .Column(&QuestCriteriaItem::QteID, "QteID")
        .Column(&QuestCriteriaItem::NotShowUpdateEffect, "NotShowUpdateEffect")
        .Column(&QuestCriteriaItem::NotAutoFight, "NotAutoFight", Flag())
        .Column(&QuestCriteriaItem::NotFindPath, "NotFindPath", Flag())
        .Column(&QuestCriteriaItem::DoingDisplayNpc, "DoingDisplayNpc", ListOf<int64_t>(';'))
        .Column(&QuestCriteriaItem::DoingHideNpc, "DoingHideNpc", ListOf<int64_t>(';'))
        .Column(&QuestCriteriaItem::AcceptTriggerStory, "AcceptTriggerStory")
        .Column(&QuestCriteriaItem::CollectItemDesc, "CollectItemDesc")
        .Column(&QuestCriteriaItem::PromptMessage, "PromptMessage")
        .Column(&QuestCriteriaItem::HaveNoSubmitItemDesc, "HaveNoSubmitItemDesc")
        .Column(&QuestCriteriaItem::TaskBottomDesc, "TaskBottomDesc")
        .Column(&QuestCriteriaItem::GuidePanel, "GuidePanel")
        .Column(&QuestCriteriaItem::AdventureTeacherID, "AdventureTeacherID")
        .Column(&QuestCriteriaItem::AdventureTalkStr, "AdventureTalk")
        .Column(&QuestCriteriaItem::Prefix, "Prefix")
        .Column(&QuestCriteriaItem::PanelPrefix, "PanelPrefix")
        .Column(&QuestCriteriaItem::FindPathCondition, "FindPathCondition")
        .Column(&QuestCriteriaItem::FlowNpcStr, "FlowNpc")
        .Column(&QuestCriteriaItem::FlowNpcTargetPosStr, "FlowNpcTargetPos")
        .Column(&QuestCriteriaItem::FlowIsStart, "FlowIsStart", Flag())
        .Column(&QuestCriteriaItem::FlowNpcBornPosStr, "FlowNpcBornPos")
        .Column(&QuestCriteriaItem::startStoryIDStr, "StartStoryID")
        .Column(&QuestCriteriaItem::reachStoryIDStr, "ReachStoryID")
        .Column(&QuestCriteriaItem::waitStoryIDStr, "WaitStoryID")
        .Column(&QuestCriteriaItem::WaitStoryLoopTime, "WaitStoryLoopTime")
        .Column(&QuestCriteriaItem::FlowDestoryNpcStr, "FlowDestoryNpc")
        .Column(&QuestCriteriaItem::IsWaitPlayer, "IsWaitPlayer", Flag())
        .Column(&QuestCriteriaItem::DestroyNpcEffectIDStr, "DestroyNpcEffectID")
        .Into(mQuestCriteriaDic, &QuestCriteriaItem::ID, OnRepeat::Replace);
}

// The base of the other getters of this class. It gives null for an unknown id, and the rest turn
// that into their own empty result.
Shared<QuestCriteriaItem> QuestCriteriaData::GetQuestCriteriaItem(int64_t criteriaId) {
    return mQuestCriteriaDic.Get(criteriaId);
}

// Null both for an unknown criterion and for one whose cell is empty. This and the four getters
// after it hand out the map held by the row, without parsing anything.
Shared<IdCounts> QuestCriteriaData::GetKillNpcList(int64_t criteriaId) {
    return FieldOf(GetQuestCriteriaItem(criteriaId), &QuestCriteriaItem::KillNpcList);
}

Shared<IdCounts> QuestCriteriaData::GetRecoverItems(int64_t criteriaId) {
    return FieldOf(GetQuestCriteriaItem(criteriaId), &QuestCriteriaItem::RecoverItems);
}

Shared<IdCounts> QuestCriteriaData::GetUseItem(int64_t criteriaId) {
    return FieldOf(GetQuestCriteriaItem(criteriaId), &QuestCriteriaItem::UseItem);
}

Shared<IdCounts> QuestCriteriaData::GetGiveItems(int64_t criteriaId) {
    return FieldOf(GetQuestCriteriaItem(criteriaId), &QuestCriteriaItem::GiveItems);
}

Shared<IdCounts> QuestCriteriaData::GetConvoyNpcList(int64_t criteriaId) {
    return FieldOf(GetQuestCriteriaItem(criteriaId), &QuestCriteriaItem::ConvoyNpcList);
}

// Null only for an unknown criterion; a malformed or empty cell gives an object with no items.
// Each call builds a new object, so changing it does not alter the table and two results never
// share an address while both are alive.
Shared<QuestCollectItem> QuestCriteriaData::GetCollectItemList(int criteriaId) {
    const Shared<QuestCriteriaItem> criterion = GetQuestCriteriaItem(criteriaId);
    return criterion ? criterion->CollectItemList() : nullptr;
}

// The number is shared by all the items and is not one for each. With "501;502,3" both 501 and 502
// give 3, and 503 gives 0. Adding up the results over the items would therefore ask for 6 instead
// of 3. The cell is parsed twice for a listed item, once for the test and once for the number.
int QuestCriteriaData::GetCollectItemCount(int64_t criteriaId, int64_t itemId) {
    return IsNeedSubmitItem(criteriaId, itemId) ? Collected(criteriaId).Count : 0;
}

// Looks at the list alone. An item listed with a number of 0 still gives true here, while
// GetCollectItemCount gives 0 for it.
bool QuestCriteriaData::IsNeedSubmitItem(int64_t criteriaId, int64_t itemId) {
    return Collected(criteriaId).Items.Contains(itemId);
}

int64_t QuestCriteriaData::GetGriteriaCollectItem(int64_t criteriaId) {
    const QuestCollectItem collected = Collected(criteriaId);
    // A number of 0 or less counts as nothing to collect, even if items are listed: "501;502,3"
    // gives 501, but "501;502,0" gives 0. The test also keeps Get away from the empty list of an
    // unknown criterion.
    return collected.Count > 0 ? collected.Items.Get(0) : 0;
}

int64_t QuestCriteriaData::GetCriteriaPassChapter(int64_t criteriaId) {
    // The keys keep the order of the cell, so "12,1;15,1" gives 12. An unknown criterion or an
    // empty cell becomes an empty list here, and the 0 then comes from Get, so 0 cannot serve as a
    // real chapter id.
    return GetNeedPassChapterScene(criteriaId).value_or(List<int64_t>()).Get(0);
}

bool QuestCriteriaData::IsNeedPassChapterScene(int64_t criteriaId, int64_t chapterId) {
    const std::optional<List<int64_t>> chapters = GetNeedPassChapterScene(criteriaId);
    // The first test is needed because an unknown criterion or an empty cell gives no value to
    // search.
    return chapters && chapters->Contains(chapterId);
}

// Gives the keys of the map and drops the counts, so "12,1;15,1" becomes 12 and 15.
std::optional<List<int64_t>> QuestCriteriaData::GetNeedPassChapterScene(int64_t criteriaId) {
    const Shared<IdCounts> chapters =
        FieldOf(GetQuestCriteriaItem(criteriaId), &QuestCriteriaItem::PassChapterSceneList);
    // An engaged result has at least one chapter, because Counts stores null instead of an empty
    // map. Both callers above depend on the missing value and would need another look if that
    // changed.
    return chapters ? std::optional(chapters->Keys()) : std::nullopt;
}

}  // namespace kage
