// Carrying, embracing and the transfer channel on units that the registry made, with their links.
#include <algorithm>

#include "common/client_event_define.h"
#include "common/timer_manager.h"
#include "config/combat/change_role_data.h"
#include "config/combat/skill_data.h"
#include "config/social/socialactions_data.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/character_controller.h"
#include "support/game/recording_sender.h"
#include "unit/anim/animator_component.h"
#include "unit/move/move_component.h"
#include "unit/npc/player_object.h"
#include "unit/registry/links_fixture.h"

namespace kage {
namespace {

constexpr int64_t kMarker = 1001;

class CarryAndEmbrace : public Links {
protected:
    ~CarryAndEmbrace() override { SocialactionsData::mDoubleActionList.Clear(); }

    // As the server sets a unit's property and tells of it.
    void ServerSets(ObjID id, std::string_view name, const Var& value) {
        Set(*mClient->GetCurrentScene()->GetSceneObj(id), name, value);
        mReceiver->Raise(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, id, std::string(name));
    }

    static Var Partner(ObjID id) {
        Var value;
        value.SetObject(id);
        return value;
    }

    // Two players who may embrace, 3 to hold and 4 to be held, under the players' own controller, whose base layer
    // holds the looping states `rests`, and the embrace's row (13).
    std::pair<Ref<IUnitObject>, Ref<IUnitObject>> TwoPlayersWhoMayEmbrace(std::initializer_list<const char*> rests);

    // As the server starts an embrace of 4 by 3: the action and the steps, then the partners.
    void ServerStartsTheEmbrace() {
        for (const auto& [id, step] : {std::pair{Id(3), 3}, std::pair{Id(4), 2}}) {
            ServerSets(id, "SnsActivity", Var(VarType::Int, 13));
            ServerSets(id, "SnsActStep", Var(VarType::Int, step));
        }
        ServerSets(Id(3), "SnsActObj", Partner(Id(4)));
        ServerSets(Id(4), "SnsActObj", Partner(Id(3)));
    }

    // As the server ends it: the partners, then the action.
    void ServerEndsTheEmbrace() {
        for (const ObjID id : {Id(3), Id(4)}) ServerSets(id, "SnsActObj", Partner(ObjID()));
        for (const ObjID id : {Id(3), Id(4)}) ServerSets(id, "SnsActivity", Var(VarType::Int, 0));
    }
};

TEST_F(CarryAndEmbrace, ACarryEndsSmashingOnlyWithinTheRadiusOfAMarkerNamedByAWellFormedText) {
    const Ref<IUnitObject> carrier = Player(3);
    Crate(2);
    auto markerRow = MakeShared<NpcItem>();
    markerRow->ScaleMode = 100;
    NpcData::mNpcDic.Set(kMarker, markerRow);
    const Ref<IUnitObject> marker = Crate(5, kMarker);
    mModels->DeliverAll();
    ASSERT_TRUE(marker);
    carrier->SetPosition({});
    Carrying(Id(3), Id(2));
    const struct {
        const char* smash;
        float distance;
        int expected;
    } cases[] = {
        {"3.5,1001", 3.5f, 1}, {"3.5,1001", 3.6f, 0}, {"3.5,1002", 1, 0},
        {"3.5", 1, 0},         {"3.5,1001,2", 1, 0},  {"", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.smash);
        NpcData::mNpcDic.Get(kCrate)->Smash = c.smash;
        carrier->CarryObjOperate();
        marker->SetPosition({c.distance, 0, 0});
        EXPECT_EQ(carrier->JudgePutDownActionType(), c.expected);
    }
}

// A hidden carry that ended while the carrier stood used to leave the hidden flag set, which turned its stops, its
// turns and the combat screen's throw.
TEST_F(CarryAndEmbrace, AHiddenCarryAttachesWithoutAPoseAndItsEndClearsEveryFlag) {
    const Ref<IUnitObject> carrier = Player(3);
    const Ref<IUnitObject> hidden = Crate(2, kHidden);
    mModels->DeliverAll();
    LinkEvent(Id(2), Id(3));
    Carrying(Id(3), Id(2));
    ASSERT_TRUE(hidden->linkObj);
    EXPECT_EQ(hidden->linkObj->actionType, LinkNpcManager::WorldActionType::Hide);
    EXPECT_TRUE(carrier->isLinkHideStatus);
    EXPECT_TRUE(carrier->isCarryState());

    Carrying(Id(3), ObjID());
    EXPECT_FALSE(carrier->isCarryState());
    EXPECT_FALSE(carrier->isLinkHideStatus);
    EXPECT_FALSE(carrier->isLiftState);
    EXPECT_EQ(hidden->linkObj->linkState, State::None) << "put down at once; the server's unlink follows";
    EXPECT_TRUE(carrier->bLinkNpcList.IsEmpty());
}

TEST_F(CarryAndEmbrace, ACarryOfItselfIsIgnoredAndOneOfAUnitNotInTheSceneIsLogged) {
    const Ref<IUnitObject> carrier = Player(3);
    mModels->DeliverAll();
    mLog.Clear();
    Carrying(Id(3), Id(3));
    EXPECT_TRUE(mLog.Contains("itself"));
    EXPECT_FALSE(carrier->isCarryState());
    carrier->IsOperateLiftState();
    EXPECT_FALSE(carrier->isCarryState()) << "nor when the model is ready";

    mLog.Clear();
    Carrying(Id(3), Id(9));
    EXPECT_TRUE(mLog.Contains("not in the scene"));
    EXPECT_TRUE(carrier->isCarryState()) << "the server says it carries";
    EXPECT_FALSE(carrier->isMoveBox || carrier->isLiftState || carrier->isLinkHideStatus);
}

TEST_F(CarryAndEmbrace, OnlyTheLocalPlayerTellsTheServerItLandedWithItsLoad) {
    const Shared<RecordingSender> sender = RecordingSender::Install();
    const Ref<IUnitObject> other = Player(3);
    Crate(2);
    Crate(4);
    mModels->DeliverAll();
    Carrying(Id(3), Id(2));
    Carrying(kOwn, Id(4));
    sender->TakeCustoms();
    other->BreakCarryAction();
    EXPECT_TRUE(sender->TakeCustoms().empty());
    mUnits->mRoleObject->BreakCarryAction();
    const std::vector<std::string> sent = sender->TakeCustoms();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(0, 6), "467 2 ");
}

TEST_F(CarryAndEmbrace, TheEmbracedSideFollowsTheStepAndTheSexes) {
    const Ref<IUnitObject> me = Player(3);
    const Ref<IUnitObject> partner = Player(4);
    mModels->DeliverAll();
    enum Held { Nobody, Me, Partner };
    const struct {
        int step, mySex, partnerSex;
        Held held;
    } cases[] = {
        {2, 0, 1, Partner}, {2, 1, 0, Me},      {2, 1, 1, Me},      {2, 0, 0, Me},
        {3, 1, 0, Me},      {3, 0, 1, Partner}, {3, 0, 0, Partner}, {4, 1, 0, Nobody},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.step << " " << c.mySex << " " << c.partnerSex);
        me->mSocialActStep = c.step;
        me->Sex = c.mySex;
        partner->Sex = c.partnerSex;
        me->mEmbreceOjbId = partner->Ident;
        partner->mEmbreceOjbId = me->Ident;
        me->SetEmbraceLink();
        EXPECT_EQ(static_cast<bool>(me->linkObj), c.held == Me);
        EXPECT_EQ(static_cast<bool>(partner->linkObj), c.held == Partner);
        if (c.held == Me) {
            EXPECT_TRUE(partner->mIsEmbrace() && me->mIsBeEmbrace());
        } else if (c.held == Partner) {
            EXPECT_TRUE(me->mIsEmbrace() && partner->mIsBeEmbrace());
        }
        me->UnLink();
        partner->UnLink();
        me->SetEmbraceStatus(false, false);
        partner->SetEmbraceStatus(false, true);
        partner->SetEmbraceStatus(false, false);
    }
    EXPECT_TRUE(me->CheckEmbraceSexStatus()) << "nobody is linked to it";
}

// The end of the embracer's animation used to keep its flag when the held player had already let go, and then every
// later social action's end unlinked whatever was linked to it first.
TEST_F(CarryAndEmbrace, TheEmbraceEndsItsFlagEvenWhenThePartnerHasAlreadyLetGo) {
    const Ref<IUnitObject> embracer = Player(3);
    const Ref<IUnitObject> held = Player(4);
    const Ref<IUnitObject> crate = Crate(2);
    mModels->DeliverAll();
    held->mEmbreceOjbId = embracer->Ident;
    held->EmbraceLink(embracer);
    ASSERT_TRUE(held->linkObj);
    embracer->mPutEmbraceing = true;
    held->UnLink();
    embracer->EndEmbrace();
    EXPECT_FALSE(embracer->mPutEmbraceing);

    LinkEvent(Id(2), Id(3));
    ASSERT_TRUE(crate->linkObj);
    embracer->AnimatorComponent->OnSocialActionEnd();
    EXPECT_TRUE(crate->linkObj) << "a later social action leaves the crate alone";
}

// Every player's social controller, served for any controller that a unit loads: the embrace's states, whose lift
// and end raise their callbacks as the sample's clips do.
class SocialShelf : public IResManager {
public:
    void LoadAsset(std::string_view, LoadComplete complete, Any key, std::string_view, bool, bool) override {
        complete(Any(controller), key);
    }

    Shared<AnimatorController> controller = Embrace();

private:
    static Shared<AnimatorController> Embrace() {
        const auto made = MakeShared<AnimatorController>();
        made->name = "social";
        made->parameters = {{"EmbraceWalk"}};
        const auto after = [](std::string to) { return AnimatorTransition{.to = std::move(to), .exitTime = 1}; };
        const auto when = [](bool walks, std::string to) {
            return AnimatorTransition{
                .to = std::move(to),
                .conditions = {{"EmbraceWalk", walks ? ConditionTest::IsTrue : ConditionTest::IsFalse}}};
        };
        AnimatorLayer layer{.name = "Base", .defaultState = "Idle"};
        layer.states = {
            {.name = "Idle", .loop = true},
            {.name = "EmbraceMM",
             .events = {{.time = 0.05f, .method = "EmbraceStartCallback"}},
             .transitions = {after("EmbraceIdleMM")}},
            {.name = "EmbraceIdleMM", .loop = true, .transitions = {when(true, "EmbraceWalkMM")}},
            {.name = "EmbraceWalkMM", .loop = true, .transitions = {when(false, "EmbraceIdleMM")}},
            // 0.8 s, its event just before its end.
            {.name = "EmbraceEnd",
             .events = {{.time = 0.975f, .method = "EmbraceEndCallBack"}},
             .speed = 1.25f,
             .transitions = {after("Idle")}},
            {.name = "BEmbrace", .transitions = {after("BEmbraceIdle")}},
            {.name = "BEmbraceIdle", .loop = true, .transitions = {when(true, "BEmbraceMove")}},
            {.name = "BEmbraceMove", .loop = true, .transitions = {when(false, "BEmbraceIdle")}},
        };
        made->layers.Add(std::move(layer));
        return made;
    }
};

std::pair<Ref<IUnitObject>, Ref<IUnitObject>> CarryAndEmbrace::TwoPlayersWhoMayEmbrace(
    std::initializer_list<const char*> rests) {
    const auto body = MakeShared<AnimatorController>();
    body->name = "body";
    AnimatorLayer base{.name = "Base"};
    for (const char* state : rests) base.states.Add({.name = state, .loop = true});
    body->layers.Add(std::move(base));
    mModels->model->GetComponent<Animator>()->SetController(body);
    const Ref<IUnitObject> holder = Player(3);
    const Ref<IUnitObject> held = Player(4);
    mModels->DeliverAll();
    IResManager::SetInstance(mLaunch->AddComponent<SocialShelf>());
    auto row = MakeShared<SocialActionViewData>();
    row->ID = 13;
    row->ItemId = 13;
    row->ActionEndTime = 1;
    SocialactionsData::mDoubleActionList.Add(row);
    for (const auto& [unit, guid] : {std::pair{holder, 30}, std::pair{held, 40}}) {
        unit->Job = 1;
        unit->Sex = 0;
        ServerSets(unit->Ident, "RGuid", Var(VarType::Int64, int64_t{guid}));
    }
    return {holder, held};
}

// The holder's end clip runs on game time, which a slow frame advances by a third of a second at most, and its return
// to rest on a timer of real time; on a loaded machine the rest came first, left the clip before its event, and the
// one held stayed linked to the holder, carried about after the embrace had ended on both sides.
TEST_F(CarryAndEmbrace, TheOneHeldIsLetGoByTheTimeItsHolderStandsBackHoweverSlowTheFrames) {
    // The players' own controller, to which a unit at rest goes back.
    const auto [holder, held] = TwoPlayersWhoMayEmbrace({"Idle", "NormalIdle"});
    const auto plays = [](const Ref<IUnitObject>& unit, std::string_view state) {
        return unit->AnimatorComponent->IsCurrentState(state);
    };

    for (const double frame : {kFrameSeconds, 0.6}) {
        SCOPED_TRACE(frame);
        ServerStartsTheEmbrace();
        ASSERT_TRUE(held->linkObj && holder->mIsEmbrace() && held->mIsBeEmbrace());
        Step(45);
        holder->AnimatorComponent->PlayerEmbraceWalk();
        Step(2);
        ASSERT_TRUE(plays(holder, "EmbraceWalkMM") && plays(held, "BEmbraceMove"));

        // The server's end, while the holder walks.
        ServerEndsTheEmbrace();
        EXPECT_FALSE(holder->mIsEmbrace() || held->mIsBeEmbrace());
        for (double passed = 0; passed < 1.5; passed += frame) {
            mTimers->OnUpdate();
            Step(1, frame);
        }
        EXPECT_FALSE(held->linkObj);
        EXPECT_TRUE(holder->bLinkNpcList.IsEmpty());
        EXPECT_FALSE(holder->mPutEmbraceing);
        EXPECT_FALSE(plays(holder, "EmbraceEnd"));
    }
}

// The end of an embrace lets the one held go half a second later and the holder stand back a second later, each on a
// timer. The same two embracing again the other way round within that second used to see the old holder's rest take
// the new one held out of his pose and the old one held let go of the new embrace's hold before its hold point, so
// that the one held stood beside his holder, whichever of the two heard of his new partner first.
TEST_F(CarryAndEmbrace, AnEmbraceTheOtherWayRoundSoonAfterTheLastHoldsAndPosesTheOneHeld) {
    const auto [first, second] = TwoPlayersWhoMayEmbrace({"Idle", "NormalIdle"});
    const auto plays = [](const Ref<IUnitObject>& unit, std::initializer_list<std::string_view> states) {
        return std::ranges::any_of(
            states, [&](std::string_view state) { return unit->AnimatorComponent->IsCurrentState(state); });
    };
    const auto run = [&](double seconds) {
        for (double passed = 0; passed < seconds; passed += kFrameSeconds) {
            mTimers->OnUpdate();
            Step();
        }
    };
    for (const bool holderHearsFirst : {true, false}) {
        SCOPED_TRACE(holderHearsFirst ? "the new holder hears first" : "the new one held hears first");
        ServerStartsTheEmbrace();
        run(1.5);
        ASSERT_TRUE(first->mIsEmbrace() && second->mIsBeEmbrace() && plays(second, {"BEmbraceIdle"}));
        ServerEndsTheEmbrace();
        run(0.2);

        // Now 3 is held by 4: step 2 makes the one of two of a sex held, step 3 his partner.
        for (const auto& [id, step] : {std::pair{Id(3), 2}, std::pair{Id(4), 3}}) {
            ServerSets(id, "SnsActivity", Var(VarType::Int, 13));
            ServerSets(id, "SnsActStep", Var(VarType::Int, step));
        }
        const ObjID order[] = {holderHearsFirst ? Id(4) : Id(3), holderHearsFirst ? Id(3) : Id(4)};
        for (const ObjID id : order) ServerSets(id, "SnsActObj", Partner(id == Id(3) ? Id(4) : Id(3)));
        run(2);
        EXPECT_TRUE(second->mIsEmbrace() && first->mIsBeEmbrace());
        ASSERT_TRUE(first->linkObj);
        EXPECT_EQ(first->linkObj->target(), second);
        EXPECT_FALSE(second->linkObj) << "the last embrace's link is gone";
        EXPECT_FALSE(second->mEmbraceIng) << "the holder's clip reached its hold point";
        EXPECT_TRUE(plays(second, {"EmbraceIdleMM", "EmbraceWalkMM"}));
        EXPECT_TRUE(plays(first, {"BEmbrace", "BEmbraceIdle"})) << "the one held is in his pose";

        // Parted again, and back to the first way round for the next case.
        for (const ObjID id : {Id(3), Id(4)}) ServerSets(id, "SnsActObj", Partner(ObjID()));
        for (const ObjID id : {Id(3), Id(4)}) ServerSets(id, "SnsActivity", Var(VarType::Int, 0));
        run(2);
        ASSERT_FALSE(first->linkObj || second->linkObj);
    }
}

