// Benches with seats, the players' social actions and power passing, and the searches that offer what the local
// player can interact with, on units that the registry made.
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "config/combat/change_role_data.h"
#include "config/combat/skill_data.h"
#include "config/core/text_data.h"
#include "config/social/relationship_data.h"
#include "config/social/socialactions_data.h"
#include "config/world/open_world_data.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "fx/effect_manager.h"
#include "net/model/game_record.h"
#include "resources/resources_define.h"
#include "support/game/recording_sender.h"
#include "unit/anim/animator_component.h"
#include "unit/npc/event_npc_object.h"
#include "unit/registry/links_fixture.h"
#include "unit/registry/search_rules.h"

namespace kage {
namespace {

using Handle = ClientConstDefine::NpcHandleType;

constexpr int64_t kBench = 510;
constexpr int kPowerEffect = 65320229;

class Seats : public Links {
protected:
    Seats() {
        // Seat 1 in front of the bench's centre line, seat 2 on it; the model lacks "Pos2".
        const Ref<SceneTransform> model = mModels->model->Transform();
        SceneObject::Create("Pos1", model)->Transform()->SetLocalPosition({1, 0, 0.5f});
        SceneObject::Create("Pos3", model)->Transform()->SetLocalPosition({-1, 0, 0});
        auto row = MakeShared<NpcItem>();
        row->ID = kBench;
        row->ScaleMode = 100;
        row->SpringRange = 3;
        NpcData::mNpcDic.Set(kBench, row);
        auto effect = MakeShared<SkillEffectInfo>();
        effect->mSkillEffectPath = "PowerPassing";
        SkillData::mSkillEffectInfoDic[kPowerEffect] = effect;
    }
    ~Seats() override { SkillData::mSkillEffectInfoDic.Clear(); }

    Ref<EventNpcObject> Bench(uint32_t n, int handleType = Handle::EVENT_NPC_HANDLE_CAN_SITDOWN, int seats = 3) {
        const Shared<GameSceneObj> object = Object(Id(n), Units::UnitObjectType_Npc, "EventNpc", kBench);
        Set(*object, "HandleType", Var(VarType::Int, handleType));
        Set(*object, "SitDownMax", Var(VarType::Int, seats));
        Arrive(Id(n));
        return mUnits->FindUnitObject(Id(n)).As<EventNpcObject>();
    }
    // The server's seat record of the bench: (seat, sitter) rows, as its row events bring them.
    void Seated(const Ref<EventNpcObject>& bench, std::initializer_list<std::pair<int, ObjID>> rows) {
        const auto record = MakeShared<GameRecord>(2);
        record->SetColType(0, VarType::Int);
        record->SetColType(1, VarType::Object);
        int index = 0;
        for (const auto& [seat, sitter] : rows) {
            record->InsertRow(index);
            record->SetValue(index, 0, Var(VarType::Int, seat));
            Var who;
            who.SetObject(sitter);
            record->SetValue(index, 1, who);
            ++index;
        }
        bench->DataObject->AddRecord2Set("sit_down_rec", record);
        bench->on_record_add_row("sit_down_rec", 0, index);
    }
    void SetProperty(ObjID id, const char* name, const Var& value) {
        Set(*mClient->GetCurrentScene()->GetSceneObj(id), name, value);
        mReceiver->Raise(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, id, std::string(name));
    }
    void SitsOn(ObjID sitter, ObjID seat) {
        Var value;
        value.SetObject(seat);
        SetProperty(sitter, "SitDownObject", value);
    }
    // States that the unit's animator can be in.
    static void GiveStates(const Ref<IUnitObject>& unit, std::initializer_list<const char*> states) {
        const auto controller = MakeShared<AnimatorController>();
        AnimatorLayer layer;
        for (const char* state : states) layer.states.Add({.name = state, .loop = true});
        controller->layers.Add(std::move(layer));
        unit->ModelObject->GetComponentInChildren<Animator>()->SetController(controller);
    }

