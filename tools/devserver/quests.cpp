/*
 * Keeps one player's quests as three lists (on offer, in progress, handed in) and turns each
 * change to them into row messages for the client's records. A list position doubles as a row
 * number in the client's copy, so the lists and the records must change together, and the messages
 * must go out in the order in which they were appended. A quest moves from Accept through Killed,
 * Arrived or Finished, which call Advance at the end of a step, to Submit, which offers the next
 * one. The two Read functions turn a client's arguments into requests and check their count and
 * types.
 */
#include "devserver/quests.h"

#include <algorithm>

namespace devserver {
namespace {

// The columns of "QuestRecord" that change.
constexpr int kQuestState = 1;
// Columns count from 0 in the order that QuestCells lists them: quest 0, state 1, flag 2,
// criterion 3. A change of that order must change these numbers too.
constexpr int kQuestCriterion = 3;
// The columns of "QuestCriteriaRecord" that change.
constexpr int kCriterionState = 1;
// Counted from 0 in the order of CriterionCells.
constexpr int kCriterionProgress = 2;

// The meadow's boars, rows 30001 to 30003 of the npc table; their chief does not count.
constexpr int64_t kFirstMeadowMonster = 30001;
constexpr int64_t kLastMeadowMonster = 30003;

// The values of a client message after its custom id.
std::optional<int64_t> WholeAt(const std::vector<Arg>& args, size_t index, ArgCode code) {
    // args[0] is the custom id, so index 0 means args[1], the sub-id. Adding to the index rather
    // than subtracting from the size keeps the test right for an empty list. A value of another
    // type counts as missing.
    if (index + 1 >= args.size() || args[index + 1].code != code) return std::nullopt;
    return args[index + 1].integer;
}

}  // namespace

const std::vector<QuestRow>& QuestChain() {
    // Built on the first call and kept until the program ends, so the pointers that FindQuest
    // gives out stay valid. Quest 2001 takes 3 kills and then the escort, and leads to 2002, whose
    // next is 0 and ends the chain.
    static const std::vector<QuestRow> chain{
        {2001,
         "The Elder's Worry",
         kElderHaru,
         {{200101, StepKind::Kill, 3}, {200102, StepKind::Escort, 1}},
         2002,
         360},
        {2002, "Word to the Shrine", kElderHaru, {{200201, StepKind::Place, 1}}, 0, 240},
    };
    return chain;
}

// Gives null for an unknown id. The callers that dereference the result untested pass ids held in
// mDoing, which only Accept fills, after it has found the row.
const QuestRow* FindQuest(int64_t id) {
    const std::vector<QuestRow>& chain = QuestChain();
    const auto found = std::ranges::find(chain, id, &QuestRow::id);
    return found == chain.end() ? nullptr : &*found;
}

bool CountsAsKill(int64_t monsterConfigId) {
    return monsterConfigId >= kFirstMeadowMonster && monsterConfigId <= kLastMeadowMonster;
}

std::optional<QuestRequest> ReadQuestRequest(const std::vector<Arg>& args) {
    const auto sub = WholeAt(args, 0, ArgCode::Int);
    if (!sub) return std::nullopt;
    // The values after the custom id, the sub-id among them. The sub-id was read, so there are at
    // least two arguments and the subtraction cannot wrap.
    const size_t count = args.size() - 1;
    switch (*sub) {
        case quest_request::kBreakAuto:
        case quest_request::kToolChange:
            if (count != 1) return std::nullopt;
            return QuestRequest{static_cast<int>(*sub), 0};
        case quest_request::kAutoFight: {
            const auto flag = WholeAt(args, 1, ArgCode::Int);
            if (count != 2 || !flag) return std::nullopt;
            // The on/off flag travels in the id field.
            return QuestRequest{static_cast<int>(*sub), *flag};
        }
        case quest_request::kAutoQuest:
        case quest_request::kSwitchGroup:
        case quest_request::kReached:
        case quest_request::kPlayStory: {
            const auto id = WholeAt(args, 1, ArgCode::Int64);
            if (count != 2 || !id) return std::nullopt;
            return QuestRequest{static_cast<int>(*sub), *id};
        }
        // Sub-ids without a case of their own land here, unknown ones too, so a result tells that
        // the layout fits, not that the sub-id is served.
        default: {
            // The general form: the quest and its loop.
            const auto id = WholeAt(args, 1, ArgCode::Int64);
            const auto loop = WholeAt(args, 2, ArgCode::Int64);
            if (count != 3 || !id || !loop) return std::nullopt;
            // The loop has to be there as an Int64, but it is not passed on.
            return QuestRequest{static_cast<int>(*sub), *id};
        }
    }
}

std::optional<FlowRequest> ReadFlowRequest(const std::vector<Arg>& args) {
    const auto sub = WholeAt(args, 0, ArgCode::Int);
    const auto criterion = WholeAt(args, 1, ArgCode::Int64);
    if (!sub || !criterion) return std::nullopt;
    const size_t count = args.size() - 1;
    switch (*sub) {
        case flow_request::kSaveNpc: {
            const auto npc = WholeAt(args, 3, ArgCode::Int64);
            // Eight arguments in all: custom id, sub-id, criterion, scene, NPC and three floats
            // for the place. The count is tested first, which keeps args.begin() + 5 within the
            // list.
            const bool placed =
                count == 7 && WholeAt(args, 2, ArgCode::Int) &&
                std::all_of(args.begin() + 5, args.end(), [](const Arg& arg) { return arg.code == ArgCode::Float; });
            if (!npc || !placed) return std::nullopt;
            return FlowRequest{static_cast<int>(*sub), *criterion, *npc};
        }
        case flow_request::kDelNpc: {
            const auto npc = WholeAt(args, 2, ArgCode::Int64);
            if (count != 3 || !npc) return std::nullopt;
            return FlowRequest{static_cast<int>(*sub), *criterion, *npc};
        }
        case flow_request::kModify: {
            const auto npc = WholeAt(args, 2, ArgCode::Int64);
            const auto next = WholeAt(args, 3, ArgCode::Int64);
            if (count != 4 || !npc || !next) return std::nullopt;
            // The criterion returned is the one that the escort walked for until now; the new one
            // is only checked for its type.
            return FlowRequest{static_cast<int>(*sub), *criterion, *npc};
        }
        // Unlike quest requests, an unknown sub-id is refused here.
        default:
            return std::nullopt;
    }
}

QuestBook::QuestBook() { mAcceptable.push_back(QuestChain().front().id); }

std::vector<Cell> QuestBook::QuestCells(const Doing& doing) {
    const QuestRow& row = *FindQuest(doing.quest);
    // Once the last step is finished, step equals the number of steps and the criterion goes out
    // as 0, the same value that Advance writes into the cell.
    const int64_t criterion = doing.step < row.steps.size() ? row.steps[doing.step].criterion : 0;
    // The quest, its state and flag, the criterion in hand, the next talk, the loop, and the scene and place of a
    // target that the server gives (none here).
    return {Cell::Int64(doing.quest), Cell::Int(doing.state), Cell::Int(0),   Cell::Int64(criterion), Cell::Int64(0),
            Cell::Int64(0),           Cell::Int(0),           Cell::Float(0), Cell::Float(0),         Cell::Float(0)};
}

std::vector<Cell> QuestBook::CriterionCells(const Doing& doing, int state) {
    // Reads the step without a range test, so the quest must still be in progress.
    const QuestStep& step = FindQuest(doing.quest)->steps[doing.step];
    // The criterion, its state, the progress and the total, its quest, the team's state and a text key.
    return {Cell::Int64(step.criterion),
            Cell::Int(state),
            Cell::Int(doing.progress),
            Cell::Int(step.count),
            Cell::Int64(doing.quest),
            Cell::Int(0),
            Cell::Text("")};
}

std::vector<Bytes> QuestBook::All(ObjectId owner) const {
    // The clears come before the rows, so that a client that still holds old rows does not end up
    // with both.
    std::vector<Bytes> out{RecordClear(owner, RecordId::QuestAccept), RecordClear(owner, RecordId::Quests),
                           RecordClear(owner, RecordId::QuestCriteria)};
    std::vector<std::vector<Cell>> acceptable, quests, criteria;
    for (const int64_t quest : mAcceptable) acceptable.push_back({Cell::Int64(quest), Cell::Int64(0)});
    for (const Doing& doing : mDoing) {
        quests.push_back(QuestCells(doing));
        // Only quests in progress have a criterion row. CriteriaRows and CriterionRowOf count by
        // this same rule, and the row numbers of later changes depend on it.
        if (doing.state == kQuestDoing) criteria.push_back(CriterionCells(doing, kCriterionDoing));
    }
    if (!acceptable.empty()) out.push_back(RecordAddRows(owner, RecordId::QuestAccept, 0, acceptable));
    if (!quests.empty()) out.push_back(RecordAddRows(owner, RecordId::Quests, 0, quests));
    if (!criteria.empty()) out.push_back(RecordAddRows(owner, RecordId::QuestCriteria, 0, criteria));
    return out;
}

int QuestBook::QuestRowOf(int64_t quest) const {
    const auto found = std::ranges::find(mDoing, quest, &Doing::quest);
    return found == mDoing.end() ? -1 : static_cast<int>(found - mDoing.begin());
}

bool QuestBook::Accept(int64_t quest, ObjectId owner, std::vector<Bytes>& out) {
    const auto offered = std::ranges::find(mAcceptable, quest);
    const QuestRow* row = FindQuest(quest);
    // A quest without steps is refused, because its first criterion row is built from steps[0].
    if (offered == mAcceptable.end() || !row || row->steps.empty()) return false;
    // The row number has to be taken before the erase, which invalidates the iterator.
    out.push_back(RecordRemoveRow(owner, RecordId::QuestAccept, static_cast<int>(offered - mAcceptable.begin())));
    mAcceptable.erase(offered);
    mDoing.push_back({quest});
    out.push_back(
        RecordAddRow(owner, RecordId::Quests, static_cast<int>(mDoing.size()) - 1, QuestCells(mDoing.back())));
    // CriteriaRows already counts the quest just added, hence the - 1. With one quest ready to
    // hand in and this one new, the quest goes to row 1 of its record and the criterion to row 0.
    out.push_back(RecordAddRow(owner, RecordId::QuestCriteria, CriteriaRows() - 1,
                               CriterionCells(mDoing.back(), kCriterionDoing)));
    return true;
}

int QuestBook::CriteriaRows() const { return static_cast<int>(std::ranges::count(mDoing, kQuestDoing, &Doing::state)); }

// Counts the quests in progress ahead of this one. For the states doing, can submit, doing, the
// quest at index 2 has criterion row 1. The quest at the index itself is not looked at, so the
// result names its row only while it is in progress.
int QuestBook::CriterionRowOf(size_t index) const {
    int row = 0;
    for (size_t i = 0; i < index; ++i) row += mDoing[i].state == kQuestDoing ? 1 : 0;
    return row;
}

// For quest 2001 the third kill removes the row of 200101, sets the criterion cell to 200102 and
// adds a row with progress 0 of 1. The escort's end brings step to 2, the number of steps: the
// quest becomes ready to hand in and has no criterion row from then on.
void QuestBook::Advance(size_t index, ObjectId owner, std::vector<Bytes>& out) {
    Doing& doing = mDoing[index];
    const QuestRow& row = *FindQuest(doing.quest);
    const int criterionRow = CriterionRowOf(index);
    out.push_back(RecordRemoveRow(owner, RecordId::QuestCriteria, criterionRow));
    ++doing.step;
    doing.progress = 0;
    if (doing.step >= row.steps.size()) {
        doing.state = kQuestCanSubmit;
        out.push_back(RecordSetCell(owner, RecordId::Quests, static_cast<int>(index), kQuestCriterion, Cell::Int64(0)));
        out.push_back(
            RecordSetCell(owner, RecordId::Quests, static_cast<int>(index), kQuestState, Cell::Int(kQuestCanSubmit)));
        return;
    }
    out.push_back(RecordSetCell(owner, RecordId::Quests, static_cast<int>(index), kQuestCriterion,
                                Cell::Int64(row.steps[doing.step].criterion)));
    // The next step comes as a new row where the last one was, which the client takes as a step begun.
    out.push_back(RecordAddRow(owner, RecordId::QuestCriteria, criterionRow, CriterionCells(doing, kCriterionDoing)));
}

bool QuestBook::Killed(int64_t monsterConfigId, ObjectId owner, std::vector<Bytes>& out) {
    if (!CountsAsKill(monsterConfigId)) return false;
    bool changed = false;
    for (size_t index = 0; index < mDoing.size(); ++index) {
        Doing& doing = mDoing[index];
        // This test must come before the step is read: a quest ready to hand in has its step index
        // past the end.
        if (doing.state != kQuestDoing) continue;
        const QuestStep& step = FindQuest(doing.quest)->steps[doing.step];
        if (step.kind != StepKind::Kill) continue;
        changed = true;
        // Of three kills the first two send progress 1 and 2. The third sends no progress, as
        // Advance removes the row.
        if (++doing.progress < step.count) {
            out.push_back(RecordSetCell(owner, RecordId::QuestCriteria, CriterionRowOf(index), kCriterionProgress,
                                        Cell::Int(doing.progress)));
            continue;
        }
        // Advance does not change the size of mDoing, so the loop may go on. It moves to the next
        // quest, so one kill never counts for two steps of the same quest.
        Advance(index, owner, out);
    }
    return changed;
}

// Finishes the first step in hand that matches both criterion and kind, whatever its progress, so
// it works with or without Arrived before it. A repeated message finds the step gone and returns
// false.
bool QuestBook::Finished(int64_t criterion, StepKind kind, ObjectId owner, std::vector<Bytes>& out) {
    for (size_t index = 0; index < mDoing.size(); ++index) {
        const Doing& doing = mDoing[index];
        if (doing.state != kQuestDoing) continue;
        const QuestStep& step = FindQuest(doing.quest)->steps[doing.step];
        if (step.criterion != criterion || step.kind != kind) continue;
        Advance(index, owner, out);
        return true;
    }
    return false;
}

bool QuestBook::Arrived(int64_t criterion, ObjectId owner, std::vector<Bytes>& out) {
    for (size_t index = 0; index < mDoing.size(); ++index) {
        Doing& doing = mDoing[index];
        if (doing.state != kQuestDoing) continue;
        const QuestStep& step = FindQuest(doing.quest)->steps[doing.step];
        if (step.criterion != criterion || step.kind != StepKind::Escort) continue;
        // A second arrival for the same step changes nothing.
        if (doing.progress >= step.count) return false;
        doing.progress = step.count;
        const int row = CriterionRowOf(index);
        out.push_back(
            RecordSetCell(owner, RecordId::QuestCriteria, row, kCriterionProgress, Cell::Int(doing.progress)));
        // Only the client's row is marked done. The quest stays in progress at the same step,
        // which is what lets Finished find it afterwards.
        out.push_back(RecordSetCell(owner, RecordId::QuestCriteria, row, kCriterionState, Cell::Int(kCriterionDone)));
        return true;
    }
    return false;
}

bool QuestBook::Submit(int64_t quest, ObjectId owner, std::vector<Bytes>& out) {
    const int index = QuestRowOf(quest);
    // A quest in this state lost its criterion row in Advance, so only its quest row is left to
    // remove.
    if (index < 0 || mDoing[static_cast<size_t>(index)].state != kQuestCanSubmit) return false;
    mDoing.erase(mDoing.begin() + index);
    out.push_back(RecordRemoveRow(owner, RecordId::Quests, index));
    mDone.push_back(quest);
    const QuestRow* row = FindQuest(quest);
    // A next of 0 ends the chain, and a quest already handed in is not offered again. Neither the
    // giver nor the experience of the row is used here.
    if (row->next && std::ranges::find(mDone, row->next) == mDone.end()) {
        mAcceptable.push_back(row->next);
        out.push_back(RecordAddRow(owner, RecordId::QuestAccept, static_cast<int>(mAcceptable.size()) - 1,
                                   {Cell::Int64(row->next), Cell::Int64(0)}));
    }
    return true;
}

bool QuestBook::Remove(int64_t quest, ObjectId owner, std::vector<Bytes>& out) {
    const int index = QuestRowOf(quest);
    if (index < 0) return false;
    // The state has to be read while the quest is still in mDoing. A quest ready to hand in has no
    // criterion row to remove.
    if (mDoing[static_cast<size_t>(index)].state == kQuestDoing)
        out.push_back(RecordRemoveRow(owner, RecordId::QuestCriteria, CriterionRowOf(static_cast<size_t>(index))));
    mDoing.erase(mDoing.begin() + index);
    out.push_back(RecordRemoveRow(owner, RecordId::Quests, index));
    // A quest given up may be taken again.
    mAcceptable.push_back(quest);
    out.push_back(RecordAddRow(owner, RecordId::QuestAccept, static_cast<int>(mAcceptable.size()) - 1,
                               {Cell::Int64(quest), Cell::Int64(0)}));
    return true;
}

bool QuestBook::HandInAtOnce(int64_t quest, ObjectId owner, std::vector<Bytes>& out) {
    const QuestRow* row = FindQuest(quest);
    if (!row || std::ranges::find(mDone, quest) != mDone.end()) return false;
    if (const auto offered = std::ranges::find(mAcceptable, quest); offered != mAcceptable.end()) {
        out.push_back(RecordRemoveRow(owner, RecordId::QuestAccept, static_cast<int>(offered - mAcceptable.begin())));
        mAcceptable.erase(offered);
    } else if (const int index = QuestRowOf(quest); index >= 0) {
        if (mDoing[static_cast<size_t>(index)].state == kQuestDoing)
            out.push_back(RecordRemoveRow(owner, RecordId::QuestCriteria, CriterionRowOf(static_cast<size_t>(index))));
        mDoing.erase(mDoing.begin() + index);
        out.push_back(RecordRemoveRow(owner, RecordId::Quests, index));
    } else {
        // A known quest that is neither on offer nor held is refused, so the chain must be run in
        // order: on a fresh book 2002 fails until 2001 is handed in.
        return false;
    }
    mDone.push_back(quest);
    if (row->next && std::ranges::find(mDone, row->next) == mDone.end()) {
        mAcceptable.push_back(row->next);
        out.push_back(RecordAddRow(owner, RecordId::QuestAccept, static_cast<int>(mAcceptable.size()) - 1,
                                   {Cell::Int64(row->next), Cell::Int64(0)}));
    }
    return true;
}

std::vector<QuestBook::Held> QuestBook::Quests() const {
    std::vector<Held> held;
    for (const Doing& doing : mDoing) {
        const QuestRow& row = *FindQuest(doing.quest);
        // A quest ready to hand in reports criterion 0 and 0 of 0. After two kills, quest 2001
        // reports criterion 200101 and 2 of 3.
        const bool inHand = doing.step < row.steps.size();
        held.push_back({doing.quest, doing.state, inHand ? row.steps[doing.step].criterion : 0, doing.progress,
                        inHand ? row.steps[doing.step].count : 0});
    }
    return held;
}

}  // namespace devserver
