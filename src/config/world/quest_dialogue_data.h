// The criteria that scripts play as small dialogues: adventure talks, and questions.
#pragma once

#include <cstdint>
#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

// One button of an adventure talk, parsed from one piece of the Answer cell.
struct QuestAdventureAnswer {
    std::string BtnTxt;
    // The talk that it leads to.
    int64_t TalkId = 0;
    int Type = 0;
};

struct QuestAdventureItem {
    int64_t ID = 0;
    int Type = 0;
    std::string Talk;
    float Time = 0;
    // Null, not an empty list, when the Answer cell is empty, so test it before walking the
    // answers.
    Shared<RowList<QuestAdventureAnswer>> AnswerList;
};

struct QuestAdventureTeacher {
    int64_t ID = 0;
    std::string BodyIcon;
    // This and the three lists below are talk ids, split on commas in the order of the cell.
    List<int64_t> StartTalk;
    List<int64_t> AskTalk;
    List<int64_t> PardonTalk;
    List<int64_t> QuitTalk;
};

class QuestAdventureData : public IConfigData {
public:
    static Shared<QuestAdventureItem> GetAdventureItemByID(int64_t id);
    static Shared<QuestAdventureTeacher> GetTeacherByID(int64_t ID);
    // 0 if there is none.
    static int64_t RandomATeacher();

    // The getters hand out the stored rows themselves, so changing a returned item changes it for
    // every later reader.
    static inline RowMap<int64_t, QuestAdventureItem> mQuestAdventureDic;
    // Unkeyed, so that RandomATeacher can draw by position.
    static inline RowList<QuestAdventureTeacher> mQuestAdventureTeacherList;

private:
    void Declare(Table& table) const override;
};

struct QuestAnswerItem {
    int64_t AnswerID = 0;
    std::string Question;
    // Split on commas, so the text of a choice can't contain one.
    List<std::string> Choose;
    int UpSetChooseType = 0;
    int ResultType = 0;
};

struct QuestAnswerPoolItem {
    int64_t AnswerPoolID = 0;
    int AnswerTime = 0;
    int ResultTime = 0;
};

class QuestAnswerData : public IConfigData {
public:
    static Shared<QuestAnswerItem> GetAnswerItemByID(int64_t answerID);

    static inline RowMap<int64_t, QuestAnswerItem> mQuestAnswerDic;
    // Keyed by AnswerPoolID, which is separate from the AnswerID keys of mQuestAnswerDic.
    static inline RowMap<int64_t, QuestAnswerPoolItem> mQuestAnswerPoolDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage
