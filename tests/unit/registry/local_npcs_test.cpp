// The NPCs that the client makes itself, from the registry's own call and from a scene's spawn points, and the small
// server NPC kinds that the registry makes by script.
#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "config/combat/skill_data.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "config/world/npc_behaviour_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "fx/effect_manager.h"
#include "scene/quality_manager.h"
#include "ui/hud/hud.h"
#include "unit/anim/animator_component.h"
#include "unit/npc/carrier_npc_object.h"
#include "unit/npc/controller_npc_object.h"
#include "unit/npc/event_npc_object.h"
#include "unit/npc/local_unit_object.h"
#include "unit/npc/map_item_npc_object.h"
#include "unit/npc/occlusion_npc_object.h"
#include "unit/npc/partner_npc_object.h"
#include "unit/npc/patrol_npc_object.h"
#include "unit/npc/simple_npc_kinds.h"
#include "unit/npc/trajactory_npc_object.h"
#include "unit/npc/trap_npc_object.h"
#include "unit/registry/client_create_npc_behaviour.h"
#include "unit/registry/client_create_npc_manager.h"
#include "unit/registry/links_fixture.h"

namespace kage {
namespace {

// kWalker is a row of NpcData and kGuide one of FuncNpcData, and neither id stands in the other
// table. A value read back from a unit therefore tells which table it came from.
constexpr int64_t kWalker = 520;
constexpr int64_t kGuide = 521;
constexpr int kScene = 7;

// Fixture for units made without a server and for small server kinds. The config tables are
// static, so a test's rows are set before the call that reads them and removed afterwards; the
// units themselves come from the registry that Links holds.
class LocalNpcs : public Links {
protected:
    // The numbers differ so that a test can tell them apart: PatrolSpeed 3 comes back as a
    // patrol's MoveSpeed, CollideRadius 2 as mCollisionSize, and the guide's MoveSpeed 4 can only
    // be from the function-NPC row. The scene info is set for the scene whose spawn points the
    // tests create.
    LocalNpcs() {
        auto walker = MakeShared<NpcItem>();
        walker->ID = kWalker;
        walker->Resource = "10010001";
        walker->ScaleMode = 100;
        walker->PatrolSpeed = 3;
        walker->CollideRadius = 2;
        NpcData::mNpcDic.Set(kWalker, walker);
        auto guide = MakeShared<FunctionNpcItem>();
        guide->Resource = "10010001";
        guide->MoveSpeed = 4;
        FuncNpcData::mFunctionNpcDic.Set(kGuide, guide);
        GameData::mSceneInfoDic.Set(kScene, MakeShared<GameDefine::SceneInfo>());
    }
    // These tables outlive the fixture, so rows left here would be seen by the next test. TextData
    // and SkillData are not cleared here: a test that fills them clears them at its own end.
    ~LocalNpcs() override {
        FuncNpcData::mFunctionNpcDic.Clear();
        GameData::mSceneInfoDic.Clear();
        ClientCreateNpcData::mClientCreateNpcDic.Clear();
    }

    // The serial is a wish, not a promise: the unit gets {1, serial}, or the next free serial when
    // that one is taken. The result is null when no config row fits, so a test that goes on to use
    // the unit asserts it first.
    Ref<IUnitObject> Local(uint32_t serial, int64_t config, std::string script, Vector3 at = {}) {
        return mUnits->CreateLocalNpcUnit(serial, config, std::move(script), at.x, at.y, at.z);
    }
    // Spawn rows of the scene: (weight, x, around speed).
    void SpawnRows(std::initializer_list<std::tuple<int, float, float>> rows) {
        // Builds the whole list anew and replaces the scene's former one. The order of the rows
        // matters, since a spawn point's Index is its row's place in this list. AroundPos lies 2
        // along z from BornPos, which gives an orbiting NPC a circle of radius 2.
        auto list = MakeShared<RowList<ClientCreateNpcInfo>>();
        for (const auto& [weight, x, speed] : rows) {
            auto row = MakeShared<ClientCreateNpcInfo>();
            row->NpcID = kWalker;
            row->Script = "NormalNpc";
            row->BornPos = {x, 0, 0};
            row->AroundPos = {x, 0, 2};
            row->AroundSpeed = speed;
            row->BornRotation = {0, 90, 0};
            row->Weight = weight;
            list->Add(row);
        }
        ClientCreateNpcData::mClientCreateNpcDic.Set(kScene, list);
    }
    // Reads the points from the scene tree and not from the manager, so it sees what was really
    // built. A missing parent gives an empty list, the same result as a parent without points; a
    // test that must tell the two apart looks for the parent itself.
    List<Ref<ClientCreateNpcBehaviour>> SpawnPoints() {
        List<Ref<ClientCreateNpcBehaviour>> points;
        const Ref<SceneObject> parent = SceneObject::Find("ClientCreateNpcGoParent");
        if (!parent) return points;
        for (const Ref<ClientCreateNpcBehaviour> point :
             parent->GetComponentsInChildren<ClientCreateNpcBehaviour>(true))
            points.Add(point);
        return points;
    }
    int LocalUnits() const {
        int count = 0;
        // Client-made units carry 1 in the first half of their id. The player's own id is left out
        // by name, so that he is not counted whatever his first half is.
        for (const auto& [id, unit] : mUnits->UnitObjects()) count += id.m_nIdent == 1 && id != kOwn ? 1 : 0;
        return count;
    }

