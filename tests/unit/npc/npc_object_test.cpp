/*
 * Checks how an NPC picks its name plate, visibility, speech and effects, first through the pure
 * rules in NpcRules and then on live units. The unit tests follow one path: fill the static config
 * tables, make a unit with an empty data object, write its server properties, call CreateObject,
 * then hand it a model through InstantiateComplete. Later changes arrive as property handlers,
 * client events or update calls, and DestroyObject ends the unit. Config tables and singletons are
 * shared between tests, so what a test puts there has to be cleared again.
 */
#include "unit/npc/npc_object.h"

#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "config/world/dungeon_data.h"
#include "config/world/npc_behaviour_data.h"
#include "config/world/npc_data.h"
#include "engine/core/layers.h"
#include "net/transport/var.h"
#include "resources/resources_define.h"
#include "ui/hud/hud_fixture.h"
#include "ui/hud/hud_npc.h"
#include "unit/move/dynamic_walkable_manager.h"
#include "unit/npc/npc_rules.h"

namespace kage {
namespace {

using H = HUDManager;
using Maker = NpcRules::Maker;

TEST(NpcRulesTest, TheTypeAndScriptChooseThePlate) {
    // The first five fields are the arguments of ChoosePlate, and the rest are what the plate must
    // hold.
    struct Case {
        std::string_view script;
        int type;
        bool sameSide;
        int guideType;
        bool bossHud;
        Maker maker;
        H::HUDType kind;
        int quality;
        bool bars;
    };
    // Neither type nor script decides alone. Type 4 gives a team player's plate to CondottiereNpc,
    // an enemy's to a SummonNpc of the other side and none to NormalNpc. For type 10 the side
    // moves the quality between 2 and 3, and for a GuideNpc of type 9 the guide type does the
    // same.
    const Case cases[] = {
        {"NormalNpc", 8, false, 0, false, Maker::Default, H::NONE, 0, false},
        {"CondottiereNpc", 1, false, 0, false, Maker::Player, H::TEAM_PLAYER, 0, true},
        {"CondottiereNpc", 4, false, 0, false, Maker::Player, H::TEAM_PLAYER, 0, false},
        {"NormalNpc", 6, false, 0, false, Maker::Player, H::ENEMY_PLAYER, 0, true},
        {"NormalNpc", 12, false, 0, false, Maker::Npc, H::NPC, 0, true},
        {"NormalNpc", 13, false, 0, false, Maker::Npc, H::NPC, 2, true},
        {"NormalNpc", 17, false, 0, false, Maker::Npc, H::NPC, 3, false},
        {"SummonNpc", 10, true, 0, false, Maker::Npc, H::NPC, 2, false},
        {"SummonNpc", 10, false, 0, false, Maker::Npc, H::NPC, 3, false},
        {"SummonNpc", 2, true, 0, false, Maker::Player, H::TEAM_PLAYER, 0, true},
        {"SummonNpc", 4, false, 0, false, Maker::Player, H::ENEMY_PLAYER, 0, false},
        {"NormalNpc", 1, false, 0, false, Maker::Normal, H::MONSTER, 0, true},
        {"NormalNpc", 3, false, 0, false, Maker::Normal, H::BOSS, 0, true},
        {"NormalNpc", 15, false, 0, true, Maker::Normal, H::BOSSHUD, 0, true},
        {"NormalNpc", 5, false, 0, false, Maker::Default, H::NONE, 0, false},
        {"GuideNpc", 9, false, 1, false, Maker::Npc, H::NPC, 3, false},
        {"GuideNpc", 9, false, 0, false, Maker::Npc, H::NPC, 2, false},
        {"NormalNpc", 14, false, 0, false, Maker::None, H::NONE, 0, true},
        {"GuideNpc", 30, false, 0, false, Maker::Player, H::TEAM_PLAYER, 0, true},
        {"GuideNpc", 30, false, 2, false, Maker::Player, H::ENEMY_PLAYER, 0, true},
        {"NormalNpc", 4, false, 0, false, Maker::None, H::NONE, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.script << " " << c.type);
        const NpcRules::Plate plate = NpcRules::ChoosePlate(c.script, c.type, c.sameSide, c.guideType, c.bossHud);
        EXPECT_EQ(plate.maker, c.maker);
        EXPECT_EQ(plate.kind, c.kind);
        EXPECT_EQ(plate.quality, c.quality);
        EXPECT_EQ(plate.hpBindings, c.bars);
    }
    // The boss HUD flag keeps enemy type 3 for a type 3 NPC; the boss unit tested further down,
    // without that flag set, ends with enemy type 2.
    EXPECT_EQ(NpcRules::ChoosePlate("NormalNpc", 3, false, 0, true).enemyType, 3);
    EXPECT_EQ(NpcRules::ChoosePlate("NormalNpc", 7, false, 0, false).enemyType, 2);
    EXPECT_TRUE(NpcRules::ChoosePlate("NormalNpc", 12, false, 0, false).emptyName);
    EXPECT_TRUE(NpcRules::ChoosePlate("NormalNpc", 17, false, 0, false).namedByConfig);
}

// Two separate lists answer whether a script is a combat one, at creation and when the model is
// ready. WorldWarFlag is only on the first, the five scripts in the loop only on the second, so
// the lists can't be merged.
TEST(NpcRulesTest, TheScriptListsDifferWhereTheyShould) {
    EXPECT_TRUE(NpcRules::IsCombatAtCreation("WorldWarFlag"));
    EXPECT_FALSE(NpcRules::IsCombatAtModel("WorldWarFlag"));
    for (const char* script : {"PatrolNpc", "MapNpc", "WorldWarBattleNpc", "TrapNpc", "QuestFlowNpc"}) {
        EXPECT_FALSE(NpcRules::IsCombatAtCreation(script)) << script;
        EXPECT_TRUE(NpcRules::IsCombatAtModel(script)) << script;
    }
    EXPECT_TRUE(NpcRules::IsService("FunctionNpc"));
    EXPECT_FALSE(NpcRules::IsService("NormalNpc"));
    // For type 7 the will bar goes by the amount: 99998 shows and 99999 does not. For type 1 with
    // the same small amount, the script makes the difference.
    EXPECT_TRUE(NpcRules::ShowsWill(7, "NormalNpc", 99998));
    EXPECT_FALSE(NpcRules::ShowsWill(7, "NormalNpc", 99999));
    EXPECT_TRUE(NpcRules::ShowsWill(1, "NinjaArenaNpc", 10));
    EXPECT_FALSE(NpcRules::ShowsWill(1, "NormalNpc", 10));
}

TEST(NpcRulesTest, AServerNameIsNoFormat) {
    // The placeholder is replaced as plain text, so a name sent by the server can't break or
    // misuse a formatter.
    EXPECT_EQ(NpcRules::MirrorName("{0}'s shadow", "Kai"), "Kai's shadow");
    // Other braces and printf marks are the name's own and stand as they are.
    EXPECT_EQ(NpcRules::MirrorName("{1} {} %s {{0}}", "Kai"), "{1} {} %s {Kai}");
    EXPECT_EQ(NpcRules::MirrorName("", "Kai"), "");
    // A placeholder that occurs twice is filled in both places.
    EXPECT_EQ(NpcRules::FillPlayerName("{Name}, {Name}!", "Kai"), "Kai, Kai!");
}

TEST(NpcRulesTest, ChapterDoorsHideBySimpleAndHardCopies) {
    struct Case {
        List<int64_t> ids;
        int level;
        bool hidden;
    };
    const Case cases[] = {
        {{70201000}, 99, true},             // simple only, whatever the level
        {{70201001}, 30, false},            // hard, at the level that opens it
        {{70201001}, 29, true},             // hard, below it
        {{70201000, 70201001}, 30, false},  // both
        {{}, 1, false},
    };
    // The last argument is the level that opens hard copies, and reaching it exactly is enough: 30
    // shows the door and 29 hides it. An empty list never hides it, even at level 1.
    for (const Case& c : cases) EXPECT_EQ(NpcRules::HidesChapterDoor(c.ids, c.level, 30), c.hidden) << c.level;
}

// Adds NPC units to the HUD fixture. The player stands at the origin unless a test moves the role,
// so the distance passed to Npc is also the distance to the player.
class NpcObjectTest : public HudTest {
protected:
    NpcObjectTest() { mManager->GetHUD()->mNpcTemplate = NpcTemplate(); }