    Ref<EffectManager> mEffects = mLaunch->AddComponent<EffectManager>();
};

TEST_F(Seats, SeatsAreNumberedByTheSeatPointsFoundAndAPlayerSitsFacingTheCentreLine) {
    const Ref<EventNpcObject> bench = Bench(2);
    mModels->DeliverAll();
    ASSERT_TRUE(bench && bench->ModelObject);
    EXPECT_EQ(bench->SitMaxNum(), 3);
    ASSERT_EQ(bench->mSitPosList.Count(), 2);
    EXPECT_EQ(bench->GetIndexByTransform(bench->mSitPosList[1]), 2) << "\"Pos3\" is seat 2";
    EXPECT_EQ(bench->mSitPosList[1]->Object()->Name(), "Pos3");
    EXPECT_FALSE(bench->GetSitPosTransByIndex(0));
    EXPECT_FALSE(bench->GetSitPosTransByIndex(3));

    const Ref<IUnitObject> sitter = Player(3);
    mModels->DeliverAll();
    Seated(bench, {{1, Id(3)}});
    SitsOn(Id(3), Id(2));
    EXPECT_TRUE(sitter->mSitDownState);
    EXPECT_FALSE(sitter->WaitSitDown);
    const Vector3 at = sitter->Position();
    EXPECT_NEAR(at.x, 1, 1e-4f);
    EXPECT_NEAR(at.z, 0.9f, 1e-4f) << "0.4 out from the seat point";
    EXPECT_NEAR((sitter->Rotation() * Vector3::Forward()).z, -1, 1e-4f) << "towards the centre line";
    EXPECT_NEAR(bench->GetEulerAngles(1), 3.14159f, 1e-3f);
    EXPECT_EQ(bench->GetEulerAngles(5), -1);
}

// A seat whose offset would leave the sitter's body reaching into the bench's plank puts him as far out as his room
// asks, on the side of his seat, so that he stands up clear of it; a plank that leaves room keeps the offset.
TEST_F(Seats, ASitterKeepsHisBodyOutOfThePlank) {
    const Ref<EventNpcObject> bench = Bench(2);
    const Ref<IUnitObject> sitter = Player(3);
    mModels->DeliverAll();
    ASSERT_TRUE(bench && bench->ModelObject && sitter);
    Ref<CharacterController> body = sitter->Transform()->Object()->GetComponent<CharacterController>();
    if (!body) body = sitter->Transform()->Object()->AddComponent<CharacterController>();
    body->SetRadius(0.3f);
    const Ref<BoxCollider> plank =
        SceneObject::Create("Plank", bench->ModelObject->Transform())->AddComponent<BoxCollider>();
    for (const auto& [depth, z] : {std::pair{1.6f, 0.8f + 0.3f + 0.02f}, std::pair{0.45f, 0.9f}}) {
        plank->SetSize({2, 0.8f, depth});
        ASSERT_TRUE(bench->SetPlayerSitState(1, sitter));
        EXPECT_NEAR(sitter->Position().x, 1, 1e-4f);
        EXPECT_NEAR(sitter->Position().z, z, 1e-3f) << "a plank " << depth << " m deep";
    }
}

// A seat on the centre line gave no direction to face, and the turn towards it was built from a zero vector.
TEST_F(Seats, ASeatOnTheCentreLinePutsTheSitterOnThePointWithItsOwnFacing) {
    const Ref<EventNpcObject> bench = Bench(2);
    const Ref<IUnitObject> sitter = Player(3);
    mModels->DeliverAll();
    bench->Transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    sitter->SetRotation(Quaternion::Euler(0, 30, 0));
    ASSERT_TRUE(bench->SetPlayerSitState(2, sitter));
    const Vector3 at = sitter->Position();
    EXPECT_NEAR(at.x, 0, 1e-4f);
    EXPECT_NEAR(at.z, 1, 1e-4f);
    EXPECT_NEAR(sitter->Rotation().EulerAngles().y, 30, 1e-3f);
    const float yaw = bench->GetEulerAngles(2);
    EXPECT_FALSE(std::isnan(yaw));
    EXPECT_NEAR(yaw, 90 * 0.017453292f, 1e-4f) << "the bench's own yaw";
    EXPECT_FALSE(bench->SetPlayerSitState(3, sitter));
}

TEST_F(Seats, APlayerWaitsForItsBenchAndIsSeatedHalfASecondAfterTheRecordArrives) {
    const Ref<IUnitObject> sitter = Player(3);
    mModels->DeliverAll();
    int chairs = 0;
    mEvents->AddEventListener(ClientEventDefine::WorldSitChairEvent, [&chairs](const Any&) { ++chairs; });
    SitsOn(Id(3), Id(2));
    EXPECT_TRUE(sitter->WaitSitDown) << "the bench is not here yet";
    const Ref<EventNpcObject> bench = Bench(2);
    mModels->DeliverAll();
    Seated(bench, {{1, Id(3)}});
    EXPECT_FALSE(sitter->mSitDownState);
    StepSeconds(0.6);
    mTimers->OnUpdate();
    EXPECT_TRUE(sitter->mSitDownState);
    EXPECT_FALSE(sitter->WaitSitDown);
    EXPECT_EQ(chairs, 1);
    EXPECT_NEAR(sitter->Position().z, 0.9f, 1e-4f);

    SitsOn(Id(3), ObjID());
    EXPECT_FALSE(sitter->mSitDownState);
}

// A player who stood up before its delayed seating came used to be sat down where it stood, with an error logged.
TEST_F(Seats, APlayerWhoStandsUpBeforeItsDelayedSeatingStaysStanding) {
    const Ref<IUnitObject> sitter = Player(3);
    mModels->DeliverAll();
    SitsOn(Id(3), Id(2));
    const Ref<EventNpcObject> bench = Bench(2);
    mModels->DeliverAll();
    Seated(bench, {{1, Id(3)}});
    ASSERT_TRUE(mTimers->HasTimer(Id(3).ToString()));
    SitsOn(Id(3), ObjID());
    StepSeconds(0.6);
    mTimers->OnUpdate();
    EXPECT_FALSE(sitter->mSitDownState);
    for (const std::string& line : mLog.Errors()) EXPECT_EQ(line.find("sit chair"), std::string::npos) << line;
}

// A seat that the server took back before the unit was seated used to leave it waiting for good.
TEST_F(Seats, LeavingASeatEndsTheWaitAndANonEventNpcIsNoSeat) {
    const Ref<IUnitObject> sitter = Player(3);
    Bring(Id(4), Units::UnitObjectType_Npc, "NormalNpc", kBench);
    mUnits->AddObj(Id(4));
    mModels->DeliverAll();
    SitsOn(Id(3), Id(4));
    EXPECT_FALSE(sitter->WaitSitDown) << "an ordinary NPC seats nobody";
    SitsOn(Id(3), Id(9));
    ASSERT_TRUE(sitter->WaitSitDown);
    SitsOn(Id(3), ObjID());
    EXPECT_FALSE(sitter->WaitSitDown);
    SitsOn(Id(3), Id(3));
    EXPECT_FALSE(sitter->WaitSitDown) << "itself is no seat";
    EXPECT_FALSE(sitter->mSitDownState);
}

TEST_F(Seats, ARefreshSeatsTheWaitingOnlyUpToTheFirstUnitThatIsReady) {
    const Ref<IUnitObject> first = Player(3);
    ASSERT_TRUE(Player(4));
    const Ref<IUnitObject> last = Player(5);
    const Ref<EventNpcObject> bench = Bench(2);
    mModels->DeliverAll();
    first->WaitSitDown = true;
    last->WaitSitDown = true;
    Seated(bench, {{1, Id(3)}, {2, Id(4)}, {3, Id(5)}});
    EXPECT_TRUE(mTimers->HasTimer(Id(3).ToString()));
    EXPECT_FALSE(mTimers->HasTimer(Id(5).ToString()));
    EXPECT_EQ(bench->GetSitDownNum(), 3);
    StepSeconds(0.6);
    mTimers->OnUpdate();
    EXPECT_TRUE(first->mSitDownState);
    EXPECT_FALSE(last->mSitDownState);
}

TEST_F(Seats, TheNearestFreeSeatWithinReachCountsAndATakenOneIsForgotten) {
    const Ref<EventNpcObject> bench = Bench(2);
    mModels->DeliverAll();
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    // Seat 1 stands at (1, 0, 0.5), seat 2 at (-1, 0, 0).
    role->SetPosition({1, 0, 3.5f});
    EXPECT_FLOAT_EQ(bench->CheckSitAble(), 3) << "exactly at the reach";
    EXPECT_EQ(bench->GetSitDownIndex(), 1);
    role->SetPosition({0, 0, 0.25f});
    bench->CheckSitAble();
    EXPECT_EQ(bench->GetSitDownIndex(), 1) << "two as near: the earlier seat";
    Seated(bench, {{1, Id(9)}});
    EXPECT_EQ(bench->GetSitDownIndex(), 0) << "taken since";
    EXPECT_GT(bench->CheckSitAble(), 0);
    EXPECT_EQ(bench->GetSitDownIndex(), 2);
    role->SetPosition({20, 0, 0});
    EXPECT_EQ(bench->CheckSitAble(), -1);
    EXPECT_FALSE(bench->mRoleCheckTrans);
    EXPECT_FALSE(bench->GetSitPosition());
}

// The bench's looping effect used to stay where it was played when it loaded after the bench had gone.
TEST_F(Seats, ALoadEffectThatArrivesAfterTheBenchHasGoneGoesBackToThePool) {
    auto row = NpcData::mNpcDic.Get(kBench);
    row->EventLoadEffect = kPowerEffect;
    const Ref<EventNpcObject> kept = Bench(2);
    Bench(4);
    Leave(Id(4));
    Tick();
    mModels->DeliverAll();
    ASSERT_TRUE(kept->mLoadEffect);
    EXPECT_TRUE(mPool->InPool(kept->mLoadEffect->Name())) << "the second one waits in the pool";
    kept->SetLoadEffectState(false);
    EXPECT_FALSE(kept->mLoadEffect->ActiveSelf());
}

TEST_F(Seats, EachKeywordSaidNearATalkingNpcTellsTheServer) {
    const Shared<RecordingSender> sender = RecordingSender::Install();
    auto row = NpcData::mNpcDic.Get(kBench);
    row->TalkFontIds = MakeShared<List<std::string>>(List<std::string>{"1", "2", "3"});
    for (const auto& [id, key, event] : {std::tuple{1, "Key_Fire", 41}, {2, "Key_Water", 42}, {3, "Key_Wind", 43}}) {
        BigWorldData::mFontKeyDic.Set(id, MakeShared<TalkFontKey>(TalkFontKey{id, key, event}));
    }
    TextData::mTextDic.Set("Key_Fire", "fire");
    TextData::mTextDic.Set("Key_Water", "water");
    TextData::mTextDic.Set("Key_Wind", "wind");
    Bench(2, Handle::EVENT_NPC_HANDLE_CAN_TALKDETECTION);
    Bench(4, Handle::EVENT_NPC_HANDLE_CAN_SITDOWN);
    mModels->DeliverAll();
    mUnits->mRoleObject->SetPosition({0, 0, 3});
    sender->TakeCustoms();
    mEvents->DispatchEvent(ClientEventDefine::DetectionRoleChat, std::string("water and fire"));
    const std::vector<std::string> sent = sender->TakeCustoms();
    ASSERT_EQ(sent.size(), 2u) << "only the NPC that listens, once for each key in the text";
    EXPECT_EQ(sent[0], "467 8 " + Id(2).ToString() + " 41");
    EXPECT_EQ(sent[1], "467 8 " + Id(2).ToString() + " 42");
    mUnits->mRoleObject->SetPosition({0, 0, 3.5f});
    mEvents->DispatchEvent(ClientEventDefine::DetectionRoleChat, std::string("wind"));
    EXPECT_TRUE(sender->TakeCustoms().empty()) << "out of reach";
    BigWorldData::mFontKeyDic.Clear();
    TextData::mTextDic.Clear();
}

// ---- Social actions and power passing

TEST_F(Seats, ASocialActionEndsBackInIdleASecondLaterAndGivesItsEffectBackOnce) {
    auto wave = MakeShared<SocialactionData>();
    wave->ID = 5;
    wave->ActionName = "Wave";
    SocialactionsData::mSocialactionDataList.Set(5, wave);
    const Ref<IUnitObject> player = Player(3);
    mModels->DeliverAll();
    Set(*player->DataObject, "RGuid", Var(VarType::Int64, int64_t{77}));
    SetProperty(Id(3), "ActionState", Var(VarType::Int, 0));
    EXPECT_FALSE(mTimers->HasTimer("Wave77")) << "nothing was playing";
    SetProperty(Id(3), "ActionState", Var(VarType::Int, 5));
    EXPECT_EQ(player->saStatus, 5);
    const Ref<SceneObject> effect = SceneObject::Create("WaveEffect");
    player->SaEffectComplete(effect);
    SetProperty(Id(3), "ActionState", Var(VarType::Int, 0));
    EXPECT_EQ(player->saStatus, 0);
    EXPECT_TRUE(mTimers->HasTimer("Wave77"));
    StepSeconds(1.1);
    mTimers->OnUpdate();
    EXPECT_FALSE(mTimers->HasTimer("Wave77"));
    EXPECT_TRUE(mPool->InPool("WaveEffect"));

    // Another unit takes the effect from the pool; a second end must not give it back from under it.
    const Ref<SceneObject> taken = mPool->GetPool("WaveEffect");
    ASSERT_EQ(taken, effect);
    player->OnChangeRoleState("Wave77", "");
    EXPECT_FALSE(mPool->InPool("WaveEffect"));
    SocialactionsData::mSocialactionDataList.Clear();
}

TEST_F(Seats, TheTransferPoseOnTheLocalPlayerPlaysNothingAndOnlyItAsksTheServer) {
    const Shared<RecordingSender> sender = RecordingSender::Install();
    auto pose = MakeShared<SocialactionData>();
    pose->ID = 2;
    pose->ActionName = "CS";
    SocialactionsData::mSocialactionDataList.Set(2, pose);
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    const Ref<IUnitObject> other = Player(3);
    mModels->DeliverAll();
    const int loads = mModels->waiting.Count();
    SetProperty(kOwn, "ActionState", Var(VarType::Int, 2));
    EXPECT_EQ(mModels->waiting.Count(), loads) << "no transfer effect for the local player";
    SetProperty(Id(3), "ActionState", Var(VarType::Int, 2));
    EXPECT_EQ(mModels->waiting.Count(), loads + 1) << "another player's transfer effect loads";
    sender->TakeCustoms();
    other->Send2ServerCS();
    EXPECT_TRUE(sender->TakeCustoms().empty());
    role->Send2ServerCS();
    role->Send2ServerCancelCS();
    EXPECT_EQ(sender->TakeCustoms(), (std::vector<std::string>{"553 0 2", "553 1 2"}));
    SocialactionsData::mSocialactionDataList.Clear();
}

// The passing's end timer used to outlive a passing that the server had ended, forcing idle later on whatever the
// player did, and every repeat of the status played one more looping effect.
TEST_F(Seats, PowerPassingEndsAfterItsWholeSecondsAndLeavesNoTimerOrEffectBehind) {
    ApprenticeData::mCgCondition->cg_time = 2500;
    const Ref<IUnitObject> player = Player(3);
    mModels->DeliverAll();
    Set(*player->DataObject, "RGuid", Var(VarType::Int64, int64_t{9}));
    const std::string path = ResourcesDefine::GetSkillEffectPath() + "PowerPassing";
    SetProperty(Id(3), "ChuangongStatus", Var(VarType::Int, 1));
    mModels->DeliverAll();
    EXPECT_FALSE(mPool->InPool(path)) << "the effect plays";
    player->OnChuangongChange("ChuangongStatus");
    EXPECT_TRUE(mModels->waiting.IsEmpty()) << "the repeat plays the effect it gave back, not a second one";
    EXPECT_TRUE(mTimers->HasTimer("Chuangong9Timer"));

    SetProperty(Id(3), "ChuangongStatus", Var(VarType::Int, 0));
    EXPECT_FALSE(mTimers->HasTimer("Chuangong9"));
    EXPECT_FALSE(mTimers->HasTimer("Chuangong9Timer"));
    EXPECT_TRUE(mPool->InPool(path));

    // Status 3 plays no effect, yet its end timer runs; an effect still loading when the passing ends goes back.
    SetProperty(Id(3), "ChuangongStatus", Var(VarType::Int, 3));
    EXPECT_TRUE(mPool->InPool(path));
    EXPECT_TRUE(mTimers->HasTimer("Chuangong9Timer"));
    EXPECT_FALSE(mTimers->HasTimer("Chuangong9"));
    StepSeconds(2.1);
    mTimers->OnUpdate();
    EXPECT_FALSE(mTimers->HasTimer("Chuangong9Timer")) << "two whole seconds";
    mPool->GetPool(path);
    SetProperty(Id(3), "ChuangongStatus", Var(VarType::Int, 2));
    SetProperty(Id(3), "ChuangongStatus", Var(VarType::Int, 0));
    EXPECT_FALSE(mPool->InPool(path));
    mModels->DeliverAll();
    EXPECT_TRUE(mPool->InPool(path));
}

// The pose used to play on the animator the unit had when the passing began, which may since sit on a model that
// another unit wears. (An NPC plays the pose straight on its own controller.)
TEST_F(Seats, ThePowerPosePlaysOnTheAnimatorOfThatTimeAndARepeatGetsItsOwnEnd) {
    ApprenticeData::mCgCondition->cg_time = 5000;
    const Ref<IUnitObject> unit = Crate(4);
    mModels->DeliverAll();
    ASSERT_TRUE(unit && unit->AnimatorComponent);
    GiveStates(unit, {"Idle", "SendPower", "GetPower"});
    Set(*unit->DataObject, "RGuid", Var(VarType::Int64, int64_t{4}));
    const Ref<AnimatorComponent> animator = unit->AnimatorComponent;
    const auto passing = [&](int status) {
        Set(*unit->DataObject, "ChuangongStatus", Var(VarType::Int, status));
        unit->OnChuangongChange("ChuangongStatus");
    };
    passing(1);
    StepSeconds(0.6);
    mTimers->OnUpdate();
    Step();
    EXPECT_TRUE(animator->IsCurrentState("SendPower"));

    passing(0);
    passing(2);
    unit->AnimatorComponent = nullptr;
    StepSeconds(0.6);
    mTimers->OnUpdate();
    Step();
    EXPECT_FALSE(animator->IsCurrentState("GetPower")) << "the unit has no animator any more";
    unit->AnimatorComponent = animator;

    // A passing taken up again before the last one's end gets its own whole time.
    passing(0);
    passing(1);
    StepSeconds(3);
    mTimers->OnUpdate();
    passing(2);
    StepSeconds(3);
    mTimers->OnUpdate();
    EXPECT_TRUE(mTimers->HasTimer("Chuangong4Timer"));
}

TEST_F(Seats, GatheringFollowsTheServer) {
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    SetProperty(kOwn, "Gathering", Var(VarType::Int, 1));
    EXPECT_TRUE(role->IsGathering);
    SetProperty(kOwn, "Gathering", Var(VarType::Int, 2));
    EXPECT_FALSE(role->IsGathering);
    EXPECT_EQ(role->ClientGathering, 2);
}

// ---- The interaction searches

TEST(SearchRules, DistancesAndTheEventNpcBitsDecideInTheirOrder) {
    EXPECT_TRUE(SearchRules::CheckDistance(9, 9, 0));
    EXPECT_FALSE(SearchRules::CheckDistance(9.01f, 9, 0));
    EXPECT_FALSE(SearchRules::CheckDistance(8.9f, 9, 12));
    EXPECT_TRUE(SearchRules::CheckDistance(12, 9, 12));
    EXPECT_TRUE(SearchRules::CheckDistance(0, 0, 0)) << "a talk range of 2 or less: only at distance 0";
    EXPECT_FALSE(SearchRules::CheckDistance(0.1f, 0, 0));

    constexpr int pick = Handle::EVENT_NPC_HANDLE_CAN_PICK_UP, push = Handle::EVENT_NPC_HANDLE_CAN_PUSH,
                  hit = Handle::EVENT_NPC_HANDLE_CAN_BE_DAMAGE, gather = Handle::EVENT_NPC_HANDLE_CAN_GATHER,
                  sit = Handle::EVENT_NPC_HANDLE_CAN_SITDOWN, fire = Handle::EVENT_NPC_HANDLE_CAN_FIRE,
                  click = Handle::EVENT_NPC_HANDLE_CAN_CLICK, talk = Handle::EVENT_NPC_HANDLE_CAN_TALKDETECTION;
    const struct {
        const char* what;
        EventNpcFacts npc;
        bool passes;
    } cases[] = {
        {"click and talk alone", {.handleType = click | talk, .hasRow = true, .inFront = true}, false},
        {"push in front", {.handleType = push, .inFront = true}, true},
        {"push behind", {.handleType = push}, false},
        {"push and gather behind", {.handleType = push | gather, .hasRow = true}, true},
        {"gather without a row", {.handleType = gather | hit}, false},
        {"gather in auto-fight", {.handleType = gather | hit, .autoFight = true, .hasRow = true}, false},
        {"damage behind", {.handleType = hit | pick, .carried = true}, true},
        {"pick up carried", {.handleType = pick, .carried = true, .inFront = true}, false},
        {"pick up in auto-fight", {.handleType = pick, .autoFight = true, .inFront = true}, false},
        {"seat full", {.handleType = sit | push, .seatsFull = true, .seatInReach = true, .inFront = true}, false},
        {"seat in reach behind", {.handleType = sit, .seatInReach = true}, true},
        {"seat out of reach", {.handleType = sit | push, .inFront = true}, false},
        {"fire burning", {.handleType = fire, .burning = true, .inFront = true}, false},
        {"fire to light", {.handleType = fire, .inFront = true}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(SearchRules::EventNpcPasses(c.npc), c.passes) << c.what;
}

TEST_F(Seats, TheInteractionSearchOffersTheNearestFreeBenchAndNothingWhileSeated) {
    std::vector<ObjID> offered;
    mEvents->AddEventListener(ClientEventDefine::FindEventNpcEvent,
                              [&offered](const Any& a) { offered.push_back(a.As<ObjID>()); });
    const Ref<EventNpcObject> far = Bench(2);
    const Ref<EventNpcObject> near = Bench(4);
    Bench(5, Handle::EVENT_NPC_HANDLE_CAN_PUSH);
    mModels->DeliverAll();
    far->SetPosition({0, 0, 2.5f});
    near->SetPosition({0, 0, 2});
    mUnits->FindUnitObject(Id(5))->SetPosition({0, 0, -1});
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    role->SetPosition({});
    mUnits->FindCarryUnitObject();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered.back(), Id(4)) << "the crate behind the player is not offered";
    Seated(near, {{1, Id(9)}, {2, Id(8)}});
    mUnits->FindCarryUnitObject();
    EXPECT_EQ(offered.back(), Id(2)) << "a full bench is not offered";
    role->mSitDownState = true;
    offered.clear();
    while (Time::FrameCount() % 20 != 0) Tick();
    EXPECT_TRUE(offered.empty()) << "a seated player is offered nothing";
}

TEST_F(Seats, AFreeCarrierInReachIsOfferedOnceAndARiddenOrUnchargedOneNever) {
    auto form = MakeShared<ChangeRoleData>();
    form->GetOnRange = 2;
    SkillData::mChangeRoleDic.Set(10010001, form);
    NpcData::mNpcDic.Set(601, MakeShared<NpcItem>(NpcItem{.ScaleMode = 100}));
    std::vector<ObjID> offered;
    mEvents->AddEventListener(ClientEventDefine::QueltoCarrierEvent, [&offered](const Any& a) {
        const Ref<IUnitObject> unit = a.As<Ref<IUnitObject>>();
        offered.push_back(unit ? unit->Ident : ObjID());
    });
    const Ref<IUnitObject> mount = Bring(Id(6), Units::UnitObjectType_Npc, "Mounts", 601);
    const Ref<IUnitObject> cannon = Bring(Id(7), Units::UnitObjectType_Npc, "WorldWarCannon", 601);
    mModels->DeliverAll();
    mount->SetPosition({0, 0, 1.5f});
    cannon->SetPosition({0, 0, 1});
    mUnits->mRoleObject->SetPosition({});
    mUnits->FindQueltoBattleCarrier();
    mUnits->FindQueltoBattleCarrier();
    EXPECT_EQ(offered, (std::vector<ObjID>{Id(6)})) << "the nearer cannon is uncharged; the same mount once";
    cannon->mChargeStatus = true;
    mUnits->FindQueltoBattleCarrier();
    EXPECT_EQ(offered.back(), Id(7));
    cannon->mChargeStatus = false;
    Player(3);
    mModels->DeliverAll();
    LinkEvent(Id(6), Id(3));
    mUnits->FindQueltoBattleCarrier();
    EXPECT_EQ(offered.back(), ObjID()) << "the mount has a rider";
    SkillData::mChangeRoleDic.Clear();
}

TEST_F(Seats, TheScriptFindersGoByIdentAndByScript) {
    Bench(2);
    Bench(4);
    const Ref<IUnitObject> crate = Crate(5);
    mModels->DeliverAll();
    EXPECT_EQ(mUnits->GetAllLingdangNpcs().Count(), 3);
    EXPECT_EQ(mUnits->FindLiveCollectNpc(5), crate);
    EXPECT_FALSE(mUnits->FindLiveCollectNpc(6));
    EXPECT_FLOAT_EQ(mUnits->GetShinobidoGatherDis(), 1) << "no game data";
}

}  // namespace
}  // namespace kage