    // The name lines of the plates out of the pool over that unit, whether the view test lists them yet or not.
    static List<std::string> PlatesOver(const Ref<IUnitObject>& unit) {
        // Gives one entry for each active plate whose owner is this unit, so the count is the
        // number of plates worn. A plate without a name line still adds an entry, because skipping
        // it would hide a second plate from the count.
        List<std::string> names;
        for (const Ref<HUD>& plate : SceneObject::FindComponents<HUD>()) {
            // The plates are searched across the scene and matched by owner, not read from the
            // unit's HudComponent: that holds a single plate and could not show a forgotten one.
            // Inactive plates are those waiting in the pool.
            if (plate->Owner() != unit->Transform() || !plate->Object()->ActiveSelf()) continue;
            const Ref<SceneTransform> name = plate->Transform()->Find("Name");
            names.Add(name ? name->Object()->GetComponent<TextLabel>()->Text() : "no name line");
        }
        return names;
    }

    // Member initialisers run after the Links base is built, so mLaunch exists, and before the
    // constructor's body, so both components are there before the tables are filled.
    Ref<QualityManager> mQuality = mLaunch->AddComponent<QualityManager>();
    Ref<ClientCreateNpcManager> mSpawns = mLaunch->AddComponent<ClientCreateNpcManager>();
};

TEST_F(LocalNpcs, ALocalUnitTakesTheFirstFreeSerialAndItsKindAndDataFromItsScript) {
    // The serial is free, so the id is exactly {1, 5}. The position is given only here; the other
    // calls of this test leave it at the default origin.
    const Ref<IUnitObject> first = Local(5, kWalker, "NormalNpc", {2, 0, 3});
    ASSERT_TRUE(first.As<LocalUnitObject>());
    EXPECT_EQ(first->Ident, (ObjID{1, 5}));
    EXPECT_EQ(first->DataObject->QueryPropString("Resource"), "10010001");
    EXPECT_EQ(first->DataObject->QueryPropInt64("ConfigID"), kWalker);
    // The first local unit of a fresh fixture gets this index. The next test searches the scene
    // for a holder of the same number to show that none was left.
    EXPECT_EQ(first->Index, 301);
    EXPECT_TRUE(first->IsNpc);
    EXPECT_EQ(mUnits->FindUnitObject(first->Ident), first);

    // Asks for serial 5 again while the first unit still stands, which forces the search for a
    // free serial. The script alone decides the class: the config id is the same as before.
    const Ref<IUnitObject> patrol = Local(5, kWalker, "PatrolNpc");
    ASSERT_TRUE(patrol.As<PatrolNpcObject>());
    EXPECT_EQ(patrol->Ident, (ObjID{1, 6})) << "serial 5 is taken";
    EXPECT_FLOAT_EQ(patrol->DataObject->QueryPropFloat("MoveSpeed"), 3);
    EXPECT_EQ(patrol->mCollisionSize, 2);
    EXPECT_TRUE(Local(9, kWalker, "MapNpc").As<MapItemNpcObject>());

    const Ref<IUnitObject> guide = Local(10, kGuide, "QuestFlowNpc");
    ASSERT_TRUE(guide);
    EXPECT_FLOAT_EQ(guide->DataObject->QueryPropFloat("MoveSpeed"), 4) << "from the function-NPC row";

    // Called without an argument, SetCanMove leaves CantMove() true. The speed set after it is
    // still written to the data object, so the two do not depend on each other.
    guide.As<LocalUnitObject>()->SetCanMove();
    EXPECT_TRUE(guide->CantMove());
    guide.As<LocalUnitObject>()->SetMoveSpeed(6.5f);
    EXPECT_FLOAT_EQ(guide->DataObject->QueryPropFloat("MoveSpeed"), 6.5f);
}

// A unit that could not be made used to leave its holder in the scene and in the holder list for good.
TEST_F(LocalNpcs, AUnitWithoutItsRowIsNotMadeAndLeavesNoHolder) {
    // Counted before the attempts, so that the test does not depend on how many holders the
    // fixture has already made.
    const int holders = mHolders->mClictCreatVisualObjects.Count();
    EXPECT_FALSE(Local(1, 999, "NormalNpc"));
    EXPECT_FALSE(Local(1, 998, "FunctionNpc")) << "neither a function-NPC row nor an NPC row of that id";
    EXPECT_EQ(mHolders->mClictCreatVisualObjects.Count(), holders);
    // The holder list must be right at once, while the scene is searched only after a frame has
    // passed.
    Tick();
    EXPECT_FALSE(SceneObject::Find("301"));
    EXPECT_EQ(LocalUnits(), 0);
}

TEST_F(LocalNpcs, OnlyARegisteredUnitIsDestroyedAndAnOwnerMayUnregisterItsUnit) {
    const Ref<IUnitObject> npc = Local(1, kWalker, "NormalNpc");
    const Ref<IUnitObject> kept = Local(2, kWalker, "NormalNpc");
    // Unregistering takes the unit out of the registry and does not destroy it. From then on its
    // owner is responsible for it, which is why DestroyNpcUnit refuses it with false and leaves
    // IsDestroyed unset.
    mUnits->RemoveAUnitByIdent(kept->Ident);
    EXPECT_FALSE(mUnits->FindUnitObject(kept->Ident));
    EXPECT_FALSE(mUnits->DestroyNpcUnit(kept));
    EXPECT_FALSE(kept->IsDestroyed) << "left alone";
    // The id is copied first, so that the lookup after the destruction need not read it from the
    // destroyed unit.
    const ObjID id = npc->Ident;
    EXPECT_TRUE(mUnits->DestroyNpcUnit(npc));
    EXPECT_FALSE(mUnits->FindUnitObject(id));
}

// A local unit whose model-ready step chooses a plate of its own used to keep two, the first never given back.
TEST_F(LocalNpcs, ALocalUnitWearsOnePlateWhateverStepTookTheOtherFirst) {
    // The model loader holds its models back until DeliverAll, so here the plate exists before the
    // model-ready step runs. One plate is counted before the delivery and one after, which shows
    // that the step replaced or kept it and did not add another.
    const Ref<IUnitObject> late = Local(1, kGuide, "FunctionNpc");
    ASSERT_TRUE(late && late->HudComponent);
    EXPECT_EQ(PlatesOver(late).Count(), 1);
    mModels->DeliverAll();
    ASSERT_TRUE(late->ModelObject && late->HudComponent);
    EXPECT_EQ(PlatesOver(late).Count(), 1) << "the model came last";

    // With holds off, the model is there by the time the creating call returns, so the model-ready
    // step comes before the plate. The second unit has its own serial, and its plates are counted
    // by owner, so the first unit's plate does not disturb the count.
    mModels->holds = false;
    const Ref<IUnitObject> early = Local(2, kGuide, "FunctionNpc");
    ASSERT_TRUE(early && early->ModelObject && early->HudComponent);
    EXPECT_EQ(PlatesOver(early).Count(), 1) << "the plate came last";
}

// The client makes its own unit's plate without a name, and the model-ready step names it: a unit wears its name
// whether its model came after the plate or was ready before it.
TEST_F(LocalNpcs, AClientMadeUnitsPlateIsNamedHoweverItsModelCame) {
    // The name is looked up by the config id written as text. It is set before the unit is made,
    // because in the second half the naming happens within the creating call.
    TextData::mCharacterDic.Set(std::to_string(kGuide), "Villager Sen");
    // Reads the plate that the unit itself holds, through HudComponent. A missing plate or a
    // missing name line gives a text that cannot contain the expected name, so the check fails
    // with a readable message instead of following a null.
    const auto plateText = [](const Ref<IUnitObject>& unit) -> std::string {
        const Ref<SceneTransform> name = unit->HudComponent ? unit->HudComponent->Transform()->Find("Name") : nullptr;
        return name ? name->Object()->GetComponent<TextLabel>()->Text() : "no plate";
    };
    const Ref<IUnitObject> late = Local(1, kGuide, "QuestFlowNpc");
    mModels->DeliverAll();
    ASSERT_TRUE(late->ModelObject);
    EXPECT_THAT(plateText(late), testing::HasSubstr("Villager Sen")) << "the model came last";

    mModels->holds = false;
    const Ref<IUnitObject> early = Local(2, kGuide, "QuestFlowNpc");
    ASSERT_TRUE(early->ModelObject);
    EXPECT_THAT(plateText(early), testing::HasSubstr("Villager Sen")) << "the plate came last";
    TextData::mCharacterDic.Clear();
}

// The treasure dog's model-ready step takes a monster's plate for its type and then its own NPC plate: the first used
// to stay registered over it, so that its name stood there twice.
TEST_F(LocalNpcs, TheTreasureDogWearsOnePlateHoweverItsModelCame) {
    TextData::mCharacterDic.Set(std::to_string(kWalker), "Treasure Dog");
    // Makes a server NPC, not a local one. NpcType is set between Object and Arrive, so the unit
    // already finds it when it is made; set later, the type's plate would not be chosen in the
    // order under test. The unit is fetched by id from the registry.
    const auto dog = [&](uint32_t n) {
        const Shared<GameSceneObj> object = Object(Id(n), Units::UnitObjectType_Npc, "MapNpc", kWalker);
        Set(*object, "NpcType", Var(VarType::Int, 1));
        Arrive(Id(n));
        return mUnits->FindUnitObject(Id(n));
    };
    const Ref<IUnitObject> late = dog(2);
    mModels->DeliverAll();
    ASSERT_TRUE(late && late->ModelObject);
    // The list is taken once and asserted to hold exactly one entry before entry 0 is read, so a
    // missing plate fails the test instead of reading past the end.
    const List<std::string> lateNames = PlatesOver(late);
    ASSERT_EQ(lateNames.Count(), 1) << "the model came last";
    EXPECT_THAT(lateNames[0], testing::HasSubstr("Treasure Dog"));

    mModels->holds = false;
    const Ref<IUnitObject> early = dog(3);
    ASSERT_TRUE(early && early->ModelObject);
    const List<std::string> earlyNames = PlatesOver(early);
    ASSERT_EQ(earlyNames.Count(), 1) << "the plate came last";
    EXPECT_THAT(earlyNames[0], testing::HasSubstr("Treasure Dog"));
    TextData::mCharacterDic.Clear();
}

TEST_F(LocalNpcs, SpawnPointsFollowTheQualityAndMakeTheirNpcOnceWithinThirtyMetres) {
    // The player will stand at the origin, so x is also the distance. Row 0 lies on the limit and
    // row 3 just beyond it; rows 1 and 2 are there to be dropped by their weights.
    SpawnRows({{0, 30, 0}, {1, 40, 0}, {2, 50, 0}, {3, 30.01f, 0}});
    mPrefs->SetGameOptions_Quality("Low");
    mSpawns->CreateSceneClientCreateNpc(kScene);
    List<Ref<ClientCreateNpcBehaviour>> points = SpawnPoints();
    ASSERT_EQ(points.Count(), 2) << "weights 1 and 2 are left out";
    // Index is the row's number in the table and not its place among the points kept: row 3 is the
    // second point here and still has index 3.
    EXPECT_EQ(points[1]->Index, 3);

    mUnits->mRoleObject->SetPosition({});
    Tick();
    EXPECT_EQ(LocalUnits(), 1) << "exactly 30 makes it, 30.01 does not";
    // The NPC of row 0 has serial 0, so it can be looked up directly.
    const Ref<IUnitObject> made = mUnits->FindUnitObject({1, 0});
    ASSERT_TRUE(made);
    EXPECT_NEAR(made->Rotation().EulerAngles().y, 90, 1e-3f);
    // The player stays in range for three more frames, so a point that did not remember its work
    // would make up to three more.
    Tick(3);
    EXPECT_EQ(LocalUnits(), 1) << "a spent point makes nothing more";

    // The second point is now 30.01 - 0.01 = 30 away, which is within range. The event goes out
    // before the tick, so the point must already be spent when it next looks at the distance; with
    // no event the tick would make a second NPC.
    mUnits->mRoleObject->SetPosition({0.01f, 0, 0});
    mEvents->DispatchEvent(ClientEventDefine::AddObjRole);
    Tick();
    EXPECT_EQ(LocalUnits(), 1) << "a new local player spends the waiting points";
    // mCreated is true although this point never made a unit: it means spent, not that an NPC
    // stands.
    EXPECT_TRUE(points[1]->mCreated);
}

// A re-entry into the scene clears every unit and makes the player's anew, as the server puts him back: the point
// whose NPC went with them makes it again, once, and the point that still waited for him still waits.
TEST_F(LocalNpcs, AReEntryMakesTheClearedNpcAgainOnceAndLeavesTheWaitingPointWaiting) {
    // At 10 the first point is in range of a player at the origin, and at 80 the second is far out
    // of it, so the two go through the re-entry in different states.
    SpawnRows({{0, 10, 0}, {0, 80, 0}});
    mSpawns->CreateSceneClientCreateNpc(kScene);
    mUnits->mRoleObject->SetPosition({});
    Tick();
    ASSERT_EQ(LocalUnits(), 1);

    // Clears the player too, so mRoleObject must not be used again until ArriveOwn has brought him
    // back.
    mUnits->ClearAllUnit();
    // The flag and the event come before the player arrives. In the spawn test above a new local
    // player spends the waiting points; here the far point must survive his return.
    GameSceneManager::mIsReconnect = true;
    mEvents->DispatchEvent(ClientEventDefine::Reconnect);
    ArriveOwn();
    ASSERT_TRUE(mUnits->mRoleObject);
    mUnits->mRoleObject->SetPosition({});
    Tick(3);
    EXPECT_EQ(LocalUnits(), 1) << "the near point makes its NPC again, and once";
    // A second Reconnect with nothing cleared before it: the near point must check that its NPC is
    // still there and not simply arm itself again.
    mEvents->DispatchEvent(ClientEventDefine::Reconnect);
    Tick();
    EXPECT_EQ(LocalUnits(), 1) << "a point whose NPC stands makes no second one";

    // At x = 80 the player is 0 from the far point and 70 from the near one. The count of 2 also
    // shows that the near NPC stays when he walks away.
    mUnits->mRoleObject->SetPosition({80, 0, 0});
    Tick();
    EXPECT_EQ(LocalUnits(), 2) << "the far point still waited for the player";
}

TEST_F(LocalNpcs, QualityHighKeepsEveryRowAndASceneWithoutRowsGetsNoParent) {
    // Called before any rows are set, so the scene has an info entry and no spawn list.
    mSpawns->CreateSceneClientCreateNpc(kScene);
    EXPECT_FALSE(SceneObject::Find("ClientCreateNpcGoParent"));
    // Weights 1 and 2 are the ones that Low leaves out, so a count of 2 can come only from the
    // quality setting.
    SpawnRows({{1, 100, 0}, {2, 100, 0}});
    mPrefs->SetGameOptions_Quality("High");
    mSpawns->CreateSceneClientCreateNpc(kScene);
    EXPECT_EQ(SpawnPoints().Count(), 2);
}

// The orbit walks the unit itself round its centre, model or none: its position, where the walks by hand keep a
// body's room off it, is where its model stands, rather than its born spot while its model went round.
TEST_F(LocalNpcs, AnOrbitingNpcCirclesInTwelveSecondsWithItsModelOnItsPosition) {
    // At 30 degrees a second a full circle takes 360 / 30 = 12 seconds. The born spot (0, 0, 0)
    // and the centre (0, 0, 2) give radius 2, so the far side is at z = 4.
    SpawnRows({{0, 0, 30}});
    mSpawns->CreateSceneClientCreateNpc(kScene);
    Tick();
    const Ref<IUnitObject> npc = mUnits->FindUnitObject({1, 0});
    ASSERT_TRUE(npc);
    EXPECT_FALSE(npc->ModelObject) << "still loading";
    // The player steps off the circle, where his body would hold the walker.
    mUnits->mRoleObject->SetPosition({6, 0, 0});
    // Read after the NPC was made and not taken as the born spot, since the later checks compare a
    // full turn with this very position.
    const Vector3 start = npc->Position();
    // A quarter of the circle, 3 x 30 = 90 degrees, is walked without a model. One that was placed
    // at the born spot on delivery would show up in the distance check below.
    StepSeconds(3);
    mModels->DeliverAll();
    ASSERT_TRUE(npc->ModelObject && npc->AnimatorComponent && npc->AnimatorComponent->mAnimator);
    const auto controller = MakeShared<AnimatorController>();
    AnimatorLayer layer;
    for (const char* state : {"Idle", "Run"}) layer.states.Add({.name = state});
    controller->layers.Add(std::move(layer));
    // The controller can be given only now, because the model and its animator have just been
    // delivered.
    npc->AnimatorComponent->mAnimator->SetController(controller);
    const Ref<ClientAroundNpcBehaviour> orbit = npc->Object()->GetComponentInChildren<ClientAroundNpcBehaviour>();
    ASSERT_TRUE(orbit);
    EXPECT_FLOAT_EQ(orbit->AroundSpeed, 30);
    StepSeconds(3);
    const Vector3 half = npc->Position();
    EXPECT_NEAR(half.z, 4, 0.05f) << "half way round the centre (0, 0, 2)";
    EXPECT_NEAR(Vector3::Distance(npc->ModelObject->Transform()->Position(), half), 0, 1e-3f)
        << "a model that came late stands on the unit";
    // 3 + 3 + 6 = 12 seconds in all, so the unit is back where it started.
    StepSeconds(6);
    EXPECT_NEAR(Vector3::Distance(npc->Position(), start), 0, 0.05f);
    EXPECT_NEAR(Vector3::Distance(npc->ModelObject->Transform()->Position(), npc->Position()), 0, 1e-3f);
    EXPECT_TRUE(npc->AnimatorComponent->isRun()) << "he goes round in his walk";
    orbit->OnStopAround();
    // One more second of orbit would be 30 degrees, a step of about 2 x 2 x sin 15 = 1.04, well
    // over the tolerance of 0.05. Staying at the start therefore proves that the orbit has
    // stopped.
    StepSeconds(1);
    EXPECT_NEAR(Vector3::Distance(npc->Position(), start), 0, 0.05f);
    EXPECT_FALSE(npc->AnimatorComponent->isRun()) << "a stopped orbit leaves him walking on the spot";
}

// ---- Simple server kinds

TEST_F(LocalNpcs, TheRegistryMakesEachSimpleKindByScript) {
    // Pairs a script name with a test of the class made for it. The lambdas capture nothing, which
    // lets them convert to plain function pointers; one with a capture would not compile here. The
    // names mislead: FoodNpc makes a GatherNpcObject, while GatherNpc makes an NpcObject that is
    // not one.
    const struct {
        const char* script;
        bool (*is)(const Ref<IUnitObject>&);
    } kinds[] = {
        {"FoodNpc", [](const Ref<IUnitObject>& u) { return static_cast<bool>(u.As<GatherNpcObject>()); }},
        {"TriggerNpc", [](const Ref<IUnitObject>& u) { return static_cast<bool>(u.As<TriggerNpcObject>()); }},
        {"ObstructNpc", [](const Ref<IUnitObject>& u) { return static_cast<bool>(u.As<ObstructNpc>()); }},
        {"TrajactoryNpc", [](const Ref<IUnitObject>& u) { return static_cast<bool>(u.As<TrajactoryNpcObject>()); }},
        {"EventBoom", [](const Ref<IUnitObject>& u) { return static_cast<bool>(u.As<EventNpcObject>()); }},
        {"TrapNpc", [](const Ref<IUnitObject>& u) { return static_cast<bool>(u.As<TrapNpcObject>()); }},
        {"GatherNpc", [](const Ref<IUnitObject>& u) { return !u.As<GatherNpcObject>() && u.As<NpcObject>(); }},
    };
    // The number goes up with each kind, so no unit meets the id of the one before it.
    uint32_t n = 20;
    for (const auto& kind : kinds) {
        const Ref<IUnitObject> unit = Bring(Id(n), Units::UnitObjectType_Npc, kind.script, kWalker);
        mUnits->AddObj(Id(n++));
        // n has already moved on, so n - 1 is the unit just added. When Bring returns nothing, the
        // unit is looked up in the registry instead.
        EXPECT_TRUE(kind.is(unit ? unit : mUnits->FindUnitObject(Id(n - 1)))) << kind.script;
    }
}

TEST_F(LocalNpcs, AFoodPointIsAnnouncedWhenItsModelIsReadyAndBeforeItGoes) {
    // Both events go into one list, so that their order is checked and not only that they came.
    // The id is copied out during the call, because the unit is gone by the time the list is
    // compared.
    std::vector<std::pair<int, ObjID>> heard;
    for (const uint16_t id : {ClientEventDefine::Gather_Creat_Item, ClientEventDefine::Gather_Destory_Item}) {
        mEvents->AddEventListener(id, [&heard, id](const Any& a) {
            const Ref<IUnitObject> unit = a.As<Ref<IUnitObject>>();
            heard.emplace_back(id, unit ? unit->Ident : ObjID());
        });
    }
    Bring(Id(2), Units::UnitObjectType_Npc, "FoodNpc", kWalker);
    // The GatherNpc goes through the same steps as a control and must add nothing to the list.
    Bring(Id(3), Units::UnitObjectType_Npc, "GatherNpc", kWalker);
    mUnits->AddObj(Id(2));
    mUnits->AddObj(Id(3));
    // Both units are registered by now and their models are still held back, so arrival alone must
    // not announce anything.
    EXPECT_TRUE(heard.empty());
    mModels->DeliverAll();
    Leave(Id(2));
    Leave(Id(3));
    using P = std::pair<int, ObjID>;
    EXPECT_EQ(heard, (std::vector<P>{{ClientEventDefine::Gather_Creat_Item, Id(2)},
                                     {ClientEventDefine::Gather_Destory_Item, Id(2)}}));
}

TEST_F(LocalNpcs, ADoorSnapsToItsStateWhenItsModelArrivesAndThenOnlySetsItsBools) {
    const Shared<GameSceneObj> object = Object(Id(2), Units::UnitObjectType_Npc, "ObstructNpc", kWalker);
    // Set before the arrival, so the door starts in state 1 and does not change to it later.
    Set(*object, "ControllerState", Var(VarType::Int, 1));
    Arrive(Id(2));
    mUnits->AddObj(Id(2));
    mModels->DeliverAll();
    const Ref<ObstructNpc> door = mUnits->FindUnitObject(Id(2)).As<ObstructNpc>();
    ASSERT_TRUE(door && door->AnimatorComponent && door->AnimatorComponent->mAnimator);
    const Ref<Animator> animator = door->AnimatorComponent->mAnimator;
    const auto controller = MakeShared<AnimatorController>();
    // The two bools must exist as parameters under these names, and the states are named so that
    // CurrentState can be checked by name.
    for (const char* bit : {"Closed", "Opened"}) controller->parameters.Add({.name = bit});
    AnimatorLayer layer;
    for (const char* state : {"Idle", "10400010_1", "10400010_2"}) layer.states.Add({.name = state});
    controller->layers.Add(std::move(layer));
    animator->SetController(controller);
    // The model arrived before this controller was in place, so the step is run by hand to apply
    // state 1 to it: Opened is set, Closed is not, and the animator stands in the matching state.
    door->OnControllerState(nullptr);
    EXPECT_TRUE(animator->GetBool("Opened"));
    EXPECT_TRUE(animator->CurrentState(0).IsName("10400010_1")) << "snapped open";
    EXPECT_FALSE(animator->GetBool("Closed"));
    Set(*object, "ControllerState", Var(VarType::Int, 0));
    // The event carries only the property's name, so the new value has to be in the data object
    // before it is raised. State 0 must clear Opened as well as set Closed.
    mReceiver->Raise(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, Id(2), std::string("ControllerState"));
    EXPECT_EQ(door->controllerState, 0);
    EXPECT_TRUE(animator->GetBool("Closed"));
    EXPECT_FALSE(animator->GetBool("Opened"));
    // 7 is neither of the two known states. The bools keep what state 0 gave them, so Closed stays
    // true.
    Set(*object, "ControllerState", Var(VarType::Int, 7));
    mReceiver->Raise(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, Id(2), std::string("ControllerState"));
    EXPECT_TRUE(animator->GetBool("Closed")) << "another state changes nothing";
}

TEST_F(LocalNpcs, AThrownObjectShowsItsEffectOnceItHasComeToRest) {
    // Hung under the loader's own model before any delivery, so that the units' models have a
    // child of this name for mEffectTrans to find. It is destroyed at the end to leave that model
    // as it was.
    const Ref<SceneObject> effect = SceneObject::Create("effect", mModels->model->Transform());
    Bring(Id(2), Units::UnitObjectType_Npc, "TrajactoryNpc", kWalker);
    Bring(Id(3), Units::UnitObjectType_Npc, "TrajactoryNpc", kWalker);
    mUnits->AddObj(Id(2));
    mUnits->AddObj(Id(3));
    mModels->DeliverAll();
    const Ref<TrajactoryNpcObject> resting = mUnits->FindUnitObject(Id(2)).As<TrajactoryNpcObject>();
    const Ref<TrajactoryNpcObject> flying = mUnits->FindUnitObject(Id(3)).As<TrajactoryNpcObject>();
    ASSERT_TRUE(resting && resting->mEffectTrans && flying && flying->mEffectTrans);
    EXPECT_TRUE(resting->IsTrajactoryNpcObject);
    // Made with the NPC object type and still not counted as an NPC.
    EXPECT_FALSE(resting->IsNpc);
    // Moved once before the loop and then left alone, while the other object moves one unit before
    // each update.
    resting->SetPosition({3, 0, 3});
    EXPECT_FALSE(resting->mEffectTrans->Object()->ActiveSelf());
    for (int tick = 0; tick < 4; ++tick) {
        flying->SetPosition({static_cast<float>(tick + 1), 0, 0});
        resting->OnUpdate();
        flying->OnUpdate();
        if (tick == 0) {
            // A single update is not enough to count as rest. The effect must show by the fourth,
            // and the test leaves open on which update between them it appears.
            EXPECT_FALSE(resting->mEffectTrans->Object()->ActiveSelf()) << "after its first tick";
        }
    }
    EXPECT_TRUE(resting->mEffectTrans->Object()->ActiveSelf());
    EXPECT_FALSE(flying->mEffectTrans->Object()->ActiveSelf());
    SceneObject::Destroy(effect);
}

TEST_F(LocalNpcs, ACarrierWearsOneBoardingEffectAndOneThatLoadsAfterItHasGoneGoesBack) {
    constexpr int64_t kMount = 602;
    constexpr int kBoarding = 90001;
    auto effect = MakeShared<SkillEffectInfo>();
    effect->mSkillEffectPath = "Boarding";
    SkillData::mSkillEffectInfoDic[kBoarding] = effect;
    // The NPC row points to the effect row by id, and all three units below share it. Designated
    // initialisers must follow the order in which the fields are declared.
    NpcData::mNpcDic.Set(kMount, MakeShared<NpcItem>(NpcItem{.EventLoadEffect = kBoarding, .ScaleMode = 100}));
    mLaunch->AddComponent<EffectManager>();
    Bring(Id(6), Units::UnitObjectType_Npc, "Mounts", kMount);
    Bring(Id(7), Units::UnitObjectType_Npc, "WorldWarCannon", kMount);
    Bring(Id(8), Units::UnitObjectType_Npc, "WorldWarMounts", kMount);
    // All three are registered while their effects are still held back, so the one that leaves
    // next does so with its load under way.
    for (const uint32_t n : {6u, 7u, 8u}) mUnits->AddObj(Id(n));
    const Ref<CarrierNpcObject> mount = mUnits->FindUnitObject(Id(6)).As<CarrierNpcObject>();
    const Ref<CarrierNpcObject> cannon = mUnits->FindUnitObject(Id(7)).As<CarrierNpcObject>();
    ASSERT_TRUE(mount && cannon);
    // Gone before its effect has loaded.
    Leave(Id(8));
    Tick();
    mModels->DeliverAll();
    ASSERT_TRUE(mount->mInEffectObj);
    EXPECT_FALSE(cannon->mInEffectObj) << "a cannon boards without one";
    // The pool is keyed by the object's name, and the departed unit used the same effect, so the
    // mount's effect gives the key for both.
    EXPECT_TRUE(mPool->InPool(mount->mInEffectObj->Name())) << "the late one waits in the pool";
    const Ref<SceneObject> boarding = mount->mInEffectObj;
    // Taken out of the pool to show that it is a second object and not the mount's own effect
    // handed back while still worn.
    const Ref<SceneObject> late = mPool->GetPool(boarding->Name());
    ASSERT_TRUE(late);
    EXPECT_NE(late, boarding);
    // Asks again while an effect is already worn. The delivery that follows must not replace the
    // first object.
    mount->ShowLoadEffect();
    mModels->DeliverAll();
    EXPECT_EQ(mount->mInEffectObj, boarding) << "at most one";

    mount->SetInEffectActive(false);
    EXPECT_FALSE(boarding->ActiveSelf());
    // The carrier moves while its effect is hidden; showing the effect again must bring it to the
    // carrier's current local position.
    mount->Transform()->SetLocalPosition({2, 0, 3});
    mount->SetInEffectActive(true);
    EXPECT_TRUE(boarding->ActiveSelf());
    EXPECT_EQ(boarding->Transform()->LocalPosition(), (Vector3{2, 0, 3}));

    // The effect is held in a local reference, so its name can still be read after the carrier has
    // gone.
    Leave(Id(6));
    Tick();
    EXPECT_TRUE(mPool->InPool(boarding->Name())) << "the carrier's goes back with it";
    SkillData::mSkillEffectInfoDic.Clear();
}

TEST_F(LocalNpcs, APartnerFightsAndMovesAndTheCameraTurnsTowardItOnlyWhenItIsTheLocalPlayers) {
    const Ref<CameraManager> camera = mLaunch->AddComponent<CameraManager>();
    camera->mCurrentCamera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetSetHorzRotate(true);
    // The player at the origin and each partner behind it to the left: the camera turned toward it has a yaw of 45.
    mUnits->mRoleObject->SetPosition({});
    struct Case {
        uint32_t n;
        ObjID master;
        bool turns;
    };
    // The order matters, since the camera keeps its yaw between the cases. With the player's own
    // partner first, the yaw would already be 45 and the stranger's partner would seem to have
    // turned it.
    for (const Case c : {Case{2, Id(9), false}, Case{3, kOwn, true}}) {
        const Shared<GameSceneObj> object = Object(Id(c.n), Units::UnitObjectType_Npc, "PartnerNpc", kWalker);
        Var master;
        master.SetObject(c.master);
        Set(*object, "MasterID", master);
        Arrive(Id(c.n));
        mUnits->AddObj(Id(c.n));
        const Ref<PartnerNpcObject> partner = mUnits->FindUnitObject(Id(c.n)).As<PartnerNpcObject>();
        ASSERT_TRUE(partner);
        // Placed before the model is delivered, because the yaw is read straight after the
        // delivery and depends on where the partner stands by then.
        partner->SetPosition({-5, 0, -5});
        mModels->DeliverAll();
        // Checked for both masters: the components do not depend on whose partner it is, only the
        // camera does.
        EXPECT_TRUE(partner->SkillComponent && partner->FightComponent && partner->MoveComponent) << c.n;
        const float yaw = camera->mDesertRotate.EulerAngles().y;
        // Compares two truth values, so it fails both when the camera should have turned and did
        // not, and when it turned for another player's partner.
        EXPECT_EQ(std::abs(yaw - 45) < 0.01f, c.turns) << c.n << " turned to " << yaw;
    }
}

}  // namespace
}  // namespace kage