    // Leaves the unit uncreated with an empty data object, so that a test can write script,
    // properties and config id before it calls CreateObject.
    Ref<NpcObject> Npc(float ahead) {
        const Ref<SceneTransform> holder = Owner(ahead);
        const Ref<NpcObject> npc = holder->Object()->AddComponent<NpcObject>();
        npc->SetTransform(holder);
        npc->DataObject = MakeShared<GameSceneObj>();
        return npc;
    }
};

TEST_F(NpcObjectTest, PlatesAreTakenFromAndReturnedToThePool) {
    const Ref<NpcObject> npc = Npc(4);
    npc->AddNpcHud("Ann", 2);
    const Ref<HUD> plate = npc->HudComponent;
    ASSERT_TRUE(plate.As<HUDNpc>());
    EXPECT_EQ(plate->Owner(), npc->Transform());
    EXPECT_EQ(plate->ownerUnit, npc);
    EXPECT_TRUE(mManager->SortHUDs().Contains(plate));
    // Freeing does three things that must stay together: the unit drops its reference, the plate
    // leaves the sorting list, and it is queued under its own type for reuse.
    npc->FreeHUD();
    EXPECT_FALSE(npc->HudComponent);
    EXPECT_FALSE(mManager->SortHUDs().Contains(plate));
    EXPECT_EQ(mManager->GetHUD()->QueuedCount(H::NPC), 1);

    npc->AddNormalHud("Wolf", 50, 100, H::MONSTER);
    EXPECT_EQ(npc->HudComponent->Type(), H::MONSTER);
    npc->FreeHUD();
    // A second free must do nothing. Were the plate queued twice, two units could later be handed
    // the same one.
    npc->FreeHUD();
    EXPECT_EQ(mManager->GetHUD()->QueuedCount(H::MONSTER), 1);
}

TEST_F(NpcObjectTest, TheDefaultPlateIsAnOrdinaryNpcPlateWithItsChildrenHidden) {
    const Ref<NpcObject> npc = Npc(4);
    npc->AddHud("Ann", 0, 0);
    const Ref<HUDNpc> plate = npc->HudComponent.As<HUDNpc>();
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->mQuality, 1);
    EXPECT_FALSE(mManager->SortHUDs().Contains(plate)) << "hidden until its first range test";
    // The range test runs on multiples of this frame count, so the plate joins the sorting list
    // only when such a frame comes.
    StepToMultiple(HUD::kViewTestFrames);
    EXPECT_TRUE(mManager->SortHUDs().Contains(plate));
}

TEST_F(NpcObjectTest, AnNpcTalksWhenItsRandomWaitRunsOutAndThenWaitsOutItsCooldown) {
    auto row = MakeShared<FuncNpcOptionItem>();
    row->bubbleRange = 5;
    row->bubbleCD = 2;
    // Equal bounds take the chance out of the random wait, which is then exactly 100.
    row->SpeakTimeStr = "100,100";
    row->bubbleTalkStr = "hello";
    // The unit below is given no config id, so its row is looked up under 0.
    FuncNpcOptionData::mFuncNpcOptionDic.Set(0, row);

    // Three metres away is inside the bubble range of 5.
    const Ref<NpcObject> npc = Npc(3);
    Step();
    npc->StarCheckRangeTalk();
    ASSERT_TRUE(npc->isCheckTalk);
    EXPECT_EQ(npc->mRealTalkRandomCd, 100);
    EXPECT_EQ(npc->mTalkActionIdent, npc->Ident.ToString() + "talk");

    npc->UpdateRangeTalk();
    EXPECT_EQ(npc->mRealTalkCd, 0) << "still waiting";
    // Pushes the wait just below zero rather than stepping through 100 seconds.
    npc->mRealTalkRandomCd = -0.01f;
    npc->UpdateRangeTalk();
    // One call does it all: the NPC speaks, the cooldown starts at its full 2, and a new wait is
    // drawn and already shortened by this frame. The cooldown itself loses time only from the next
    // call on.
    EXPECT_EQ(npc->mRealTalkCd, 2);
    EXPECT_NEAR(npc->mRealTalkRandomCd, 100 - Time::Delta(), 1e-4f) << "a new wait, less this frame's step";
    npc->UpdateRangeTalk();
    EXPECT_NEAR(npc->mRealTalkCd, 2 - Time::Delta(), 1e-4f);

    // Once the cooldown is over, a player who walks out of range and back in is greeted at once.
    npc->mRealTalkCd = 0;
    // A long wait left over rules out the random timer as the cause of the talk that follows.
    npc->mRealTalkRandomCd = 50;
    // The player is now 17 away, beyond the range of 5. Leaving only sets the flag; the greeting
    // comes on the return.
    mRole->Transform()->SetPosition({0, 0, 20});
    npc->UpdateRangeTalk();
    EXPECT_TRUE(npc->isTalkLeave);
    EXPECT_EQ(npc->mRealTalkCd, 0);
    mRole->Transform()->SetPosition({0, 0, 0});
    npc->UpdateRangeTalk();
    EXPECT_FALSE(npc->isTalkLeave);
    EXPECT_EQ(npc->mRealTalkCd, 2) << "it talked";

    npc->SelfVisible = false;
    const float cooldown = npc->mRealTalkCd;
    npc->UpdateRangeTalk();
    EXPECT_EQ(npc->mRealTalkCd, cooldown) << "a hidden NPC does not count down";
    FuncNpcOptionData::mFuncNpcOptionDic.Clear();
    // Checking again without a row turns the talk off, so the check can be repeated when the
    // config changes.
    npc->StarCheckRangeTalk();
    EXPECT_FALSE(npc->isCheckTalk);
}

// Follows a boss through its whole life: creation reads the row and properties, the finished model
// brings plate, ring and camera point, updates move the camera, and destruction gives the camera
// back.
TEST_F(NpcObjectTest, ABossGetsItsPlateRingAndCameraFramingWhenItsModelIsReady) {
    auto row = MakeShared<NpcItem>();
    row->ID = 5001;
    row->CollideRadius = 1;
    // The scale is a percentage: 150 becomes 1.5 on each axis below.
    row->ScaleMode = 150;
    row->IsCollide = true;
    NpcData::mNpcDic.Set(5001, row);
    mManager->GetHUD()->mMonsterTemplate = NpcTemplate();

    const Ref<NpcObject> npc = Npc(20);
    // Script, properties and config id all come before CreateObject, which derives the combat,
    // boss and will flags from them.
    npc->SetScript("NormalNpc");
    npc->DataObject->UpdateProperty("NpcType", Var(VarType::Int, 3));
    npc->DataObject->UpdateProperty("HpRatio", Var(VarType::Int, 80));
    npc->DataObject->UpdateProperty("NpcName", Var(VarType::String, std::string("Oni")));
    // One below the amount at which the will bar is no longer shown.
    npc->DataObject->UpdateProperty("MaxWill", Var(VarType::Int, 99998));
    npc->SetConfigId(5001);
    npc->CreateObject();
    EXPECT_TRUE(npc->mIsNormalNpc);
    EXPECT_TRUE(npc->mIsBoss && npc->IsBoss);
    EXPECT_TRUE(npc->mShowWill);
    EXPECT_EQ(npc->mCollisionSize, 1);
    EXPECT_TRUE(npc->mCurrentGrids && npc->mLastGrids);
    EXPECT_TRUE(npc->mIsFuncNpc == false);

    const Ref<SceneObject> model = SceneObject::Create("Model", npc->Transform());
    // Both children are found in the model by name. The ring starts inactive, so finding it active
    // later proves that the unit switched it on.
    Child("CameraPoint", model);
    const Ref<SceneObject> ring = Child("boss_quan", model);
    ring->SetActive(false);
    // The model is assigned first, as the completion step works on the unit's own ModelObject as
    // well as on its argument.
    npc->ModelObject = model;
    npc->InstantiateComplete(model);

    ASSERT_TRUE(npc->HudComponent);
    EXPECT_EQ(npc->HudComponent->Type(), H::BOSS);
    EXPECT_EQ(npc->EnemyType, 2);
    EXPECT_EQ(npc->Name, "Oni");
    EXPECT_TRUE(npc->IsNpc);
    EXPECT_TRUE(ring->ActiveSelf());
    EXPECT_EQ(npc->ChangeResourceScale, (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(npc->CameraPoint, model->Transform()->Find("CameraPoint"));
    EXPECT_EQ(mCameras->mBoss, npc);
    EXPECT_TRUE(mCameras->BossIsCollide);

    npc->OnUpdate();
    EXPECT_FALSE(npc->mBossZoomOut) << "the player is 20 away";
    // The boss moves rather than the player: at 20 the camera keeps its framing, at 14 it zooms
    // out.
    npc->Transform()->SetPosition({0, 0, 14});
    npc->OnUpdate();
    EXPECT_TRUE(npc->mBossZoomOut);
    EXPECT_EQ(mCameras->CameraAct(), CameraAction_Boss);
    npc->DestroyObject();
    EXPECT_FALSE(npc->mIsBoss);
    // The boss framing is left through None, since the camera keeps a boss action against Normal alone.
    EXPECT_EQ(mCameras->CameraAct(), CameraAction_Normal);
    EXPECT_EQ(mCameras->LastAction(), CameraAction_None);
    // The table is static, so the row would otherwise still be there for the next test.
    NpcData::mNpcDic.Clear();
}

TEST_F(NpcObjectTest, ACombatNpcWithoutItsRowStaysWithoutPlateOrCells) {
    const Ref<NpcObject> npc = Npc(5);
    npc->SetScript("NormalNpc");
    npc->SetConfigId(404);
    npc->CreateObject();
    // The combat flag is set before the row is looked up, so a unit can be flagged as combat and
    // yet have no cells. Code that uses the cells has to test them and not the flag.
    EXPECT_TRUE(npc->mIsNormalNpc);
    EXPECT_FALSE(npc->mCurrentGrids) << "creation stopped at the missing row";
    EXPECT_FALSE(npc->mLastGrids);
    // Updating and destroying must both cope with the absent cells.
    npc->OnUpdate();
    npc->DestroyObject();
}

TEST_F(NpcObjectTest, NamesAndPlatesOfServiceNpcsAndTypeChanges) {
    const Ref<NpcObject> npc = Npc(5);
    npc->SetScript("GatherNpc");
    npc->DataObject->UpdateProperty("NpcType", Var(VarType::Int, 1));
    // No row is added for this id: unlike the combat NPC above, a service NPC still gets its plate
    // without one.
    npc->SetConfigId(77);
    npc->CreateObject();
    EXPECT_FALSE(npc->mIsNormalNpc);
    // CreateObject has already passed the property through its handler; no change notice was
    // needed.
    EXPECT_EQ(npc->NpcType, 1) << "read at once by its handler";
    npc->InstantiateComplete(SceneObject::Create("Model", npc->Transform()));
    const Ref<HUDNpc> plate = npc->HudComponent.As<HUDNpc>();
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->mQuality, 1);
    EXPECT_FALSE(npc->IsNpc) << "only combat NPCs are marked as NPCs";
    // Type 9 is written after creation, so this time the handler is called to take it up.
    npc->DataObject->UpdateProperty("NpcType", Var(VarType::Int, 9));
    npc->OnObjectPropertyChange("NpcType");
    EXPECT_EQ(npc->NpcType, 9);
}

TEST_F(NpcObjectTest, AMirroredNameTakesThePlayersNameWithoutBeingAFormatAndShowsItsExclusiveOwner) {
    auto row = MakeShared<NpcItem>();
    row->ID = 5002;
    NpcData::mNpcDic.Set(5002, row);
    // The mirrored ids are read once and kept until the table is cleared; an earlier unit may have read them.
    GameData().Clear();
    // The table lists the config ids whose names are mirrored, and this unit's id is the one
    // entry.
    GameData::mGameDataDic.Set("MirrorNpcName", "5002");
    TextData::mCharacterDic.Set("name_exclusive_team", "[color=#ffcc00]({0})[/color]");
    mRole->Name = "Kai";

    const Ref<NpcObject> npc = Npc(4);
    npc->SetScript("GuideNpc");
    npc->DataObject->UpdateProperty("NpcType", Var(VarType::Int, 9));
    // Only {0} is a placeholder here. The other marks must reach the plate untouched.
    npc->DataObject->UpdateProperty("NpcName", Var(VarType::String, std::string("{0}'s shadow {1} %s")));
    npc->SetConfigId(5002);
    npc->CreateObject();
    npc->InstantiateComplete(SceneObject::Create("Model", npc->Transform()));
    EXPECT_EQ(npc->Name, "Kai's shadow {1} %s");
    const Ref<HUDNpc> plate = npc->HudComponent.As<HUDNpc>();
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->mQuality, 2);
    EXPECT_EQ(plate->mName, "Kai's shadow {1} %s");

    npc->DataObject->UpdateProperty("ExclusiveTeamID", Var(VarType::Int, 3));
    npc->DataObject->UpdateProperty("ExclusiveName", Var(VarType::String, std::string("Ren {1}")));
    npc->OnObjectPropertyChange("ExclusiveName");
    // The owner's name fills {0} of the text template and the result follows the NPC's name. The
    // template's square colour tags come out as angle ones, while the {1} inside the owner's name
    // is left alone.
    EXPECT_EQ(plate->mName, "Kai's shadow {1} %s<color=#ffcc00>(Ren {1})</color>");
    NpcData::mNpcDic.Clear();
    GameData().Clear();
}

TEST_F(NpcObjectTest, ACombatNpcFreesTheCellsOfBothItsLastTicksWhenItGoes) {
    auto row = MakeShared<NpcItem>();
    row->ID = 5003;
    // A radius of 0 makes the unit hold a single cell per tick, which keeps the count below easy
    // to follow.
    row->CollideRadius = 0;
    NpcData::mNpcDic.Set(5003, row);
    const Ref<DynamicWalkableManager> cells = DynamicWalkableManager::Instance();
    // The manager is a singleton, so cells left by earlier units would spoil the count.
    cells->Clear();
    // Sums what is held over the whole dictionary, so entries that remain with nothing held don't
    // count.
    const auto blocked = [&] {
        int count = 0;
        for (const auto& [cell, held] : cells->mDynamicBlockDic) count += held;
        return count;
    };
    const Ref<NpcObject> npc = Npc(5);
    npc->SetScript("NormalNpc");
    npc->SetConfigId(5003);
    npc->CreateObject();
    npc->OnUpdate();
    npc->Transform()->SetPosition({6, 0, 5});
    npc->OnUpdate();
    // The unit holds its cell at x = 0 from the first tick and the one at x = 6 from the second.
    // Destruction must release both, or an empty spot would stay blocked.
    EXPECT_EQ(blocked(), 2);
    npc->DestroyObject();
    EXPECT_EQ(blocked(), 0);
    NpcData::mNpcDic.Clear();
}

// The chapter copies of function NPC 900, and the level at which the hard ones open.
class ChapterDoorTest : public NpcObjectTest {
protected:
    static constexpr int64_t kDoor = 900;
    static constexpr int64_t kSimple = 70201000;
    static constexpr int64_t kHard = 70201001;

