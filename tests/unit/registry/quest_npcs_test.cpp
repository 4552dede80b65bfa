// Quest NPCs shown and walked off as the player's quests need them, the quest-flow takeover, story copies, the
// remains of dead event NPCs and the bubble operations.
#include "common/client_event_define.h"
#include "config/world/npc_data.h"
#include "config/world/quest_data.h"
#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "net/model/game_record.h"
#include "support/game/model_shelf.h"
#include "unit/anim/animator_component.h"
#include "unit/npc/npc_object.h"
#include "unit/registry/model_fixture.h"

namespace kage {
namespace {

// The same id keys the row in mQuestDic and fills column 0 of the accept record; that match ties
// the record to mQuest.
constexpr int64_t kQuest = 900;
// Further NPCs take kElder + 1 and up, so a quest's lists can name one of them without touching
// the others.
constexpr int64_t kElder = 31;

class QuestNpcs : public ModelTest<ModelShelf> {
protected:
    // The local player has to arrive first, because Acceptable looks up its scene object to attach
    // the record.
    QuestNpcs() {
        ArriveOwn();
        mQuest->ID = kQuest;
        QuestData::mQuestDic.Set(kQuest, mQuest);
    }
    // Both dictionaries are static and would otherwise carry their rows into the next test.
    ~QuestNpcs() override {
        QuestData::mQuestDic.Clear();
        FuncNpcData::mFunctionNpcDic.Clear();
    }

    // The player may accept the quest, which shows or hides the NPCs its row names.
    void Acceptable() {
        GameSceneObj& own = *mClient->GetCurrentScene()->GetSceneObj(kOwn);
        // The record is created on the first call only; a later call would insert another row at
        // the top of the existing one.
        if (!own.FindRecord("QuestAcceptRecord")) {
            auto record = MakeShared<GameRecord>(2);
            record->SetColType(0, VarType::Int64);
            record->SetColType(1, VarType::Int64);
            own.AddRecord2Set("QuestAcceptRecord", record);
        }
        GameRecord& record = *own.GetGameRecordByName("QuestAcceptRecord");
        record.InsertRow(0);
        record.SetValue(0, 0, Var(VarType::Int64, kQuest));
        record.SetValue(0, 1, Var(VarType::Int64, int64_t{0}));
    }
    void NoQuest() {
        mClient->GetCurrentScene()->GetSceneObj(kOwn)->GetGameRecordByName("QuestAcceptRecord")->ClearRow();
    }
    // AddObj is called directly after the arrival, so the unit exists on return without a tick of
    // the registry.
    Ref<IUnitObject> Npc(uint32_t n, std::string_view script, int64_t config) {
        Object(Id(n), UnitObjectManager::UnitObjectType_Npc, script, config);
        Arrive(Id(n));
        mUnits->AddObj(Id(n));
        return mUnits->FindUnitObject(Id(n));
    }
    // DefaultHide is set after the unit was made. Set before the arrival, it would keep the NPC in
    // mNotLoadCacheNpcList without a unit, as in the first test.
    Ref<IUnitObject> HiddenByDefault(uint32_t n, int64_t config, std::string_view script = "FunctionNpc") {
        const Ref<IUnitObject> unit = Npc(n, script, config);
        Set(*unit->DataObject, "DefaultHide", Var(VarType::Int, 1));
        return unit;
    }
    // A walk-off needs both a function-NPC row and a model that can play Quit. With notQuit at 1
    // the row exists but the NPC is hidden at once instead. The model must already be there, since
    // its Animator receives the controller.
    void CanQuit(const Ref<IUnitObject>& unit, int notQuit = 0) {
        auto row = MakeShared<FunctionNpcItem>();
        row->NotQuit = notQuit;
        FuncNpcData::mFunctionNpcDic.Set(unit->ConfigId(), row);
        const auto controller = MakeShared<AnimatorController>();
        AnimatorLayer layer;
        // Both states loop, so neither runs out while a test moves the clock.
        for (const char* state : {"NormalIdle", "Quit"}) layer.states.Add({.name = state, .loop = true});
        controller->layers.Add(std::move(layer));
        unit->ModelObject->GetComponentInChildren<Animator>()->SetController(controller);
    }
    // The clock moves first and the timers run after it, so timers that fall due within this span
    // fire before the method returns.
    void Seconds(double seconds) {
        StepSeconds(seconds);
        mTimers->OnUpdate();
    }

