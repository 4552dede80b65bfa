/*
 * Binds five tables to row structs and answers lookups from the static maps they fill. Four
 * classes describe their file in Declare and are registered as staged tables, while
 * TowerQuestionHelpData builds and loads its own in Init. The getters of TowerData, TowerHelpData
 * and GameQuestionDynamic first go through LoadOnQuery with their mInited flag. Those of the other
 * two classes read the map as it stands, so the load has to come before the query.
 */
#include "config/activity/tower_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<TowerData> kStagedFloors;
const StagedTable<TowerHelpData> kStagedHelp;
const StagedTable<GameQuestionData> kStagedQuestions;
const StagedTable<GameQuestionDynamic> kStagedDynamicQuestions;

void TowerData::Declare(Table& table) const {
    table.File<TowerItem>("tower_scene")
        .Column(&TowerItem::ID, "ID")
        .Column(&TowerItem::SceneID, "SceneID")
        .Column(&TowerItem::Floor, "Floor")
        .Column(&TowerItem::ActID, "ActID")
        .Column(&TowerItem::MinPlayer, "MinPlayer")
        .Column(&TowerItem::MaxPlayer, "MaxPlayer")
        .Column(&TowerItem::TipStatus, "TipStatus")
        .Column(&TowerItem::Power, "Power")
        .Column(&TowerItem::Path, "AutoPath", ListOf<Vector3>(';', Vector3Of(), Empty::OnePiece))
        .Into(mConfigDic, &TowerItem::ID, OnRepeat::Replace)
        .MarksAfter(mInited);
}

void TowerData::CheckInited() { LoadOnQuery<TowerData>(mInited); }

Shared<TowerItem> TowerData::GetItemByID(int64_t id) {
    CheckInited();
    return mConfigDic.Get(id);
}

// The map is keyed by ID, so this searches the rows by field. Where several floors carry the same
// ActID, only the first match is returned.
Shared<TowerItem> TowerData::GetItemByActID(int actId) {
    CheckInited();
    return FirstWith(mConfigDic, &TowerItem::ActID, actId);
}

Shared<TowerItem> TowerData::GetItemBySceneID(int sceneId) {
    CheckInited();
    return FirstWith(mConfigDic, &TowerItem::SceneID, sceneId);
}

// Rows are keyed by Floor and not by ID, so a second row for a floor replaces the first. HelpNpc
// is filled from the column called HelpEffect.
void TowerHelpData::Declare(Table& table) const {
    table.File<TowerHelpItem>("tower_help")
        .Column(&TowerHelpItem::ID, "ID")
        .Column(&TowerHelpItem::Floor, "Floor")
        .Column(&TowerHelpItem::SkipNeed, "SkipNeed")
        .Column(&TowerHelpItem::HelpType, "HelpType")
        .Column(&TowerHelpItem::SkipLimit, "SkipLimit")
        .Column(&TowerHelpItem::HelpNpc, "HelpEffect")
        .Column(&TowerHelpItem::HelpNpcPic, "HelpNpcPic")
        .Column(&TowerHelpItem::HelpNpcDes, "HelpNpcDes")
        .Into(mConfigDic, &TowerHelpItem::Floor, OnRepeat::Replace)
        .MarksAfter(mInited);
}

void TowerHelpData::CheckInited() { LoadOnQuery<TowerHelpData>(mInited); }

Shared<TowerHelpItem> TowerHelpData::GetItemByID(int floor) {
    CheckInited();
    return mConfigDic.Get(floor);
}

// The first floor that names the npc decides. An npc that no floor names gives nullopt, which a
// caller can tell apart from a row whose picture is an empty string.
std::optional<std::string> TowerHelpData::GetNpcPic(int64_t npcId) {
    CheckInited();
    const Shared<TowerHelpItem> help = FirstWith(mConfigDic, &TowerHelpItem::HelpNpc, npcId);
    return help ? std::optional(help->HelpNpcPic) : std::nullopt;
}

// Gives a plain string, so unlike with GetNpcPic an unknown npc looks the same as one without a
// description.
std::string TowerHelpData::GetNpcDes(int64_t npcId) {
    CheckInited();
    return FieldOf(FirstWith(mConfigDic, &TowerHelpItem::HelpNpc, npcId), &TowerHelpItem::HelpNpcDes);
}

void TowerQuestionHelpData::Init() {
    // Later calls end here, so scripts may call Init repeatedly without the file being read again.
    if (mHasLoaded) return;
    TableFile<TowerQuestionHelpItem>("tower_question_dynamic")
        .Marks(mHasLoaded)
        .Column(&TowerQuestionHelpItem::ID, "ID")
        .Column(&TowerQuestionHelpItem::A, "A")
        .Column(&TowerQuestionHelpItem::B, "B")
        .Column(&TowerQuestionHelpItem::C, "C")
        .Into(mConfigDic, &TowerQuestionHelpItem::ID, OnRepeat::Replace)
        .KeptOnLoad()
        .Load();
}

// Does not call Init itself; before that has run, the map has nothing to find.
Shared<TowerQuestionHelpItem> TowerQuestionHelpData::GetItemByID(int id) { return mConfigDic.Get(id); }

void GameQuestionData::Declare(Table& table) const {
    table.File<GameQuestionItem>("game_const_question")
        .Column(&GameQuestionItem::ID, "ID")
        .Column(&GameQuestionItem::question, "question")
        .Column(&GameQuestionItem::AnswerType, "AnswerType")
        .Column(&GameQuestionItem::Time1, "T1")
        .Column(&GameQuestionItem::Time2, "T2")
        .Column(&GameQuestionItem::A, "A")
        .Column(&GameQuestionItem::B, "B")
        .Column(&GameQuestionItem::C, "C")
        .Column(&GameQuestionItem::D, "D")
        .Column(&GameQuestionItem::QuestionNO, "QuestionNO")
        .Column(&GameQuestionItem::AnswerGroup, "AnswerGroup")
        .Into(mConfigDic, &GameQuestionItem::QuestionNO, OnRepeat::Replace);
}

// Expects the QuestionNO, which is the key in Declare, and not the row's ID. It starts no load.
Shared<GameQuestionItem> GameQuestionData::GetItemByID(int questionNo) { return mConfigDic.Get(questionNo); }

void GameQuestionDynamic::Declare(Table& table) const {
    table.File<GameQuestionDynamicItem>("game_question_dynamic")
        .Column(&GameQuestionDynamicItem::ID, "ID")
        .Column(&GameQuestionDynamicItem::QuestionNO, "QuestionNO")
        .Column(&GameQuestionDynamicItem::AnswerType, "AnswerType")
        .Column(&GameQuestionDynamicItem::Des, "Des")
        .Column(&GameQuestionDynamicItem::Time1, "T1")
        .Column(&GameQuestionDynamicItem::Time2, "T2")
        .Into(mConfigDic, &GameQuestionDynamicItem::QuestionNO, OnRepeat::Replace)
        .MarksAfter(mInited);
}

Shared<GameQuestionDynamicItem> GameQuestionDynamic::GetItemByID(int questionNo) {
    // Has to stand before the lookup, or the first query would meet an unfilled map.
    LoadOnQuery<GameQuestionDynamic>(mInited);
    return mConfigDic.Get(questionNo);
}

}  // namespace kage