    ChapterDoorTest() { GameData::mGameDataDic.Set("DiffCopyOpenLevel", "30"); }
    // The door tables are static, and a leftover entry would turn a later unit with this id into a
    // door.
    ~ChapterDoorTest() override {
        ChapterData::npcID2CopyIDDic.Clear();
        MultiSceneData::mDataDic.Clear();
        MultiSceneData::npcID2CopyIDDic.Clear();
    }

    // Takes a door all the way to a finished model. Tables, role level and open chapters should be
    // set before the call, as the door's first visibility is settled here.
    Ref<NpcObject> Door(float ahead = 5) {
        const Ref<NpcObject> npc = Npc(ahead);
        npc->SetScript("FunctionNpc");
        npc->SetConfigId(kDoor);
        npc->CreateObject();
        const Ref<SceneObject> model = SceneObject::Create("Model", npc->Transform());
        npc->ModelObject = model;
        npc->InstantiateComplete(model);
        return npc;
    }
};

TEST_F(ChapterDoorTest, AChapterDoorShowsByTheQuestsBelowTheHardLevelAndByItsCopiesAbove) {
    // Inputs are the door's chapters, the role's level and the chapters that quests have opened;
    // shown is the result.
    struct Case {
        List<int64_t> chapters;
        int level;
        List<int64_t> open;
        bool shown;
    };
    const Case cases[] = {
        {{kSimple}, 10, {}, false},        {{kSimple}, 10, {kSimple}, true},
        {{kHard}, 10, {}, false},          {{kHard}, 30, {}, true},
        {{kSimple}, 30, {kSimple}, false},  // at the level, the quests no longer count
        {{kSimple, kHard}, 30, {}, true},  {{}, 10, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.chapters.Count() << " " << c.open.Count());
        ChapterData::npcID2CopyIDDic.Set(kDoor, MakeShared<List<int64_t>>(c.chapters));
        mRole->Level = c.level;
        // The open chapters live in the unit manager, so those of the previous case must go first.
        mUnits->ClearCanEnterChapter();
        for (const int64_t id : c.open) mUnits->AddCanEnterChapter(id);
        const Ref<NpcObject> npc = Door();
        EXPECT_EQ(npc->SelfVisible, c.shown);
        // Hiding moves the model to the invisible layer, and showing puts it back on the unit's
        // own layer.
        EXPECT_EQ(npc->ModelObject->Layer(), c.shown ? npc->Layer : Layers::kInvisible);
        // The quest rule is in use only below level 30 and only for a door that has chapters. With
        // a simple chapter at level 30 it is off, so an open quest no longer helps.
        EXPECT_EQ(npc->mSingleCopyUse, c.level < 30 && !c.chapters.IsEmpty());
        npc->DestroyObject();
    }
}

TEST_F(ChapterDoorTest, AQuestThatOpensTheChapterShowsTheDoorUntilTheDoorGoes) {
    ChapterData::npcID2CopyIDDic.Set(kDoor, MakeShared<List<int64_t>>(List<int64_t>{kSimple}));
    mRole->Level = 10;
    const Ref<NpcObject> npc = Door();
    ASSERT_FALSE(npc->SelfVisible);
    mUnits->AddCanEnterChapter(kSimple);
    mEvents->DispatchEvent(ClientEventDefine::TaskChanged);
    EXPECT_TRUE(npc->SelfVisible);

    npc->DestroyObject();
    // Closing the chapter would hide a door that still listened, so staying visible shows that the
    // handler was removed.
    mUnits->ClearCanEnterChapter();
    mEvents->DispatchEvent(ClientEventDefine::TaskChanged);
    EXPECT_TRUE(npc->SelfVisible) << "a destroyed door no longer hears the quests";
}

TEST_F(ChapterDoorTest, ATeamCopyDoorShowsWhereItsRowStandsAndOffersItsCopyWhileShown) {
    const auto row = MakeShared<MultiDataItem>();
    row->ID = 31;
    // The same spot at which Door places the unit by default.
    row->location = {0, 0, 5};
    row->FuncNpcID = kDoor;
    MultiSceneData::mDataDic.Set(31, row);
    // Both tables share this row, so moving its location later in the test is seen by the door at
    // its next check.
    MultiSceneData::npcID2CopyIDDic.Set(kDoor, MakeShared<RowList<MultiDataItem>>(RowList<MultiDataItem>{row}));
    const Shared<List<Any>> offers = RecordEvents(ClientEventDefine::OnOpenTeamPromptPanel);

    const Ref<NpcObject> npc = Door();
    EXPECT_FALSE(npc->SelfVisible) << "no quest opens the copy";
    mEvents->DispatchEvent(ClientEventDefine::OnCheckTeamEntryValidated, Any(31));
    EXPECT_TRUE(offers->IsEmpty()) << "a hidden door offers nothing";

    mUnits->AddCanEnterChapter(31);
    mEvents->DispatchEvent(ClientEventDefine::TaskChanged);
    EXPECT_TRUE(npc->SelfVisible);
    // The copy id may arrive as a 32-bit or a 64-bit integer, and the offer carries it on as an
    // int either way.
    mEvents->DispatchEvent(ClientEventDefine::OnCheckTeamEntryValidated, Any(int64_t{31}));
    ASSERT_EQ(offers->Count(), 1);
    EXPECT_EQ((*offers)[0].As<int>(), 31);
    mEvents->DispatchEvent(ClientEventDefine::OnCheckTeamEntryValidated, Any(32));
    EXPECT_EQ(offers->Count(), 1) << "another copy";

    // A door that stands elsewhere than its row says is not that copy's door.
    row->location = {0, 0, 5.2f};
    mEvents->DispatchEvent(ClientEventDefine::TaskChanged);
    EXPECT_FALSE(npc->SelfVisible);

    npc->DestroyObject();
    row->location = {0, 0, 5};
    // With the row back in place and the door marked visible by hand, nothing but the removed
    // listener can explain the silence.
    npc->SelfVisible = true;
    mEvents->DispatchEvent(ClientEventDefine::OnCheckTeamEntryValidated, Any(31));
    EXPECT_EQ(offers->Count(), 1) << "a destroyed door no longer answers";
}

TEST_F(NpcObjectTest, AnAlertedNpcShowsItsMarkerAndHidesItWhenTheAlertEnds) {
    const Ref<NpcObject> npc = Npc(5);
    // State 8 is the alerted one; the handler reads it from the data object it is passed.
    npc->DataObject->UpdateProperty("CurState", Var(VarType::Int, 8));
    npc->OnCurStateChange(npc->DataObject);
    const std::string path = ResourcesDefine::mHighRes + "Prefab/Effect/Common/E_Common_alert";
    // The marker is loaded asynchronously: the first alert only asks for it, and it exists once
    // the load is delivered.
    ASSERT_TRUE(mLoads->Requested(path));
    mLoads->Deliver(path, Any(SceneObject::CreateDormant("alert")));
    const Ref<SceneObject> marker = npc->mAlertEffect;
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_EQ(marker->Transform()->Parent(), npc->Transform());
    EXPECT_EQ(marker->Name(), path);

    npc->DataObject->UpdateProperty("CurState", Var(VarType::Int, 1));
    npc->OnCurStateChange(npc->DataObject);
    EXPECT_FALSE(marker->ActiveSelf());
    npc->DataObject->UpdateProperty("CurState", Var(VarType::Int, 8));
    npc->OnCurStateChange(npc->DataObject);
    // The second alert shows the existing marker again, with no new delivery. Loading one per
    // alert would pile up copies on the unit.
    EXPECT_EQ(npc->mAlertEffect, marker) << "the one marker serves the unit's life";
    EXPECT_TRUE(marker->ActiveSelf());
}

TEST_F(NpcObjectTest, AnNpcHiddenByTheServerKeepsItsModelAndDiscHiddenUntilShown) {
    auto row = MakeShared<NpcItem>();
    row->ID = 5004;
    NpcData::mNpcDic.Set(5004, row);
    const Ref<NpcObject> npc = Npc(5);
    npc->SetScript("NormalNpc");
    npc->SetConfigId(5004);
    // Written before creation, so the unit is hidden from the start and the model that arrives
    // later must respect it.
    npc->DataObject->UpdateProperty("RoleHide", Var(VarType::Int, 1));
    npc->CreateObject();
    const Ref<SceneObject> model = SceneObject::Create("Model", npc->Transform());
    npc->ModelObject = model;
    npc->InstantiateComplete(model);
    // The disc comes from a load of its own, after the model, so it has to follow the hidden state
    // separately.
    mLoads->Deliver("Prefab/CharacterBg/CircleShadow", Any(SceneObject::CreateDormant("CircleShadow")));
    ASSERT_TRUE(npc->CircleShadow);
    EXPECT_EQ(model->Layer(), Layers::kInvisible);
    EXPECT_FALSE(npc->SelfVisible);

    npc->DataObject->UpdateProperty("RoleHide", Var(VarType::Int, 0));
    // Showing the unit must undo every part of the hiding: the flag, the model's layer and the
    // disc.
    npc->OnObjectPropertyChange("RoleHide");
    EXPECT_TRUE(npc->SelfVisible);
    EXPECT_EQ(model->Layer(), npc->Layer);
    EXPECT_TRUE(npc->CircleShadow->ActiveSelf());
    npc->DestroyObject();
    NpcData::mNpcDic.Clear();
}

}  // namespace
}  // namespace kage