// A player killed in another's arms used to be let go into the idle of the living, and so stood up dead: he now lies
// where he is let go, and his holder's arms are free.
TEST_F(CarryAndEmbrace, APlayerKilledInAnothersArmsIsLetGoOntoTheGround) {
    const auto [holder, held] = TwoPlayersWhoMayEmbrace({"Idle", "NormalIdle", "GetHitGroundLay"});
    ServerStartsTheEmbrace();
    ASSERT_TRUE(held->linkObj && holder->mIsEmbrace() && held->mIsBeEmbrace());
    Step(45);
    ASSERT_TRUE(held->AnimatorComponent->isBEmbrace());

    // As the server tells of the death: the one held dies, and the embrace ends for both.
    ServerSets(Id(4), "Dead", Var(VarType::Int, 1));
    ServerEndsTheEmbrace();
    for (double passed = 0; passed < 2.5; passed += kFrameSeconds) {
        mTimers->OnUpdate();
        Step(1);
    }
    EXPECT_FALSE(held->linkObj);
    EXPECT_TRUE(holder->bLinkNpcList.IsEmpty());
    EXPECT_FALSE(holder->mIsEmbrace() || held->mIsBeEmbrace() || holder->mPutEmbraceing);
    EXPECT_TRUE(held->AnimatorComponent->IsCurrentState("GetHitGroundLay")) << "the dead one lies on the ground";
    EXPECT_FALSE(holder->AnimatorComponent->IsCurrentState("GetHitGroundLay")) << "the living holder stands";
}

// A carrier asked to channel used to show its tip every second until it put its load down, and then channel.
TEST_F(CarryAndEmbrace, ATransferAskedWhileCarryingTipsOnceAndIsGivenUp) {
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    Crate(2);
    mModels->DeliverAll();
    int tips = 0;
    mEvents->AddEventListener(ClientEventDefine::TipsPanel_ShowTip, [&tips](const Any&) { ++tips; });
    ASSERT_EQ(role->CanTransfer(), 2) << "busy: its animator plays no idle";
    int ran = 0;
    role->ContinueTransfer([&ran] { ++ran; });
    Tick();
    ASSERT_TRUE(mTimers->HasTimer("TimerCheckContinueTransfer"));
    Carrying(kOwn, Id(2));
    StepSeconds(3.5);
    mTimers->OnUpdate();
    EXPECT_EQ(tips, 1);
    EXPECT_FALSE(mTimers->HasTimer("TimerCheckContinueTransfer"));
    Carrying(kOwn, ObjID());
    StepSeconds(2.5);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(role->IsTransfer());
}

