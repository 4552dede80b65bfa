// The quests of the development server: the sample's short chain of quests, and each player's three quest records
// ("QuestAcceptRecord", "QuestRecord", "QuestCriteriaRecord") as the client reads them. A quest is accepted, its
// steps are done one after another (meadow kills, an escort home, a reached place), and it is handed in, which makes
// the next quest of the chain acceptable. Nothing here locks or sends: the game server calls it under its lock and
// sends the record changes that it returns to the player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/fight_messages.h"

namespace devserver {

namespace custom {
// Client messages: quest requests by the sub-ids below, and the escorts of the quest flow.
constexpr int kQuest = 880;
constexpr int kQuestFlow = 469;
}  // namespace custom

namespace quest_request {
constexpr int kAccept = 1;
constexpr int kSubmit = 2;
constexpr int kLibertySubmit = 8;
constexpr int kPlayStory = 9;
constexpr int kSwitchGroup = 10;
constexpr int kBreakAuto = 11;
constexpr int kAutoQuest = 12;
constexpr int kAutoFight = 13;
constexpr int kRemove = 14;
constexpr int kReached = 15;
constexpr int kToolChange = 21;
}  // namespace quest_request

namespace flow_request {
constexpr int kSaveNpc = 1;  // an escort NPC reached the end of its walk
constexpr int kDelNpc = 2;   // the client dropped an escort
constexpr int kModify = 3;   // an escort walks on for another criterion
}  // namespace flow_request

// The kinds of step that this server counts, as the quest tables number them.
enum class StepKind { Kill = 1, Talk = 2, PlayStory = 9, Place = 15, Escort = 19 };

struct QuestStep {
    int64_t criterion = 0;
    StepKind kind = StepKind::Kill;
    // How many: kills for a kill step, 1 for the others.
    int count = 1;
};

// A quest of the chain: its giver, its steps in order, the quest that its hand-in makes acceptable (0: none) and the
// experience that the hand-in gives.
struct QuestRow {
    int64_t id = 0;
    std::string name;
    int64_t giver = 0;
    std::vector<QuestStep> steps;
    int64_t next = 0;
    int64_t exp = 0;
};

// The quest giver of the village, a row of the npc table, and the villager who is escorted home.
constexpr int64_t kElderHaru = 20001;
constexpr int64_t kEscortedVillager = 20202;

// The sample's chain, the same ids as its tables "quest" and "quest_criteria".
const std::vector<QuestRow>& QuestChain();
const QuestRow* FindQuest(int64_t id);
// The config ids of the monsters whose deaths count for kill steps: the meadow's boars, not their chief.
bool CountsAsKill(int64_t monsterConfigId);

// The states that the records carry.
constexpr int kQuestDoing = 1;
constexpr int kQuestCanSubmit = 2;
constexpr int kCriterionDoing = 1;
constexpr int kCriterionDone = 2;

// A client's quest request, after the custom id: the sub-id, then the quest (or criterion) id and the loop id when
// the request carries them. nullopt for a layout that no client sends.
struct QuestRequest {
    int sub = 0;
    int64_t id = 0;
};
std::optional<QuestRequest> ReadQuestRequest(const std::vector<Arg>& args);
// 469: the sub-id and the criterion; SaveNpc carries the scene, the NPC and its place, DelNpc the NPC, Modify the NPC
// and the new criterion.
struct FlowRequest {
    int sub = 0;
    int64_t criterion = 0;
    int64_t npc = 0;
};
std::optional<FlowRequest> ReadFlowRequest(const std::vector<Arg>& args);

// One player's quests.
class QuestBook {
public:
    // A fresh role: the first quest of the chain is acceptable.
    QuestBook();

    // The three records anew, for a client that enters the scene: each cleared, then its rows.
    std::vector<Bytes> All(ObjectId owner) const;
    // Each of these appends the record changes to `out` and says whether anything changed; a request that does not
    // fit the records (a quest that is not acceptable, not done, unknown) changes nothing.
    bool Accept(int64_t quest, ObjectId owner, std::vector<Bytes>& out);
    bool Submit(int64_t quest, ObjectId owner, std::vector<Bytes>& out);
    bool Remove(int64_t quest, ObjectId owner, std::vector<Bytes>& out);
    // For the tests: the quest, on offer or held, is handed in at once as if its steps were done, and the next quest
    // of the chain comes on offer, so that a run may start further along the chain.
    bool HandInAtOnce(int64_t quest, ObjectId owner, std::vector<Bytes>& out);
    // A meadow monster that the player killed advances every kill step in hand.
    bool Killed(int64_t monsterConfigId, ObjectId owner, std::vector<Bytes>& out);
    // The escort of the criterion is home; a reached place; a story played; each finishes a step of that kind.
    bool Finished(int64_t criterion, StepKind kind, ObjectId owner, std::vector<Bytes>& out);
    // The escort of the criterion stands at her door: the step in hand is done (1/1), and stays in hand until the
    // client finishes it, once her words there are said, so that the tracker shows it done meanwhile.
    bool Arrived(int64_t criterion, ObjectId owner, std::vector<Bytes>& out);

    // For the state of the control interface and the tests.
    struct Held {
        int64_t quest = 0;
        int state = 0;
        int64_t criterion = 0;
        int progress = 0, total = 0;
    };
    const std::vector<int64_t>& Acceptable() const { return mAcceptable; }
    std::vector<Held> Quests() const;
    std::vector<int64_t> Done() const { return mDone; }

private:
    struct Doing {
        int64_t quest = 0;
        int state = kQuestDoing;
        // The index of the step in hand in the quest's row.
        size_t step = 0;
        int progress = 0;
    };
    // The row of the quest in "QuestRecord", -1 for none; the row of the step in hand of mDoing[index] in
    // "QuestCriteriaRecord", which holds a row for each quest in progress, in their order; and how many it holds.
    int QuestRowOf(int64_t quest) const;
    int CriterionRowOf(size_t index) const;
    int CriteriaRows() const;
    // Records the step in hand as finished and moves on to the next step, or makes the quest ready to hand in.
    void Advance(size_t index, ObjectId owner, std::vector<Bytes>& out);
    static std::vector<Cell> QuestCells(const Doing& doing);
    static std::vector<Cell> CriterionCells(const Doing& doing, int state);

    std::vector<int64_t> mAcceptable;
    // In "QuestRecord" order.
    std::vector<Doing> mDoing;
    std::vector<int64_t> mDone;
};

}  // namespace devserver
