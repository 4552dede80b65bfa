// The registry's sweeps for the plates' team, world-war and guild looks, the finders of the adventure scenes' NPCs,
// and the two entry triggers of those scenes.
#include "common/client_event_define.h"
#include "config/social/team_data.h"
#include "config/world/npc_data.h"
#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "net/model/custom_system.h"
#include "net/model/game_record.h"
#include "net/session/time_sync_manager.h"
#include "social/guild_hostile_data_manager.h"
#include "support/game/scene_managers.h"
#include "ui/hud/hud.h"
#include "unit/registry/model_fixture.h"

namespace kage {
namespace {

using H = HUDManager;
using Units = UnitObjectManager;

// The group entry is matched by this config id, which the test's team-scene row repeats in
// FuncNpcID.
constexpr int64_t kGroupEntry = 61001;
// The world entry's NPC is made from the function-NPC row stored under this id.
constexpr int64_t kWorldEntry = 66551001;
constexpr int kQuest = 4242;
// The test hands this time to the time sync, in seconds and again in milliseconds, so entry times
// can be written relative to it.
constexpr int64_t kNowSeconds = 1'800'000'000;

class SceneHelpers : public HeldModelTest {
protected:
    // The local player's model is delivered and a frame is run before mRole is read from the
    // registry.
    SceneHelpers() {
        ArriveOwn();
        mModels->DeliverAll();
        Tick();
        mRole = mUnits->mRoleObject;
    }
    // These tables are static, so hostile guilds, team scenes and NPC rows would otherwise reach
    // the next test.
    ~SceneHelpers() override {
        GuildHostileDataManager::ClearData();
        TeamSceneData::mTeamSceneDic.Clear();
        FuncNpcData::mFunctionNpcDic.Clear();
    }

    // The position is set after the model was delivered, so nothing done during that set-up can
    // overwrite it. A unit that was not made comes back as null for the caller to assert on.
    Ref<IUnitObject> Player(uint32_t n, Vector3 at = {}) {
        const Ref<IUnitObject> unit = Bring(Id(n), Units::UnitObjectType_Player, "");
        mModels->DeliverAll();
        if (unit) unit->Transform()->SetPosition(at);
        return unit;
    }
    Ref<IUnitObject> Npc(uint32_t n, std::string_view script, int64_t config, Vector3 at = {}) {
        const Ref<IUnitObject> unit = Bring(Id(n), Units::UnitObjectType_Npc, script, config);
        mModels->DeliverAll();
        if (unit) unit->Transform()->SetPosition(at);
        return unit;
    }
    static void SetInt(const Ref<IUnitObject>& unit, std::string_view name, int value) {
        Set(*unit->DataObject, name, Var(VarType::Int, value));
    }
    // Runs the registry up to and including its next trigger frame.
    void ToTriggerFrame() {
        // At least one tick runs even when the current frame is already a trigger frame: called on
        // frame 40, it ends on frame 60. Two calls in a row therefore cover two triggers.
        do Tick();
        while (Time::FrameCount() % 20 != 0);
    }