// A unit that left with its request waiting used to leave the timers behind, and they swallowed the next unit's.
TEST_F(CarryAndEmbrace, AUnitThatLeavesTakesItsWaitingTransferWithIt) {
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    role->ContinueTransfer([] {});
    Tick();
    ASSERT_TRUE(mTimers->HasTimer("TimerCheckContinueTransfer"));
    Player(3);
    Leave(Id(3));
    Tick();
    EXPECT_TRUE(mTimers->HasTimer("TimerCheckContinueTransfer")) << "another unit leaving keeps the request";
    Leave(kOwn);
    Tick(2);
    EXPECT_FALSE(mTimers->HasTimer("TimerCheckContinueTransfer"));
    EXPECT_FALSE(mTimers->HasTimer("DelayTrnsfer"));
}

TEST_F(CarryAndEmbrace, EndingATransferThatIsNotRunningStillBreaksTheBarButSaysNothingElse) {
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    int broken = 0, ended = 0;
    mEvents->AddEventListener(ClientEventDefine::BreakProgress, [&broken](const Any&) { ++broken; });
    mEvents->AddEventListener(ClientEventDefine::Transfer_False, [&ended](const Any&) { ++ended; });
    role->SetIsTransfer(false);
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(ended, 0);
    role->SetIsTransfer(true);
    EXPECT_FALSE(role->IsTransfer()) << "a busy unit does not start";
    EXPECT_EQ(broken, 1);
}

// A unit that died while channelling used to ignore the end of its channel, so the bar ran on and switched the scene.
TEST_F(CarryAndEmbrace, ADeadUnitStillEndsItsChannel) {
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    const auto controller = MakeShared<AnimatorController>();
    AnimatorLayer layer;
    for (const char* state : {"NormalIdle", "CS"}) layer.states.Add({.name = state, .loop = true});
    controller->layers.Add(std::move(layer));
    role->ModelObject->GetComponentInChildren<Animator>()->SetController(controller);
    Tick(2);
    ASSERT_EQ(role->CanTransfer(), 1) << "idle";
    int ran = 0, broken = 0;
    mEvents->AddEventListener(ClientEventDefine::BreakProgress, [&broken](const Any&) { ++broken; });
    role->ContinueTransfer([&ran] { ++ran; });
    EXPECT_TRUE(role->IsTransfer());
    EXPECT_EQ(ran, 1);
    Set(*mClient->GetCurrentScene()->GetSceneObj(kOwn), "Dead", Var(VarType::Int, 1));
    mReceiver->Raise(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, kOwn, std::string("Dead"));
    ASSERT_TRUE(role->IsDead());
    role->SetIsTransfer(false);
    EXPECT_FALSE(role->IsTransfer());
    EXPECT_EQ(broken, 2);
    role->SetIsTransfer(true);
    EXPECT_FALSE(role->IsTransfer()) << "but it starts none";
}

// The embracer used to keep the held player's narrow radius when the held player had no animator to put back.
TEST_F(CarryAndEmbrace, TheEmbracerGetsItsRadiusBackEvenFromAPartnerWithoutAnimator) {
    const Ref<IUnitObject> embracer = Player(3);
    const Ref<IUnitObject> held = Player(4);
    mModels->DeliverAll();
    ASSERT_TRUE(embracer->MoveComponent && embracer->MoveComponent->CharacterCtrl);
    const Ref<CharacterController> controller = embracer->MoveComponent->CharacterCtrl;
    controller->SetRadius(0.3f);
    held->mEmbreceOjbId = embracer->Ident;
    held->EmbraceLink(embracer);
    ASSERT_EQ(held->linkObj->linkType, LinkNpcManager::LinkType::SocialAction);
    EXPECT_FLOAT_EQ(controller->Radius(), 0.6f);
    held->AnimatorComponent = nullptr;
    held->UnLink();
    EXPECT_FLOAT_EQ(controller->Radius(), 0.3f);
}

