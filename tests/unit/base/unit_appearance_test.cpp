/*
 * Tests what changes a unit's look while it is in the scene: transformations, costumes and their
 * trimmed pieces, jewelry, run trails, and the skills that a shape brings. Most tests write a
 * property to the unit's server object, call the matching handler or update method, and then look
 * at the model, the pool or the timers. A model pooled beforehand under its path is set up within
 * the call; where none is pooled, the test keeps updating the resource manager until the load
 * arrives. Costume reloads wait on a named timer, so time is stepped and the timers are then
 * updated by hand.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "common/client_event_define.h"
#include "common/timer_manager.h"
#include "config/combat/change_role_data.h"
#include "config/combat/skill_data.h"
#include "config/items/fashion_data.h"
#include "config/items/fashion_part_data.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "support/game/costume_rows.h"
#include "unit/anim/animator_component.h"
#include "unit/base/unit_traits_fixture.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

// Adds short builders for costume rows, part rows and models. The config tables are static, so the
// destructor clears them to keep one test's rows from the next.
class UnitAppearanceTest : public UnitTraitsTest {
protected:
    ~UnitAppearanceTest() override {
        SkillData::mChangeRoleDic.Clear();
        FashionData::mFashionDic.Clear();
        FashionPartData::mFashionDic.Clear();
    }

    // The suit number decides whether a change of costume needs a new model. Each inner list of
    // chains names part ids that belong together.
    static void AddFashion(int id, int suit, std::initializer_list<List<int>> chains = {}) {
        const Shared<FashionItem> row = PutCostumeRow(id);
        row->Fashion = suit;
        row->subParts = CutParts(chains);
    }
    // subId is the kind of the piece and child the id of the next part in its chain, with 0 ending
    // the chain.
    static void AddPart(int id, int subId, std::string path, uint8_t child) {
        PutPartRow(id, subId, std::move(path), child);
    }
    // A model whose pieces are children of these names.
    static Ref<SceneObject> Model(const List<std::string>& pieces) {
        const Ref<SceneObject> model = SceneObject::Create("Model");
        for (const std::string& piece : pieces) SceneObject::Create(piece, model->Transform());
        return model;
    }
    // The piece has to exist in the model, because the result of Find is used without a check.
    static bool Shown(const Ref<SceneObject>& model, std::string_view piece) {
        return model->Transform()->Find(piece)->Object()->ActiveSelf();
    }
};

TEST_F(UnitAppearanceTest, ATransformationSwapsTheModelFromThePoolAndKeepsTheUnit) {
    const auto npc = MakeUnit<NpcObject>();
    npc->Name = "Guard";
    npc->Level = 30;
    SetText(npc, "Resource", "20010001");
    // Set by hand because this unit did not go through a first load. It is the id that the unit
    // must return to when the transformation ends.
    npc->ModelId = "20010001";
    const Ref<SceneObject> shape = Model({"Headpoint", "Hitpoint"});
    const std::string key = ResourcesDefine::GetCharacterNpcPath() + "5";
    // The pool files an object under its name, so the name must be set before AddPool.
    shape->SetName(key);
    PoolManager::Instance()->AddPool(shape);
    ASSERT_TRUE(PoolManager::Instance()->InPool(key));
    auto shapeRow = MakeShared<ChangeRoleData>();
    shapeRow->Scale = {1.5f, 1.5f, 1.5f};
    SkillData::mChangeRoleDic.Set(5, shapeRow);

    // OnModelChange gets just the property's name and takes the value from the server object, so
    // the value must be written first.
    SetInt64(npc, "TransfigurationModel", 5);
    npc->OnModelChange("TransfigurationModel");
    EXPECT_TRUE(npc->ChangeResource);
    EXPECT_EQ(npc->ModelId, "5");
    // Set up within the call, from the pool.
    EXPECT_FALSE(PoolManager::Instance()->InPool(key));
    EXPECT_EQ(npc->HeadPoint, shape->Transform()->Find("Headpoint"));
    EXPECT_EQ(npc->HitPoint, shape->Transform()->Find("Hitpoint"));
    EXPECT_EQ(npc->ModelObject, shape);
    EXPECT_EQ(npc->Scale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(npc->Name, "Guard");
    EXPECT_EQ(npc->Level, 30);
    // A resource that would leave the model folders is not loaded, and the shape stays.
    npc->OnResourceChange("../../Config/secret");
    EXPECT_EQ(npc->ModelObject, shape);

    // Zero ends the transformation, and ModelId goes back to the Resource property. No model is
    // pooled for that id, so only the flag and the id are checked.
    SetInt64(npc, "TransfigurationModel", 0);
    npc->OnModelChange("TransfigurationModel");
    EXPECT_FALSE(npc->ChangeResource);
    EXPECT_EQ(npc->ModelId, "20010001");
}

TEST_F(UnitAppearanceTest, ALoadThatALaterChangeSupersedesIsNeverSetUp) {
    const auto npc = MakeUnit<NpcObject>();
    const std::string six = ResourcesDefine::GetCharacterNpcPath() + "6";
    const std::string seven = ResourcesDefine::GetCharacterNpcPath() + "7";
    // Neither shape is in the pool, so the load for 6 is still under way when the change to 7
    // comes.
    for (const int shape : {6, 7}) {
        SetInt64(npc, "TransfigurationModel", shape);
        npc->OnModelChange("TransfigurationModel");
    }
    ASSERT_TRUE(StepUntil(
        [&] {
            IResManager::Instance()->OnUpdate();
            return static_cast<bool>(npc->ModelObject);
        },
        300));
    // Gives the superseded load more time to arrive, so that a late setup would show up in the
    // checks below.
    Step(10);
    EXPECT_EQ(npc->ModelObject->Name(), seven);
    EXPECT_EQ(npc->ModelId, "7");
    int sixes = 0;
    // A model could hang under the unit without being its ModelObject, so the children are
    // searched as well. Each match adds 1 to the sum.
    for (const auto& child : npc->Transform()->Children()) sixes += child->Object()->Name() == six;
    EXPECT_EQ(sixes, 0);
}

TEST_F(UnitAppearanceTest, APlayerOnThePlaceholderIgnoresATransformation) {
    const auto player = MakeUnit<PlayerObject>();
    // With this flag set the handler changes neither ChangeResource nor ModelId, although the
    // property already holds 5.
    player->IsEmptyRes = true;
    SetInt64(player, "TransfigurationModel", 5);
    player->OnModelChange("TransfigurationModel");
    EXPECT_FALSE(player->ChangeResource);
    EXPECT_EQ(player->ModelId, "");
}

TEST_F(UnitAppearanceTest, CostumeChangesWithinAThirdOfASecondReloadOnce) {
    AddFashion(101, 7);
    AddFashion(102, 7);
    AddFashion(103, 8);
    const auto player = MakeUnit<PlayerObject>();
    // The timer's name includes the player's ident, so a further change by the same player meets
    // the timer already waiting, and other players have their own.
    const std::string reload = "OnResourceChange_" + player->Ident.ToString();
    const auto wear = [&](int id) {
        SetInt(player, "clothing", id);
        player->OnPutOnClothes(player->DataObject);
    };
    // The costume id and suit follow each change at once; only the new model waits. The suits go
    // 7, 8, 7 within one wait, and a single timer covers all three changes.
    wear(101);
    EXPECT_EQ(player->mFashionSuit, 7);
    EXPECT_TRUE(mTimers->HasTimer(reload));
    wear(103);
    wear(102);
    EXPECT_EQ(player->mFashionID, 102);
    EXPECT_EQ(player->mFashionSuit, 7);
    StepSeconds(0.35);
    // Stepping time alone does not fire the timer here: the timer manager acts when it is updated.
    mTimers->OnUpdate();
    EXPECT_FALSE(mTimers->HasTimer(reload));

    // Another costume of the same suit needs no new model.
    wear(101);
    EXPECT_FALSE(mTimers->HasTimer(reload));
    wear(0);
    EXPECT_EQ(player->mFashionSuit, 0);
    EXPECT_TRUE(mTimers->HasTimer(reload));

    // A transformed player keeps its costume for later.
    player->ChangeResource = true;
    // Taking the costume off has just started a reload. It is removed so that the last check can
    // see only a timer started by the next change.
    mTimers->RemoveTimer(reload, true);
    wear(103);
    EXPECT_EQ(player->mFashionID, 0);
    EXPECT_FALSE(mTimers->HasTimer(reload));
}

TEST_F(UnitAppearanceTest, TrimmingHidesAPieceAndItsChainUpToTheNextOfItsKind) {
    // Part 1 is of kind 2 and leads to part 2, which leads to part 3, again of kind 2. Cutting
    // part 1 therefore hides Cape and CapeTip and stops before Hood.
    AddFashion(101, 7, {{1, 2, 3, 4}});
    AddPart(1, 2, "Cape", 2);
    AddPart(2, 0, "CapeTip", 3);
    AddPart(3, 2, "Hood", 0);
    AddPart(4, 0, "Belt", 0);
    const auto player = MakeUnit<PlayerObject>();
    player->ModelObject = Model({"Cape", "CapeTip", "Hood", "Belt"});
    SetInt(player, "clothing", 101);
    // The costume must be known before the cut is applied, because the parts belong to the
    // costume's row.
    player->UpdateFashionID();

    SetText(player, "tailor", "1,4");
    player->UpdateFashionParts();
    EXPECT_FALSE(Shown(player->ModelObject, "Cape"));
    EXPECT_FALSE(Shown(player->ModelObject, "CapeTip"));
    EXPECT_TRUE(Shown(player->ModelObject, "Hood"));
    // Part 4 has kind 0, and the belt stays visible although the text names it. The list of cut
    // parts still keeps both ids.
    EXPECT_TRUE(Shown(player->ModelObject, "Belt"));
    EXPECT_EQ(player->mFashionParts, (List<int>{1, 4}));

    // An empty text means that nothing is cut, so the pieces hidden above have to come back.
    SetText(player, "tailor", "");
    player->UpdateFashionParts();
    for (const std::string_view piece : {"Cape", "CapeTip", "Hood", "Belt"})
        EXPECT_TRUE(Shown(player->ModelObject, piece)) << piece;
}

// A table whose chain runs 5 → 6 → 7 → 6 never comes back to the first piece's kind: the walk ends where it repeats.
TEST_F(UnitAppearanceTest, TrimmingAlongALoopInTheTableEnds) {
    AddFashion(101, 7, {{5, 6, 7}});
    // No later piece has kind 5 and no child is 0, so neither of the two ordinary ends of a chain
    // is ever reached.
    AddPart(5, 5, "Sash", 6);
    AddPart(6, 6, "SashKnot", 7);
    AddPart(7, 7, "SashTail", 6);
    const auto player = MakeUnit<PlayerObject>();
    player->ModelObject = Model({"Sash", "SashKnot", "SashTail"});
    SetInt(player, "clothing", 101);
    player->UpdateFashionID();
    SetText(player, "tailor", "5");
    player->UpdateFashionParts();
    for (const std::string_view piece : {"Sash", "SashKnot", "SashTail"})
        EXPECT_FALSE(Shown(player->ModelObject, piece)) << piece;
}

TEST_F(UnitAppearanceTest, JewelryChangesOnlyByTheDifference) {
    const auto player = MakeUnit<PlayerObject>();
    SetText(player, "jewelry", "5,9");
    // The return value lists the ids to put on, and this argument receives the ids to take off. It
    // is filled afresh on each call, so one list can serve all three.
    List<int> off;
    EXPECT_EQ(player->UpdateJewlryParts(off), (List<int>{5, 9}));
    EXPECT_TRUE(off.IsEmpty());
    // From 5 and 9 to 3 and 5: 3 is new, 9 goes and 5 is left alone. Kept ids stay in front and
    // new ones follow, so the stored order is 5, 3 and not that of the text.
    SetText(player, "jewelry", "3,5");
    EXPECT_EQ(player->UpdateJewlryParts(off), (List<int>{3}));
    EXPECT_EQ(off, (List<int>{9}));
    EXPECT_EQ(player->mJewelryParts, (List<int>{5, 3}));
    SetText(player, "jewelry", "");
    EXPECT_TRUE(player->UpdateJewlryParts(off).IsEmpty());
    EXPECT_EQ(off, (List<int>{5, 3}));
    EXPECT_TRUE(player->mJewelryParts.IsEmpty());
}

TEST_F(UnitAppearanceTest, OnlyExactlySevenOnTheGroundIsAFastRun) {
    const auto role = MakeLocalPlayer();
    role->AnimatorComponent = role->Object()->AddComponent<AnimatorComponent>();
    // Starting a fast run copies this id into mFollowGuid, which is checked below.
    SetInt64(role, "TeamFollowRGUID", 77);
    const auto run = [&](float speed) {
        SetFloat(role, "MoveSpeed", speed);
        // Naming the class in the call bypasses virtual dispatch, so the base handler runs
        // whatever the role's own class does.
        role->IUnitObject::OnMoveSpeedChange("MoveSpeed");
    };
    run(7);
    EXPECT_TRUE(role->mIsFastRun);
    EXPECT_EQ(role->mFollowGuid, 77);
    EXPECT_TRUE(mTimers->HasTimer("DelayFastRun"));
    // 7.5 is faster than 7 and still ends the fast run: the speed is compared for equality, not
    // against a lower limit. MoveSpeed follows the property either way.
    run(7.5f);
    EXPECT_FALSE(role->mIsFastRun);
    EXPECT_FLOAT_EQ(role->MoveSpeed, 7.5f);
    role->mMoveType = GameDefine::MoveType::FLY;
    // The speed is 7 once more, so the move type is what rules the fast run out.
    run(7);
    EXPECT_FALSE(role->mIsFastRun);
}

TEST_F(UnitAppearanceTest, AQuestFlowNpcWearsItsTrailsWhateverItsSpeed) {
    const auto npc = MakeUnit<NpcObject>();
    // The script is what entitles this unit to its trails; no MoveSpeed is set anywhere in the
    // test.
    npc->SetScript("QuestFlowNpc");
    npc->ModelObject = Model({"Bip001 L Foot", "Bip001 R Foot"});
    // Two trails are pooled under one key, one for each foot. The list keeps hold of them so that
    // they can be told apart later.
    List<Ref<SceneObject>> trails;
    for (int trail = 0; trail < 2; ++trail) {
        trails.Add(SceneObject::Create(ResourcesDefine::GetQuickRunBandFeet()));
        PoolManager::Instance()->AddPool(trails.Last());
    }
    npc->PlayFastRunEffect();
    const auto foot = [&](std::string_view name) { return npc->ModelObject->Transform()->Find(name); };
    EXPECT_EQ(foot("Bip001 L Foot")->ChildCount(), 1);
    EXPECT_EQ(foot("Bip001 R Foot")->ChildCount(), 1);

    npc->RemoveFastRunEffect();
    EXPECT_EQ(foot("Bip001 L Foot")->ChildCount(), 0);
    EXPECT_TRUE(PoolManager::Instance()->InPool(ResourcesDefine::GetQuickRunBandFeet()));

    // A model without a right foot still hangs the left trail; the right one is kept, hidden, rather than left
    // trailing from wherever it lay, until the unit wears a model with both feet.
    const auto lame = MakeUnit<NpcObject>();
    lame->SetScript("QuestFlowNpc");
    lame->ModelObject = Model({"Bip001 L Foot"});
    lame->PlayFastRunEffect();
    // Both trails were taken from the pool, although the model has just one foot to hang them on.
    EXPECT_FALSE(PoolManager::Instance()->InPool(ResourcesDefine::GetQuickRunBandFeet()));
    const Ref<SceneTransform> leftFoot = lame->ModelObject->Transform()->Find("Bip001 L Foot");
    ASSERT_EQ(leftFoot->ChildCount(), 1);
    // Which of the two went to the left foot is not fixed, so the spare one is found by looking at
    // the parents.
    const Ref<SceneObject> unhung = trails[0]->Transform()->Parent() == leftFoot ? trails[1] : trails[0];
    EXPECT_FALSE(unhung->ActiveSelf());
    lame->ModelObject = Model({"Bip001 L Foot", "Bip001 R Foot"});
    // The pool is empty at this point, so the right foot has to get the trail that the unit kept,
    // and that trail has to be switched on again.
    lame->SetFootEffect();
    EXPECT_EQ(unhung->Transform()->Parent(), lame->ModelObject->Transform()->Find("Bip001 R Foot"));
    EXPECT_TRUE(unhung->ActiveSelf());
    lame->RemoveFastRunEffect();
    EXPECT_EQ(lame->ModelObject->Transform()->Find("Bip001 R Foot")->ChildCount(), 0);
}

TEST_F(UnitAppearanceTest, AShapeGivesTheLocalPlayerItsBasicSkillsOnlyFromAFullList) {
    const auto role = MakeLocalPlayer();
    const auto shape = [](int64_t id, std::string skills) {
        auto row = MakeShared<ChangeRoleData>();
        row->Skills = std::move(skills);
        SkillData::mChangeRoleDic.Set(id, row);
    };
    // Skills are read by position. In this list of 10 to 21, index 0 is the attack, 4 the roll, 5
    // the stunt, 6 the dash and 11 the roll back, which is why fewer than twelve ids are not
    // enough.
    shape(5, "10,11,12,13,14,15,16,17,18,19,20,21");
    shape(6, "30,31,32,33,34,35,36,37,38,39,40");

    // A ridden carrier gives only its attack.
    role->SetCarrierRoleData("5");
    EXPECT_EQ(role->mAttackId, 10);
    EXPECT_EQ(role->mRollId, 0);
    EXPECT_EQ(role->mRollBackId, 0);
    // Eleven ids are too few, and so is a shape without a row: nothing changes.
    role->SetChangeRoleData("6");
    role->SetChangeRoleData("8");
    // Taking over even the first id of shape 6 would have made this 30, so a short list is refused
    // as a whole.
    EXPECT_EQ(role->mAttackId, 10);
    EXPECT_EQ(role->mDashId, 0);

    role->SetChangeRoleData("5");
    EXPECT_EQ(role->mAttackId, 10);
    EXPECT_EQ(role->mRollId, 14);
    EXPECT_EQ(role->mStuntId, 15);
    EXPECT_EQ(role->mDashId, 16);
    EXPECT_EQ(role->mRollBackId, 21);
}

TEST_F(UnitAppearanceTest, ATrailCopiedFromTheOnlyPooledOneGoesBackUnderTheSameKey) {
    const auto npc = MakeUnit<NpcObject>();
    npc->SetScript("QuestFlowNpc");
    npc->ModelObject = Model({"Bip001 L Foot", "Bip001 R Foot"});
    const std::string key = ResourcesDefine::GetQuickRunBandFeet();
    // There is one trail for two feet, so the second has to be a copy. The pool goes by name, so
    // the copy must carry this key to be found again.
    PoolManager::Instance()->AddPool(SceneObject::Create(key));
    npc->PlayFastRunEffect();
    EXPECT_EQ(npc->ModelObject->Transform()->Find("Bip001 R Foot")->ChildCount(), 1);
    npc->RemoveFastRunEffect();
    // Both trails are there for the next fast run.
    EXPECT_TRUE(PoolManager::Instance()->GetPool(key));
    EXPECT_TRUE(PoolManager::Instance()->InPool(key));
}

TEST_F(UnitAppearanceTest, TheLocalPlayerTakesItsShapesFromAPoolOfItsOwnAndAnnouncesThem) {
    const auto role = MakeLocalPlayer();
    SetText(role, "Resource", "10010001");
    role->ModelId = "10010001";
    const auto pool = PoolManager::Instance();
    const std::string shapePath = ResourcesDefine::GetCharacterRolePath() + "5";
    // The same shape is pooled twice: under the plain path for other players, and with "Role_" in
    // front for the local player. The plain one must still be there after the change.
    const Ref<SceneObject> othersShape = Model({"Headpoint"});
    othersShape->SetName(shapePath);
    pool->AddPool(othersShape);
    const Ref<SceneObject> ownShape = Model({"Headpoint"});
    ownShape->SetName("Role_" + shapePath);
    pool->AddPool(ownShape);
    const Ref<SceneObject> ownModel = Model({"Headpoint"});
    ownModel->SetName("Role_" + ResourcesDefine::GetCharacterRolePath() + "10010001");
    // The player's ordinary model is pooled as well, so changing back also finishes within the
    // call.
    pool->AddPool(ownModel);
    auto row = MakeShared<ChangeRoleData>();
    row->Skills = "10,11,12,13,14,15,16,17,18,19,20,21";
    SkillData::mChangeRoleDic.Set(5, row);
    // Recording starts before the first change, so both announcements are counted.
    const auto told = RecordEvents(ClientEventDefine::Role_ChangeResource);

    SetInt64(role, "TransfigurationModel", 5);
    role->OnModelChange("TransfigurationModel");
    EXPECT_EQ(role->ModelObject, ownShape);
    EXPECT_TRUE(pool->InPool(shapePath));
    EXPECT_EQ(role->mRollId, 14);
    ASSERT_EQ(told->Count(), 1);
    // The event carries the shape's row. An argument of another type would turn into null here and
    // fail the comparison instead of throwing.
    EXPECT_EQ((*told)[0].TryAs<Shared<ChangeRoleData>>().value_or(nullptr), row);

    SetInt64(role, "TransfigurationModel", 0);
    role->OnModelChange("TransfigurationModel");
    EXPECT_FALSE(role->ChangeResource);
    EXPECT_EQ(role->ModelId, "10010001");
    EXPECT_EQ(role->ModelObject, ownModel);
    ASSERT_EQ(told->Count(), 2);
    // Changing back is announced too, this time without a row, which tells listeners that no shape
    // is worn.
    EXPECT_FALSE((*told)[1].TryAs<Shared<ChangeRoleData>>().value_or(nullptr));
}

// A change of garb brings a new model. It wears the garb's cut as the model of a player who comes into sight wears
// it, whatever its last wearer left cut in the pool; and the local player, whose own walk the server does not echo
// back to him, stays where he walked to rather than being put back where he came in.
TEST_F(UnitAppearanceTest, ANewGarbModelWearsTheCutAndLeavesTheLocalPlayerWhereHeStands) {
    // The two costumes differ in suit, because a change within one suit would bring no new model.
    // Each has Body and Head as separate one-piece chains, so cutting one leaves the other alone.
    for (const auto& [id, suit, model] : {std::tuple{101, 1, "10010001"}, std::tuple{102, 2, "10010011"}}) {
        const Shared<FashionItem> row = PutCostumeRow(id);
        row->Fashion = suit;
        row->ModelID = model;
        row->subParts = CutParts({{1}, {2}});
    }
    AddPart(1, 1, "Body", 0);
    AddPart(2, 2, "Head", 0);
    const auto role = MakeLocalPlayer();
    SetText(role, "Resource", "10010001");
    role->ModelId = "10010001";
    const auto pooled = [](const char* model) {
        const Ref<SceneObject> object = Model({"Headpoint", "Body", "Head"});
        object->SetName("Role_" + ResourcesDefine::GetCharacterRolePath() + model);
        PoolManager::Instance()->AddPool(object);
        return object;
    };
    const Ref<SceneObject> dusk = pooled("10010011");
    const Ref<SceneObject> leaf = pooled("10010001");
    // Leaves this model as a wearer with the head cut would have returned it to the pool. Putting
    // it on with an empty cut has to show the head again.
    leaf->Transform()->Find("Head")->Object()->SetActive(false);
    // Changes costume and cut together. The new model arrives only when the timer fires, after
    // OnCutClothes has run, so the cut must be applied to the new model as well as to the one worn
    // during the call.
    const auto wear = [&](int id, std::string cut) {
        SetInt(role, "clothing", id);
        SetText(role, "tailor", std::move(cut));
        role->OnPutOnClothes(role->DataObject);
        role->OnCutClothes(role->DataObject);
        StepSeconds(0.35);
        mTimers->OnUpdate();
    };
    // Moves the unit without touching its server object, so a model change that went back to the
    // server's position would show up in the checks.
    role->SetPosition({4, 0, 5});

    wear(102, "1");
    ASSERT_EQ(role->ModelObject, dusk);
    EXPECT_FALSE(Shown(dusk, "Body"));
    EXPECT_TRUE(Shown(dusk, "Head"));
    EXPECT_EQ(role->Position(), (Vector3{4, 0, 5}));

    wear(101, "");
    ASSERT_EQ(role->ModelObject, leaf);
    EXPECT_TRUE(Shown(leaf, "Body"));
    EXPECT_TRUE(Shown(leaf, "Head"));
    EXPECT_EQ(role->Position(), (Vector3{4, 0, 5}));

    // Another player in sight, whose model comes from the pool of others' models.
    const auto other = MakeUnit<PlayerObject>();
    SetText(other, "Resource", "10010001");
    other->ModelId = "10010001";
    const Ref<SceneObject> othersDusk = Model({"Headpoint", "Body", "Head"});
    // Without "Role_" in front, this is the key under which other players' models are looked up.
    othersDusk->SetName(ResourcesDefine::GetCharacterRolePath() + "10010011");
    PoolManager::Instance()->AddPool(othersDusk);
    SetInt(other, "clothing", 102);
    SetText(other, "tailor", "1");
    other->OnPutOnClothes(other->DataObject);
    other->OnCutClothes(other->DataObject);
    StepSeconds(0.35);
    mTimers->OnUpdate();
    ASSERT_EQ(other->ModelObject, othersDusk);
    EXPECT_FALSE(Shown(othersDusk, "Body"));
    EXPECT_TRUE(Shown(othersDusk, "Head"));
}

TEST_F(UnitAppearanceTest, TrailsHangOnTheFeetOfTheModelShownNow) {
    const auto npc = MakeUnit<NpcObject>();
    npc->SetScript("QuestFlowNpc");
    const std::string key = ResourcesDefine::GetQuickRunBandFeet();
    const auto feet = [] { return Model({"Bip001 L Foot", "Bip001 R Foot"}); };
    const auto trails = [&] {
        for (int trail = 0; trail < 2; ++trail) PoolManager::Instance()->AddPool(SceneObject::Create(key));
    };
    // The trails are worn once on this first model, so that any foot remembered from it would be
    // out of date by the second run.
    const Ref<SceneObject> before = feet();
    npc->ModelObject = before;
    trails();
    npc->PlayFastRunEffect();
    npc->RemoveFastRunEffect();

    const Ref<SceneObject> after = feet();
    npc->ModelObject = after;
    npc->PlayFastRunEffect();
    EXPECT_EQ(after->Transform()->Find("Bip001 L Foot")->ChildCount(), 1);
    // A trail hung on a remembered foot would turn up here, on the model that is no longer worn.
    EXPECT_EQ(before->Transform()->Find("Bip001 L Foot")->ChildCount(), 0);
}

TEST_F(UnitAppearanceTest, AChangeSupersedesTheFirstLoadOfTheModelToo) {
    const auto npc = MakeUnit<NpcObject>();
    const std::string six = ResourcesDefine::GetCharacterNpcPath() + "6";
    SetText(npc, "Resource", "6");
    // Starts the load of model 6 through the base class. The change to 7 follows before that load
    // has been delivered.
    npc->IUnitObject::CreateObject();
    SetInt64(npc, "TransfigurationModel", 7);
    npc->OnModelChange("TransfigurationModel");
    ASSERT_TRUE(StepUntil(
        [&] {
            IResManager::Instance()->OnUpdate();
            return static_cast<bool>(npc->ModelObject);
        },
        300));
    // More steps and one more manager update give model 6 every chance to arrive late before the
    // children are counted.
    Step(10);
    IResManager::Instance()->OnUpdate();
    EXPECT_EQ(npc->ModelObject->Name(), ResourcesDefine::GetCharacterNpcPath() + "7");
    int sixes = 0;
    for (const auto& child : npc->Transform()->Children()) sixes += child->Object()->Name() == six;
    EXPECT_EQ(sixes, 0);
}

}  // namespace
}  // namespace kage
