// The kinds and states of quests and criteria, as the tables and the server number them, and the small values that
// the quest parts hand one another.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/any.h"

namespace kage {

enum QuestCriteriaTypes : int {
    QUEST_CRITERIA_TYPE_NONE = 0,
    QUEST_CRITERIA_TYPE_KILL_NPC = 1,
    QUEST_CRITERIA_TYPE_TALK = 2,
    QUEST_CRITERIA_TYPE_USEITEM_LOCKTARGET = 3,
    QUEST_CRITERIA_TYPE_USEITEM_AREA = 4,
    QUEST_CRITERIA_TYPE_COLLECT_ITEM = 5,
    QUEST_CRITERIA_TYPE_CONVOY = 6,
    QUEST_CRITERIA_TYPE_PASS_CHAPTER_SCENE = 7,
    QUEST_CRITERIA_TYPE_LEVEL_UP = 8,
    QUEST_CRITERIA_TYPE_PLAY_CG = 9,
    QUEST_CRITERIA_TYPE_GATHER = 10,
    QUEST_CRITERIA_TYPE_PROGRESS = 11,
    QUEST_CRITERIA_TYPE_COLLECT_TYPE_ITEM = 12,
    QUEST_CRITERIA_TYPE_CHUANGONG = 13,
    QUEST_CRITERIA_TYPE_FUNCTION = 14,
    QUEST_CRITERIA_TYPE_POS = 15,
    QUEST_CRITERIA_TYPE_ANSWER = 16,
    QUEST_CRITERIA_TYPE_CUSTOM = 17,
    QUEST_CRITERIA_TYPE_QTE = 18,
    QUEST_CRITERIA_TYPE_FLOW = 19,
    QUEST_CRITERIA_TYPE_TRIGGER = 20,
    QUEST_CRITERIA_TYPE_WORLD_EVENT = 21,
    QUEST_CRITERIA_TYPE_KILL_LORD = 22,
    QUEST_CRITERIA_TYPE_RANDOM_TORF_NPC = 23,
    QUEST_CRITERIA_TYPE_GET_ITEM = 24,
    QUEST_CRITERIA_TYPE_GET_TYPE_ITEM = 25,
    // The tables have no 26.
    QUEST_CRITERIA_TYPE_SWITCH_GROUP = 27,
    QUEST_CRITERIA_TYPE_GUIDE = 28,
    QUEST_CRITERIA_TYPE_INTERACTION = 29,
    QUEST_CRITERIA_TYPE_WHITE_EYE = 30,
    QUEST_CRITERIA_TYPE_HIRED_KILLER = 31,
    QUEST_CRITERIA_TYPE_SNS_ACTIVITY = 32,
    QUEST_CRITERIA_TYPE_CHANGE_SEX = 33,
    QUEST_CRITERIA_TYPE_TOTAL = 34,
};

enum QuestCriteriaStatusTypes : int {
    QUEST_CRITERIA_STATUS_NONE = 0,
    QUEST_CRITERIA_STATUS_DOING = 1,
    QUEST_CRITERIA_STATUS_COMPLETED = 2,
    QUEST_CRITERIA_STATUS_FAILED = 3,
    QUEST_CRITERIA_STATUS_MAX = 4,
};

// A quest row's Type.
enum QuestTypes : int {
    QUEST_MAIN = 1,
    QUEST_BRANCH = 2,
    QUEST_CLONETYPE = 3,
    QUEST_DAILY = 4,
    QUEST_WEEKLY = 5,
    QUEST_GUIDE = 6,
    QUEST_GUILD = 7,
    QUEST_FIVECIRCLES = 8,
    QUEST_APPRENTICE = 9,
    QUEST_TREASURE = 10,
    QUEST_LOVE = 11,
    QUEST_ADVENTURE_BOOK = 12,
    QUEST_HIRED_KILLER = 13,
    QUEST_ACTIVITY = 14,
};

// A quest's state in "QuestRecord"; an acceptable quest is listed with QUEST_STATUS_NONE.
enum QuestStatusTypes : int {
    QUEST_STATUS_NONE = 0,
    QUEST_STATUS_DOING = 1,
    QUEST_STATUS_CANSUBMIT = 2,
    QUEST_STATUS_FAILED = 3,
    QUEST_STATUS_REWARDED = 4,
    QUEST_STATUS_CLONE_DOING = 5,
    QUEST_STATUS_MAX = 6,
};

// A bubble over an NPC while a criterion runs.
struct QuestBubbleInfo {
    int64_t npc = 0;
    // A text key.
    std::string bubble;
};

// What the talk dialogue opens with: the quest or criterion row as `conf`, the quest's state as `data`.
struct TalkDialogPanelData {
    TalkDialogPanelData() = default;
    TalkDialogPanelData(int type, int talkId, int64_t npcId, Any conf, Any data)
        : type(type), talkId(talkId), npcId(npcId), conf(std::move(conf)), data(std::move(data)) {}

    int type = 0;
    int talkId = 0;
    int64_t npcId = 0;
    Any conf;
    Any data;
};

// That the player walks in the flow of a criterion.
struct FlowData {
    bool isFlow = false;
    int64_t criteriaID = 0;
};

}  // namespace kage