// Another player boarding a carrier in view used to end the local player's auto-battle, and a rider whose carrier had
// gone kept the carrier's controller.
TEST_F(CarryAndEmbrace, ARiderKeepsItsOwnAutoBattleAndGetsItsControllerBackWhenTheCarrierHasGone) {
    auto form = MakeShared<ChangeRoleData>();
    form->CtrlRadius = 1.5f;
    SkillData::mChangeRoleDic.Set(10010001, form);
    const Ref<IUnitObject> rider = Player(3);
    auto row = MakeShared<NpcItem>();
    row->ScaleMode = 100;
    NpcData::mNpcDic.Set(601, row);
    const Ref<IUnitObject> carrier = Bring(Id(6), Units::UnitObjectType_Npc, "Mounts", 601);
    mModels->DeliverAll();
    ASSERT_TRUE(carrier && carrier->ModelObject);
    int autoBattleOff = 0;
    mEvents->AddEventListener(ClientEventDefine::AutoFight_False, [&autoBattleOff](const Any&) { ++autoBattleOff; });
    const Ref<CharacterController> controller = rider->MoveComponent->CharacterCtrl;
    controller->SetRadius(0.3f);
    LinkEvent(Id(6), Id(3));
    ASSERT_EQ(carrier->linkObj->linkType, LinkNpcManager::LinkType::Carrier);
    EXPECT_EQ(autoBattleOff, 0);
    EXPECT_TRUE(rider->mIsCarrier);
    EXPECT_FLOAT_EQ(controller->Radius(), 1.5f);

    // A record that has lost its carrier still gives the rider its own controller back.
    carrier->linkObj->Setself(nullptr);
    carrier->UnLink();
    EXPECT_FALSE(rider->mIsCarrier);
    EXPECT_FLOAT_EQ(controller->Radius(), 0.3f);
    LinkEvent(Id(6), Id(3));
    ASSERT_EQ(carrier->linkObj->linkType, LinkNpcManager::LinkType::Carrier);
    EXPECT_FLOAT_EQ(controller->Radius(), 1.5f);

    // The carrier leaves while ridden; its record's end puts the rider back.
    const Shared<LinkNpcManager> record = carrier->linkObj;
    Leave(Id(6));
    Tick();
    EXPECT_FALSE(rider->mIsCarrier);
    EXPECT_FLOAT_EQ(controller->Radius(), 0.3f);
    EXPECT_TRUE(rider->bLinkNpcList.IsEmpty());

    // A carrier without a change-role row changes nothing on its rider, and so gives nothing back either.
    SkillData::mChangeRoleDic.Clear();
    const Ref<IUnitObject> other = Player(4);
    const Ref<IUnitObject> plain = Bring(Id(7), Units::UnitObjectType_Npc, "Mounts", 601);
    mModels->DeliverAll();
    const Ref<CharacterController> own = other->MoveComponent->CharacterCtrl;
    own->SetRadius(0.45f);
    LinkEvent(Id(7), Id(4));
    ASSERT_EQ(plain->linkObj->linkType, LinkNpcManager::LinkType::Carrier);
    EXPECT_FLOAT_EQ(own->Radius(), 0.45f);
    plain->UnLink();
    EXPECT_FLOAT_EQ(own->Radius(), 0.45f);
}

// The players' social controller with the carry's states, whose pick-up attaches at its grab point as the sample's
// clip does; every other load is left to the test's model shelf.
class CarryShelf : public IResManager {
public:
    void LoadAsset(std::string_view path, LoadComplete complete, Any key, std::string_view extend, bool cache,
                   bool async) override {
        if (extend != IResExtend::Controller)
            return mModels->LoadAsset(path, std::move(complete), key, extend, cache, async);
        complete(Any(controller), key);
    }

    Ref<HeldShelf> mModels;
    Shared<AnimatorController> controller = Carry();

private:
    static Shared<AnimatorController> Carry() {
        const auto made = MakeShared<AnimatorController>();
        made->name = "social";
        const auto after = [](std::string to) { return AnimatorTransition{.to = std::move(to), .exitTime = 1}; };
        AnimatorLayer layer{.name = "Base", .defaultState = "Idle"};
        layer.states = {
            {.name = "Idle", .loop = true},
            // 0.8 s, its grab point at 0.05 s.
            {.name = "PickUp",
             .events = {{.time = 0.0625f, .method = "CarryStartCallback"}},
             .speed = 1.25f,
             .transitions = {after("CarryIdle")}},
            {.name = "CarryIdle", .loop = true},
            {.name = "CarryWalk", .loop = true},
            {.name = "PutDown", .speed = 1.25f, .transitions = {after("Idle")}},
        };
        made->layers.Add(std::move(layer));
        return made;
    }
};