    // The dictionary shares this item, so a test can edit the lists here and the registry sees the
    // change without another Set.
    const Shared<QuestItem> mQuest = MakeShared<QuestItem>();
};

TEST_F(QuestNpcs, ADeferredNpcAQuestNeedsIsCreatedAndLeavesTheCache) {
    mQuest->CanAcceptDisplayNpc = {kElder};
    const Shared<GameSceneObj> object = Object(Id(10), UnitObjectManager::UnitObjectType_Npc, "FunctionNpc", kElder);
    // The flag is on the object before it arrives, which is what makes the registry defer the NPC.
    Set(*object, "DefaultHide", Var(VarType::Int, 1));
    Arrive(Id(10));
    ASSERT_FALSE(mUnits->FindUnitObject(Id(10)));
    ASSERT_TRUE(mUnits->mNotLoadCacheNpcList.Contains(Id(10)));
    // The quest already names the NPC, but the player's accept record does not hold the quest yet,
    // so this pass creates nothing.
    mUnits->ShowAndHideNpcByQuest();
    EXPECT_FALSE(mUnits->FindUnitObject(Id(10))) << "no quest needs it yet";

    Acceptable();
    mUnits->ShowAndHideNpcByQuest();
    const Ref<IUnitObject> elder = mUnits->FindUnitObject(Id(10));
    ASSERT_TRUE(elder);
    EXPECT_TRUE(elder->SelfVisible);
    EXPECT_TRUE(mUnits->mNotLoadCacheNpcList.IsEmpty());
}

// A re-evaluation during the two seconds of a walk-off used to list the NPC again; the copy left behind made a later
// quest-flow takeover hide the NPC after a quest had shown it again.
TEST_F(QuestNpcs, AWalkOffListsTheNpcOnceQuitsAfterASecondAndHidesAfterTwo) {
    const Ref<IUnitObject> elder = HiddenByDefault(10, kElder);
    CanQuit(elder);
    mUnits->ShowAndHideNpcByQuest();
    // The second pass comes while the NPC is still visible and already listed; the count must stay
    // at 1.
    mUnits->ShowAndHideNpcByQuest();
    EXPECT_EQ(mUnits->mHideNpcList.Count(), 1);
    EXPECT_TRUE(elder->SelfVisible);
    // At 1.1 seconds the quit timer is due and the hiding at 2 seconds is not. The extra frame
    // lets the animator enter the state.
    Seconds(1.1);
    Step();
    EXPECT_TRUE(elder->AnimatorComponent->IsCurrentState("Quit"));
    // This pass must not restart the timers either: counted from here, the hiding would fall at
    // about 3.1 seconds, and the check at about 2.2 would still find the NPC visible.
    mUnits->ShowAndHideNpcByQuest();
    EXPECT_EQ(mUnits->mHideNpcList.Count(), 1);
    Seconds(1.1);
    EXPECT_FALSE(elder->SelfVisible);
    EXPECT_TRUE(mUnits->mHideNpcList.IsEmpty());

    // A quest that needs it again shows it; the takeover of its model then leaves it alone.
    mQuest->CanAcceptDisplayNpc = {kElder};
    Acceptable();
    mUnits->ShowAndHideNpcByQuest();
    EXPECT_TRUE(elder->SelfVisible);
    // The list of walking NPCs is empty by now, so the takeover finds nothing to hide although the
    // model matches.
    mUnits->CheckNpcDontQuitHide(elder->ModelId);
    EXPECT_TRUE(elder->SelfVisible);
}

TEST_F(QuestNpcs, NpcsThatCannotWalkOffHideAtOnceAndSomeAreNeverWalkedOff) {
    const Ref<IUnitObject> stays = HiddenByDefault(10, kElder);
    CanQuit(stays, 1);
    const Ref<IUnitObject> rowless = HiddenByDefault(11, kElder + 1);
    const Ref<IUnitObject> talking = HiddenByDefault(12, kElder + 2);
    // This NPC has no row either and would be hidden at once like the one before it; a child of
    // its model on the Talk layer is what keeps it.
    talking->ModelObject->Transform()->GetChild(0)->Object()->SetLayer(Layers::Find("Talk"));
    const Ref<IUnitObject> flow = Npc(13, "FunctionNpc", kElder + 3);
    // The script changes after the unit was made, so the two NPCs that the quest hides differ in
    // their script and not in how they were created.
    flow->SetScript("QuestFlowNpc");
    const Ref<IUnitObject> plain = Npc(14, "FunctionNpc", kElder + 4);
    mQuest->CanAcceptHideNpc = {kElder + 3, kElder + 4};
    Acceptable();
    mUnits->ShowAndHideNpcByQuest();
    EXPECT_FALSE(stays->SelfVisible);
    EXPECT_FALSE(rowless->SelfVisible);
    EXPECT_TRUE(talking->SelfVisible) << "a framed conversation keeps its NPC";
    EXPECT_TRUE(flow->SelfVisible) << "a quest-flow NPC is never walked off";
    EXPECT_FALSE(plain->SelfVisible) << "the quest hides the other";
    // Those that were hidden went without a walk-off, and the spared ones were not listed.
    EXPECT_TRUE(mUnits->mHideNpcList.IsEmpty());
}

TEST_F(QuestNpcs, AQuestFlowTakeoverHidesTheWalkingNpcOfItsModelAndCancelsItsTimers) {
    const Ref<IUnitObject> elder = HiddenByDefault(10, kElder);
    CanQuit(elder);
    const Ref<IUnitObject> other = HiddenByDefault(11, kElder + 1);
    CanQuit(other);
    // Both units come from the same Resource value. A ModelId of its own keeps this one out of the
    // takeover, which picks by model.
    other->ModelId = "other";
    mUnits->ShowAndHideNpcByQuest();
    ASSERT_EQ(mUnits->mHideNpcList.Count(), 2);
    mUnits->CheckNpcDontQuitHide(elder->ModelId);
    EXPECT_FALSE(elder->SelfVisible);
    // The timer's name ends in the unit's id, so cancelling one NPC's timer leaves the other's
    // running.
    EXPECT_FALSE(mTimers->HasTimer("QuestNpcDelayQuitAction" + elder->Ident.ToString()));
    EXPECT_TRUE(mTimers->HasTimer("QuestNpcDelayQuitAction" + other->Ident.ToString()));
    EXPECT_EQ(mUnits->mHideNpcList.Count(), 1);
    Seconds(1.1);
    Step();
    EXPECT_FALSE(elder->AnimatorComponent->IsCurrentState("Quit"));
    EXPECT_TRUE(other->AnimatorComponent->IsCurrentState("Quit"));
}

TEST_F(QuestNpcs, ACopyTakesTheSourcesKindAndAKindWithoutOneGivesItsHolderBack) {
    const Ref<IUnitObject> elder = Npc(10, "FunctionNpc", kElder);
    const int before = HoldersInUse();
    const Ref<IUnitObject> copy = mUnits->CopyANpcAndMoveHide(elder, {5, 0, 5});
    ASSERT_TRUE(copy.As<NpcObject>());
    EXPECT_TRUE(copy->IsCopy);
    // The copy carries the same id as its source, so a lookup by id must go on returning the
    // source; the copy is reached through UnitObjectList.
    EXPECT_EQ(copy->Ident, elder->Ident);
    EXPECT_EQ(copy->CopyMovePos, Vector3(5, 0, 5));
    EXPECT_TRUE(copy->ModelObject);
    EXPECT_TRUE(mUnits->UnitObjectList.Contains(copy));
    EXPECT_EQ(mUnits->FindUnitObject(elder->Ident), elder) << "the registry keeps the source";
    EXPECT_EQ(HoldersInUse(), before + 1);

    const Ref<IUnitObject> carrier = Npc(11, "Mounts", kElder + 1);
    // Counted after the carrier was made, so its own holder is included and a holder kept by the
    // refused copy would show as one more.
    const int holders = HoldersInUse();
    EXPECT_FALSE(mUnits->CopyANpcAndMoveHide(carrier, {}));
    EXPECT_EQ(HoldersInUse(), holders);
}

TEST_F(QuestNpcs, ADeadEventNpcLeavesRemainsOnlyWithABrokenModel) {
    auto row = MakeShared<NpcItem>();
    row->ResourceB = "broken";
    // With a BreakTime of 2 the fade is due at 1.5 seconds and the removal at 2. The checks at 1.6
    // and 2.2 lie just past each.
    row->BreakTime = 2;
    NpcData::mNpcDic.Set(kElder, row);
    const Ref<IUnitObject> crate = Npc(10, "EventNpc", kElder);
    crate->SetPosition({3, 0, 4});
    mUnits->SetRemoveWorldNpc(crate);
    ASSERT_EQ(mUnits->worldDestroyObj.Count(), 1);
    EXPECT_EQ(mUnits->worldDestroyObj[0]->Transform()->Position(), Vector3(3, 0, 4));
    Seconds(1.6);
    EXPECT_TRUE(mTimers->HasTimer("SetNpcModelAlpha0")) << "the remains fade over their last half second";
    Seconds(0.6);
    EXPECT_TRUE(mUnits->worldDestroyObj.IsEmpty());

    // The dictionary shares this row, so clearing the name here is enough for the next call to
    // find no broken model.
    row->ResourceB.clear();
    mUnits->SetRemoveWorldNpc(crate);
    EXPECT_TRUE(mUnits->worldDestroyObj.IsEmpty());
    // The fixture's destructor clears the quest and function-NPC rows but not these.
    NpcData::mNpcDic.Clear();
}

TEST_F(QuestNpcs, WorldCuttingAsksForTheAutoBattleSkillOnlyWhenSet) {
    const auto asked = RecordEvents(ClientEventDefine::AutoFight_Skill);
    mUnits->WorldCutting(false);
    mUnits->WorldCutting(true);
    ASSERT_EQ(asked->Count(), 1);
    // The call with false raised nothing, so the single recorded event belongs to the call with
    // true and carries -1.
    EXPECT_EQ((*asked)[0].As<int>(), -1);
}

}  // namespace
}  // namespace kage
