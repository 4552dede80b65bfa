/*
 * Describes how four config tables turn into rows, and looks those rows up for adventure talks and
 * questions. Each Declare binds columns to fields and names the static container that receives the
 * rows; the getters only read those containers, so they depend on the tables having been loaded.
 * Keyed tables keep the first of any rows that repeat an id, while teachers go into a plain list.
 */
#include "config/world/quest_dialogue_data.h"

#include "config/core/table.h"
#include "engine/core/random.h"

namespace kage {

using namespace cells;

const StagedTable<QuestAdventureData> kStagedAdventures;
const StagedTable<QuestAnswerData> kStagedAnswers;

void QuestAdventureData::Declare(Table& table) const {
    // The order here is that of the cell, not of the struct. A cell of "1,Yes,200;2,No,201" gives
    // two answers, the first with Type 1, BtnTxt "Yes" and TalkId 200.
    const auto answer =
        TupleOf(',', &QuestAdventureAnswer::Type, &QuestAdventureAnswer::BtnTxt, &QuestAdventureAnswer::TalkId);
    table.File<QuestAdventureItem>("quest_adventure")
        .Column(&QuestAdventureItem::ID, "ID")
        .Column(&QuestAdventureItem::Type, "Type")
        .Column(&QuestAdventureItem::Talk, "Talk")
        .Column(&QuestAdventureItem::Time, "Time")
        .Column(&QuestAdventureItem::AnswerList, "Answer",
                ListOf<Shared<QuestAdventureAnswer>>(';', answer).UnlessEmpty())
        .Into(mQuestAdventureDic, &QuestAdventureItem::ID, OnRepeat::KeepFirst);
    table.File<QuestAdventureTeacher>("quest_adventure_teacher")
        .Column(&QuestAdventureTeacher::ID, "ID")
        .Column(&QuestAdventureTeacher::BodyIcon, "BodyIcon")
        .Column(&QuestAdventureTeacher::StartTalk, "StartTalk", ListOf<int64_t>(','))
        .Column(&QuestAdventureTeacher::AskTalk, "AskTalk", ListOf<int64_t>(','))
        .Column(&QuestAdventureTeacher::PardonTalk, "PardonTalk", ListOf<int64_t>(','))
        .Column(&QuestAdventureTeacher::QuitTalk, "QuitTalk", ListOf<int64_t>(','))
        .Into(mQuestAdventureTeacherList);
}

Shared<QuestAdventureItem> QuestAdventureData::GetAdventureItemByID(int64_t id) { return mQuestAdventureDic.Get(id); }

Shared<QuestAdventureTeacher> QuestAdventureData::GetTeacherByID(int64_t ID) {
    // A linear scan that returns the first match, since the list may hold an ID twice.
    return FirstRow(mQuestAdventureTeacherList, [=](const QuestAdventureTeacher& teacher) { return teacher.ID == ID; });
}

int64_t QuestAdventureData::RandomATeacher() {
    // Draws a position, not an ID. The count is passed as the upper bound, so this relies on Range
    // leaving that bound out.
    return FieldOf(mQuestAdventureTeacherList.Get(Random::Range(0, mQuestAdventureTeacherList.Count())),
                   &QuestAdventureTeacher::ID);
}

void QuestAnswerData::Declare(Table& table) const {
    // AnswerID is parsed as an int although the field and the map key are 64 bits wide, so ids in
    // the file must fit an int. An empty Choose cell counts as one piece, not as no choices.
    table.File<QuestAnswerItem>("quest_answer")
        .Column(&QuestAnswerItem::AnswerID, "AnswerID", As<int>())
        .Column(&QuestAnswerItem::Question, "Question")
        .Column(&QuestAnswerItem::Choose, "Choose", ListOf<std::string>(',', Empty::OnePiece))
        .Column(&QuestAnswerItem::UpSetChooseType, "UpSetChooseType")
        .Column(&QuestAnswerItem::ResultType, "ResultType")
        .Into(mQuestAnswerDic, &QuestAnswerItem::AnswerID, OnRepeat::KeepFirst);
    // Nothing here looks pools up; readers go to mQuestAnswerPoolDic directly.
    table.File<QuestAnswerPoolItem>("quest_answer_pool")
        .Column(&QuestAnswerPoolItem::AnswerPoolID, "AnswerPoolID", As<int>())
        .Column(&QuestAnswerPoolItem::AnswerTime, "AnswerTime")
        .Column(&QuestAnswerPoolItem::ResultTime, "ResultTime")
        .Into(mQuestAnswerPoolDic, &QuestAnswerPoolItem::AnswerPoolID, OnRepeat::KeepFirst);
}

Shared<QuestAnswerItem> QuestAnswerData::GetAnswerItemByID(int64_t answerID) { return mQuestAnswerDic.Get(answerID); }

}  // namespace kage