    Ref<RoleObject> mRole;
};

TEST_F(SceneHelpers, LeavingATeamGivesItsMembersThePlayerLookButKeepsAnEnemysLook) {
    const Ref<IUnitObject> mate = Player(100), enemy = Player(101), other = Player(102);
    ASSERT_TRUE(mate && mate->HudComponent && enemy->HudComponent && other->HudComponent);
    // Two units share leader 50 but differ in look, and the third has leader 60. Removing team 50
    // may thus change the first alone, which shows that both the leader and the current look are
    // checked.
    for (const auto& [unit, leader, look] :
         {std::tuple{mate, 50, H::TEAM_PLAYER}, std::tuple{enemy, 50, H::ENEMY_PLAYER},
          std::tuple{other, 60, H::TEAM_PLAYER}}) {
        Set(*unit->DataObject, "LeaderID", Var(VarType::Int64, int64_t{leader}));
        unit->HudComponent->SetType(look);
    }
    mUnits->RemoveTeamPlayerStatus(50);
    EXPECT_EQ(mate->HudComponent->Type(), H::PLAYER);
    EXPECT_EQ(enemy->HudComponent->Type(), H::ENEMY_PLAYER);
    EXPECT_EQ(other->HudComponent->Type(), H::TEAM_PLAYER);
}

TEST_F(SceneHelpers, ACampChangeOfTheLocalPlayerRecoloursEveryPlayerAndTrap) {
    const Ref<IUnitObject> ally = Player(100), foe = Player(101);
    const Ref<IUnitObject> trap = Npc(102, "TrapNpc", 0);
    ASSERT_TRUE(ally && ally->HudComponent && foe->HudComponent && trap && trap->ModelObject);
    // Only units with a plate are visited.
    if (!trap->HudComponent) trap->HudComponent = SceneObject::Create("TrapPlate")->AddComponent<HUD>();
    // The ally starts with the enemy look, so the sweep has something to change. The foe and the
    // trap share camp 3, against camp 2 for the ally and the local player.
    ally->mWorldWarCamp = 2;
    ally->HudComponent->SetType(H::ENEMY_PLAYER);
    foe->mWorldWarCamp = 3;
    trap->mWorldWarCamp = 3;
    mRole->mWorldWarCamp = 2;
    mUnits->SetRoleWorldWarCampChange();
    // The same camp gives the plain player look here, even over an enemy look.
    EXPECT_EQ(ally->HudComponent->Type(), H::PLAYER);
    EXPECT_EQ(foe->HudComponent->Type(), H::ENEMY_PLAYER);
    // A trap of another camp is hidden through its model's layer, while a player gets a different
    // plate look.
    EXPECT_EQ(trap->ModelObject->Layer(), Layers::kInvisible);

    // Changing the local player's camp alone reverses the results: the ally becomes the enemy, and
    // the trap returns to the NPC layer.
    mRole->mWorldWarCamp = 3;
    mUnits->SetRoleWorldWarCampChange();
    EXPECT_EQ(ally->HudComponent->Type(), H::ENEMY_PLAYER);
    EXPECT_EQ(foe->HudComponent->Type(), H::PLAYER);
    EXPECT_EQ(trap->ModelObject->Layer(), Layers::kNpc);
}

TEST_F(SceneHelpers, AHostileGuildsPlayerCountsOnlyWithinTheDistance) {
    // Seen from the local player at the origin, the first is 5 away, as 3 and 4 are the sides of a
    // right triangle, and the second is 30 away.
    const Ref<IUnitObject> near = Player(100, {3, 0, 4}), far = Player(101, {30, 0, 0});
    ASSERT_TRUE(near && far);
    near->GuildGuid = 77;
    far->GuildGuid = 88;
    GuildHostileDataManager::UpdateHostileData("88");
    // Guild 77 is not hostile yet, so the player at 5 does not count, and the hostile one is out
    // of reach.
    EXPECT_FALSE(mUnits->CheckGuildEnemyInAround(mRole, 5));
    // The limit is inclusive: 30 away counts within 30, just as 5 counts within 5 below while 4.9
    // does not reach.
    EXPECT_TRUE(mUnits->CheckGuildEnemyInAround(mRole, 30));
    GuildHostileDataManager::UpdateHostileData("77,88");
    EXPECT_TRUE(mUnits->CheckGuildEnemyInAround(mRole, 5));
    EXPECT_FALSE(mUnits->CheckGuildEnemyInAround(mRole, 4.9f));
    EXPECT_TRUE(mUnits->CheckGuildEnemyInAround(far, 0)) << "the unit itself is no farther than 0 from itself";
    mUnits->SetGuildHostileHud();
    // Without a local player both searches give up. The unit's own guild is hostile and it is 0
    // away from itself, so distance is not the reason for the false.
    mUnits->mRoleObject = nullptr;
    EXPECT_FALSE(mUnits->CheckGuildEnemyInAround(near, 5));
    EXPECT_FALSE(mUnits->FindNearestAdventureGroupUnitObject());
}

TEST_F(SceneHelpers, TheNearestSpecialNpcIsTheFirstMetOfTwoAsNear) {
    // Both entries are 5 away on different axes, so the tie is decided by the order in which they
    // are met. Moving the second to 4 then makes it win outright.
    const Ref<IUnitObject> first = Npc(100, "FunctionNpc", kGroupEntry, {0, 0, 5});
    const Ref<IUnitObject> second = Npc(101, "FunctionNpc", kGroupEntry + 1, {5, 0, 0});
    const Ref<IUnitObject> gather = Npc(102, "GroupPKGatherNpc", 0, {0, 0, 9});
    ASSERT_TRUE(first && second && gather);
    for (const Ref<IUnitObject>& unit : {first, second}) SetInt(unit, "NpcType", 223);
    EXPECT_EQ(mUnits->FindNearestAdventureGroupUnitObject(), first);
    second->Transform()->SetPosition({4, 0, 0});
    EXPECT_EQ(mUnits->FindNearestAdventureGroupUnitObject(), second);
    // The gathering NPC is found at 9 although both entries are nearer, because this finder looks
    // for another kind.
    EXPECT_EQ(mUnits->Find15PVPNearestUnitObjectByident(), gather);
    EXPECT_FALSE(mUnits->FindAdventureWorldUnitObject());
}

TEST_F(SceneHelpers, StandingByAnArmedGroupEntryRaisesTheEntryEventOnEveryTriggerFrame) {
    const auto entries = RecordEvents(ClientEventDefine::EnterAdventureGroupScene);
    const Ref<IUnitObject> entry = Npc(100, "FunctionNpc", kGroupEntry, {0, 0, 0.5f});
    ASSERT_TRUE(entry);
    SetInt(entry, "NpcType", 223);
    TeamSceneData::mInited = true;
    auto row = MakeShared<TeamSceneInfo>();
    row->FuncNpcID = kGroupEntry;
    // The entry is armed by this quest: the player's quest record has to contain it before the
    // event is raised.
    row->DoingTaskLimit = kQuest;
    TeamSceneData::mTeamSceneDic.Set(1, row);
    ToTriggerFrame();
    EXPECT_TRUE(entries->IsEmpty()) << "no quest record";

    auto quests = MakeShared<GameRecord>(1);
    quests->SetColType(0, VarType::Int64);
    // The wanted quest sits in the second row, so a search that stopped at the first would miss
    // it.
    for (const int64_t quest : {int64_t{7}, int64_t{kQuest}}) {
        quests->InsertRow(quests->GetRowCount());
        quests->SetValue(quests->GetRowCount() - 1, 0, Var(VarType::Int64, quest));
    }
    mRole->DataObject->AddRecord2Set("QuestRecord", quests);
    // The last call ended on a multiple of 20, so this tick lands one frame past it and must stay
    // silent even though the record is now complete.
    Tick();
    EXPECT_TRUE(entries->IsEmpty()) << "only on a trigger frame";
    ToTriggerFrame();
    ToTriggerFrame();
    ASSERT_EQ(entries->Count(), 2);
    EXPECT_EQ(entries->Last().As<Ref<IUnitObject>>(), entry);

    // At 0.5 the entry was in reach; at exactly 1 it is not, so a further trigger frame leaves the
    // count at 2.
    entry->Transform()->SetPosition({0, 0, 1});
    ToTriggerFrame();
    EXPECT_EQ(entries->Count(), 2) << "1.0 away is too far";
}

TEST_F(SceneHelpers, TheWorldTeamEntryNpcStandsWhileThePlayersEntryHoldsAndIsNear) {
    // The world entry is tested in a ready scene, which needs these managers and the Init that
    // follows.
    AddSceneManagers(*mLaunch);
    mScenes->Init();
    ASSERT_TRUE(mScenes->SceneReady());
    TimeSyncManager::Instance()->Init();
    CustomSystem::on_custom(VarList::Of(5, 355, kNowSeconds, kNowSeconds * 1000, 8, 0));
    auto row = MakeShared<FunctionNpcItem>();
    row->Resource = "10010001";
    FuncNpcData::mFunctionNpcDic.Set(kWorldEntry, row);
    // The third field of the entry text is compared with this scene id, so 9 matches and 8 does
    // not.
    mClient->GetCurrentScene()->UpdateProperty("ID", Var(VarType::Int, 9));
    // Stores the text on the local player, runs to the next trigger frame and returns the entry
    // NPC standing then, or null.
    const auto entryFor = [&](std::string text) {
        Set(*mRole->DataObject, "WorldTeamScene", Var(VarType::String, std::move(text)));
        ToTriggerFrame();
        return mUnits->FindAdventureWorldUnitObject();
    };
    // The text starts with the end time and has the scene third and the position in its last three
    // fields. With 9,5,0,0 the NPC stands at (5, 0, 0) in scene 9.
    const std::string later = std::to_string(kNowSeconds + 100);
    EXPECT_FALSE(entryFor(later + ",0,9,50,0,0")) << "too far from the entry point";
    EXPECT_FALSE(entryFor(later + ",0,8,5,0,0")) << "another scene";
    const Ref<IUnitObject> made = entryFor(later + ",0,9,5,0,0");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Script(), "FunctionNpc");
    EXPECT_EQ(made->Position(), (Vector3{5, 0, 0}));
    // The same text on a later trigger frame must return the same object, not a second NPC.
    EXPECT_EQ(entryFor(later + ",0,9,5,0,0"), made) << "made once";
    EXPECT_FALSE(entryFor(later + ",0,9,5,0")) << "five fields remove it";
    ASSERT_TRUE(entryFor(later + ",0,9,5,0,0"));
    // An end time equal to the synced time already counts as over; the entry does not get a last
    // frame.
    EXPECT_FALSE(entryFor(std::to_string(kNowSeconds) + ",0,9,5,0,0")) << "its time is up";
    ASSERT_TRUE(entryFor(later + ",0,9,5,0,0"));
    EXPECT_FALSE(entryFor("")) << "no entry";
    // The tips panel, which has no row here, was asked for once with each of the three makings.
    const std::vector<std::string> lines = mLog.Lines();
    // The NPC was made at the first valid text and again after the short text and after the
    // expired one. The repeated text made nothing, so it must add no line.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("NewWorldEntryTipsPanel") != line.npos; }),
              3);
}

}  // namespace
}  // namespace kage