// The animator shows what was asked of it at its next step. A carrier whose walk stopped, or went on, in the frame in
// which its carry's pose was asked for was shown by the watcher in a plain idle or run for good, whichever of the carry
// and its link came first; and a carrier given a new model stood in its idle pose, the crate left in the old hand.
TEST_F(CarryAndEmbrace, ACarrierHoldsTheCrateInTheCarrysPoseWhateverComesInTheFrameItsCarryBegins) {
    const auto body = MakeShared<AnimatorController>();
    body->name = "body";
    body->parameters = {{"Run"}, {"NormalIdle"}};
    const AnimatorTransition runs{.to = "Run", .conditions = {{"Run", ConditionTest::IsTrue}}};
    body->layers.Add({.name = "Base",
                      .states = {{.name = "Idle", .loop = true, .transitions = {runs}},
                                 {.name = "NormalIdle", .loop = true, .transitions = {runs}},
                                 {.name = "Run", .loop = true}}});
    mModels->model->GetComponent<Animator>()->SetController(body);
    const struct {
        const char* order;
        bool linkFirst, walks;
        const char* pose;
    } cases[] = {
        {"the carry, then its link; the walk stops", false, false, "CarryIdle"},
        {"the carry, then its link; the walk goes on", false, true, "CarryWalk"},
        {"the link, then the carry; the walk stops", true, false, "CarryIdle"},
        {"the link, then the carry; the walk goes on", true, true, "CarryWalk"},
    };
    constexpr uint32_t kFirstCarrier = 10, kFirstCrate = 20;
    List<std::pair<Ref<IUnitObject>, Ref<IUnitObject>>> pairs;
    for (uint32_t n = 0; n < std::size(cases); ++n) pairs.Add({Player(kFirstCarrier + n), Crate(kFirstCrate + n)});
    mModels->DeliverAll();
    const Ref<CarryShelf> shelf = mLaunch->AddComponent<CarryShelf>();
    shelf->mModels = mModels;
    IResManager::SetInstance(shelf);
    const auto holds = [](const Ref<IUnitObject>& carrier, const Ref<IUnitObject>& crate, std::string_view pose) {
        return carrier->AnimatorComponent->IsCurrentState(pose) && crate->linkObj &&
               crate->linkObj->linkType == LinkNpcManager::LinkType::Carry &&
               crate->linkObj->carryAttachBone == carrier->GetRightHindPos();
    };

    for (uint32_t n = 0; n < std::size(cases); ++n) {
        const auto& c = cases[n];
        SCOPED_TRACE(c.order);
        const auto& [carrier, crate] = pairs[static_cast<int>(n)];
        carrier->Job = 1;
        carrier->MoveState(true);
        Step(2);
        ASSERT_TRUE(carrier->AnimatorComponent->isRun());
        if (c.linkFirst) LinkEvent(crate->Ident, carrier->Ident);
        Carrying(carrier->Ident, crate->Ident);
        if (!c.linkFirst) LinkEvent(crate->Ident, carrier->Ident);
        carrier->MoveState(c.walks);
        Step(60);
        EXPECT_TRUE(carrier->AnimatorComponent->isCarryState());
        EXPECT_TRUE(holds(carrier, crate, c.pose));
    }

    const auto& [carrier, crate] = pairs[0];
    // The registry gives a player its model again as its carry begins, when it showed a stand-in.
    carrier.As<PlayerObject>()->SetEmptyRes(false);
    mModels->DeliverAll();
    ASSERT_TRUE(carrier->ModelObject);
    Step(2);
    EXPECT_TRUE(holds(carrier, crate, "CarryIdle"));
}

}  // namespace
}  // namespace kage
