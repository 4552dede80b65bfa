/*
 * Checks what a unit for another player shows around its model: the kind of name plate, the
 * shadow, the target marker, the placeholder model and the ground cells it blocks. Resources
 * arrive when a test delivers them by path, so the state between request and arrival can be
 * examined. Plate kinds are chosen in AddHud from the unit's data, the local player in mRole and
 * the scene, so the tests set all three up before that call. The scene tests also enter a game
 * scene of a given mode first.
 */
#include "unit/npc/player_object.h"

#include "config/activity/event_data.h"
#include "net/model/game_client.h"
#include "net/session/net_manager.h"
#include "net/transport/var.h"
#include "resources/resources_define.h"
#include "scene/game_scene_manager.h"
#include "support/game/scene_managers.h"
#include "ui/hud/hud_fixture.h"
#include "ui/hud/hud_role.h"
#include "unit/move/dynamic_walkable_manager.h"

namespace kage {
namespace {

using H = HUDManager;

class PlayerObjectTest : public HudTest {
protected:
    Ref<PlayerObject> Player(float ahead) {
        const Ref<SceneTransform> holder = Owner(ahead);
        const Ref<PlayerObject> player = holder->Object()->AddComponent<PlayerObject>();
        player->SetTransform(holder);
        player->DataObject = MakeShared<GameSceneObj>();
        // Every unit made here has the ident 7,1, which the lock events below use to hit the
        // player, while 8,1 stands for another target.
        player->Ident = ObjID(7, 1);
        return player;
    }

    // Makes a dormant root with empty children of the given names, enough for code that looks its
    // attachment points up by name.
    static Ref<SceneObject> Template(std::string name, List<std::string> children = {}) {
        const Ref<SceneObject> root = SceneObject::CreateDormant(std::move(name));
        for (const std::string& child : children) SceneObject::Create(child, root->Transform());
        return root;
    }

    // Requests and deliveries are matched by path, so these two must be spelled exactly as the
    // player asks for them.
    const std::string mTargetPath = ResourcesDefine::mHighRes + "Prefab/Effect/Common/target";
    const std::string mPlaceholderPath = ResourcesDefine::GetCharacterRolePath() + "99999999";
};

TEST_F(PlayerObjectTest, APlayerTakesAPlayerPlateAShadowAndATargetMarker) {
    const Ref<PlayerObject> player = Player(5);
    player->CreateObject();
    EXPECT_EQ(player->Object()->Layer(), Layers::kPlayer);
    EXPECT_EQ(player->mCollisionSize, 1);
    EXPECT_TRUE(player->mShowWill && player->IsComputeCollision);
    // The model's arrival is played by hand. The plate and the shadow are checked after this call,
    // because they belong to a finished model.
    player->InstantiateComplete(SceneObject::Create("Model", player->Transform()));

    EXPECT_TRUE(player->IsPlayer);
    // The data object holds no name, so the unit falls back to this text.
    EXPECT_EQ(player->Name, "NO Name");
    ASSERT_TRUE(player->HudComponent.As<HUDRole>());
    EXPECT_EQ(player->HudComponent->Type(), H::PLAYER);
    EXPECT_EQ(player->HudComponent->Owner(), player->Transform());

    // The shadow exists once its template has been delivered. It then hangs under the player, on
    // the player's layer, and 0.01 above the ground.
    mLoads->Deliver("Prefab/CharacterBg/CircleShadow", Template("CircleShadow"));
    ASSERT_TRUE(player->CircleShadow);
    EXPECT_EQ(player->CircleShadow->Transform()->Parent(), player->Transform());
    EXPECT_EQ(player->CircleShadow->Layer(), Layers::kPlayer);
    EXPECT_NEAR(player->CircleShadow->Transform()->Position().y, 0.01f, 1e-5f);

    mLoads->Deliver(mTargetPath, Template("target"));
    const Ref<SceneObject> marker = player->TargetEffect();
    ASSERT_TRUE(marker);
    // The marker arrives switched off and waits for a lock event that names this player.
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_EQ(player->TargetOffset(), (Vector3{0, 0.8f, 0}));
    mEvents->DispatchEvent(ClientEventDefine::MainPanel_LockTarget, Any::Of(ObjID(7, 1)));
    EXPECT_TRUE(marker->ActiveSelf());
    // Locking another unit must switch this marker off, or two players would appear targeted at
    // once.
    mEvents->DispatchEvent(ClientEventDefine::MainPanel_LockTarget, Any::Of(ObjID(8, 1)));
    EXPECT_FALSE(marker->ActiveSelf());
    // The marker is switched on again first, so that the hide event has something to hide.
    mEvents->DispatchEvent(ClientEventDefine::MainPanel_LockTarget, Any::Of(ObjID(7, 1)));
    mEvents->DispatchEvent(ClientEventDefine::HidePlayerTargetEffect, Any(1));
    EXPECT_FALSE(marker->ActiveSelf());

    const Shared<List<Any>> destroyed = RecordEvents(ClientEventDefine::OtherPlayer_Destroy);
    // Keeps the plate reachable after FreeHUD, so that its absence from the manager's list can be
    // checked.
    const Ref<HUD> plate = player->HudComponent;
    player->FreeHUD();
    EXPECT_FALSE(mManager->SortHUDs().Contains(plate));
    player->DestroyObject();
    ASSERT_EQ(destroyed->Count(), 1);
    EXPECT_EQ((*destroyed)[0].As<ObjID>(), ObjID(7, 1));
    EXPECT_FALSE(player->TargetEffect());
    EXPECT_FALSE(player->CircleShadow);

    // The unit lives to the end of the frame, but no longer hears the lock and hide events.
    player->mTargetEffect = SceneObject::Create("stray");
    mEvents->DispatchEvent(ClientEventDefine::HidePlayerTargetEffect, Any(1));
    mEvents->DispatchEvent(ClientEventDefine::MainPanel_LockTarget, Any::Of(ObjID(8, 1)));
    EXPECT_TRUE(player->mTargetEffect->ActiveSelf());
}

TEST_F(PlayerObjectTest, ATeamMateGetsATeamPlateUnlessItIsAPkEnemy) {
    struct Case {
        int64_t leader;
        bool pk;
        H::HUDType kind;
    };
    mRole->DataObject = MakeShared<GameSceneObj>();
    // The local player's team is led by 40, so a unit with leader 40 is a team mate and one with
    // 41 or 0 is not.
    mRole->DataObject->UpdateProperty("LeaderID", Var(VarType::Int64, int64_t{40}));
    // The second case is the one that fixes the order: leader 40 would give a team plate, but the
    // PK flag wins and makes it an enemy plate. The last case shows that the flag is enough
    // without a team.
    for (const Case& c : {Case{40, false, H::TEAM_PLAYER}, Case{40, true, H::ENEMY_PLAYER}, Case{41, false, H::PLAYER},
                          Case{0, true, H::ENEMY_PLAYER}}) {
        SCOPED_TRACE(testing::Message() << c.leader << " " << c.pk);
        const Ref<PlayerObject> player = Player(5);
        player->DataObject->UpdateProperty("LeaderID", Var(VarType::Int64, c.leader));
        if (c.pk) player->SetPKFlag(true);
        player->AddHud("Ren", 100, 100);
        ASSERT_TRUE(player->HudComponent);
        EXPECT_EQ(player->HudComponent->Type(), c.kind);
        player->FreeHUD();
    }
}

TEST_F(PlayerObjectTest, AHiddenPlayerGetsAnInactiveShadowThatComesBackWithIt) {
    const Ref<PlayerObject> player = Player(5);
    // The property is written before creation, so the player is hidden from the start and the
    // shadow arrives for a unit that must not show it.
    player->DataObject->UpdateProperty("RoleHide", Var(VarType::Int, 1));
    player->CreateObject();
    player->InstantiateComplete(SceneObject::Create("Model", player->Transform()));
    mLoads->Deliver("Prefab/CharacterBg/CircleShadow", Template("CircleShadow"));
    ASSERT_TRUE(player->CircleShadow);
    EXPECT_FALSE(player->CircleShadow->ActiveSelf());
    player->DataObject->UpdateProperty("RoleHide", Var(VarType::Int, 0));
    // The shadow was kept and merely switched off, so showing the player again needs no second
    // delivery.
    player->OnRoleHideChange(player->DataObject);
    EXPECT_TRUE(player->CircleShadow->ActiveSelf());
    player->SetCircleShadowVisible(false);
    EXPECT_FALSE(player->CircleShadow->ActiveSelf());
}

TEST_F(PlayerObjectTest, ThePlaceholderWaitsSixtyTicksAndNeverComesIfCalledOffBefore) {
    const Ref<PlayerObject> player = Player(5);
    player->CreateObject();
    player->IsEmptyRes = true;
    player->SetEmptyRes(true);
    // Starting at 1, the loop runs one tick fewer than the countdown needs, so the placeholder
    // must not have been requested yet.
    for (int tick = 1; tick < PlayerObject::kEmptyResFrames; ++tick) player->OnUpdate();
    EXPECT_FALSE(mLoads->Requested(mPlaceholderPath));
    player->IsEmptyRes = false;
    player->SetEmptyRes(false);
    // This is the tick on which the countdown runs out. Since the wait was called off, it ends by
    // clearing mEmptyResChange and requests nothing.
    player->OnUpdate();
    EXPECT_FALSE(mLoads->Requested(mPlaceholderPath)) << "called off: the countdown ends with nothing";
    EXPECT_FALSE(player->mEmptyResChange);

    player->IsEmptyRes = true;
    player->SetEmptyRes(true);
    // This loop starts at 0 and runs the full count, so the request is due on its last tick. It
    // also shows that a cancelled countdown can be started again.
    for (int tick = 0; tick < PlayerObject::kEmptyResFrames; ++tick) player->OnUpdate();
    ASSERT_TRUE(mLoads->Requested(mPlaceholderPath));
    const Ref<SceneObject> placeholder = Template("99999999", {"Headpoint", "Hitpoint", "Emit"});
    // The height is set on the template so that the check of HeadPointLocalPos proves it was read
    // from the placeholder's own child.
    placeholder->Transform()->Find("Headpoint")->SetLocalPosition({0, 1.7f, 0});
    mLoads->Deliver(mPlaceholderPath, placeholder);
    ASSERT_TRUE(player->ModelObject);
    // The model is named after its full path and not after the template's own name.
    EXPECT_EQ(player->ModelObject->Name(), mPlaceholderPath);
    EXPECT_EQ(player->ModelObject->Transform()->Parent(), player->Transform());
    EXPECT_TRUE(player->HeadPoint && player->HitPoint && player->EmitTransform);
    EXPECT_EQ(player->HeadPointLocalPos, (Vector3{0, 1.7f, 0}));
}

TEST_F(PlayerObjectTest, AnEnemyPlateStaysAnEnemyPlate) {
    const Ref<PlayerObject> player = Player(5);
    player->AddHud("Ren", 100, 100);
    const Ref<HUD> plate = player->HudComponent;
    plate->ChangeTeam(H::ENEMY_PLAYER, true);
    // With true, a change to the team kind leaves an enemy plate as it is. With false, as below,
    // the given kind is taken.
    plate->ChangeTeam(H::TEAM_PLAYER, true);
    EXPECT_EQ(plate->Type(), H::ENEMY_PLAYER);
    plate->ChangeTeam(H::TEAM_PLAYER, false);
    EXPECT_EQ(plate->Type(), H::TEAM_PLAYER);
    player->FreeHUD();
    EXPECT_EQ(plate->Type(), H::PLAYER) << "back in the player queue";
}

TEST_F(PlayerObjectTest, AMovingPlayerBlocksOnlyTheCellsAroundItAndTeardownFreesThemAll) {
    const Ref<DynamicWalkableManager> cells = DynamicWalkableManager::Instance();
    // The cell manager is shared, so cells left by earlier units are dropped before counting.
    cells->Clear();
    const auto blocked = [&] {
        int count = 0;
        // A released cell may stay in the dictionary with the value false, so the flags are summed
        // and the entries are not counted.
        for (const auto& [cell, held] : cells->mDynamicBlockDic) count += held;
        return count;
    };
    const Ref<PlayerObject> player = Player(5);
    player->CreateObject();
    player->OnUpdate();
    // A standing player holds nine cells, the three by three square around it.
    EXPECT_EQ(blocked(), 9);
    player->Transform()->SetPosition({10, 0, 5});
    player->OnUpdate();
    // The cells of the last tick are released one tick later, so for a moment both squares are held.
    EXPECT_EQ(blocked(), 18);
    player->OnUpdate();
    EXPECT_EQ(blocked(), 9);
    player->Transform()->SetPosition({20, 0, 5});
    player->OnUpdate();
    // The player is destroyed right after a move, while it holds two squares. Freeing just the
    // current one would leave nine cells blocked with no owner.
    player->DestroyObject();
    EXPECT_EQ(blocked(), 0) << "both the current and the last cells are freed";
}

// A game scene of that mode, declared ready, with the managers that its entry calls.
class ScenePlateTest : public PlayerObjectTest {
protected:
    void Enter(SceneMode mode) {
        AddSceneManagers(*mLaunch);
        const auto client = MakeShared<GameClient>();
        // The mode is written to the client's scene before Init runs, and the assertion below
        // confirms that the scene manager took it from there.
        client->CreateScene()->UpdateProperty("SceneType", Var(VarType::Int, static_cast<int>(mode)));
        NetManager::Instance()->GameClient = client;
        GameSceneManager::Instance()->Init();
        ASSERT_EQ(GameSceneManager::Instance()->SceneModel(), mode);
    }
};

TEST_F(ScenePlateTest, InCampBattlesEveryOtherPlayerIsATeamMateOrAnEnemyByItsCampOfEntry) {
    Enter(SceneMode::PVP15Scene);
    mRole->SetgroupPKCampFlag(1);
    for (const int camp : {1, 2}) {
        const Ref<PlayerObject> player = Player(5);
        player->SetgroupPKCampFlag(camp);
        // Both players get the same live camp, 1, after their camp of entry was set. The second
        // must still be an enemy, because its entry camp 2 differs from the local player's 1 and
        // the later property does not count.
        player->DataObject->UpdateProperty("GroupPKCamp", Var(VarType::Int, 1));
        player->OnObjectPropertyChange("GroupPKCamp");
        player->AddHud("Ren", 100, 100);
        ASSERT_TRUE(player->HudComponent);
        EXPECT_EQ(player->HudComponent->Type(), camp == 1 ? H::TEAM_PLAYER : H::ENEMY_PLAYER) << camp;
        player->FreeHUD();
    }
}

TEST_F(ScenePlateTest, InASmallBattleAPlayerOnceSeenInTheOtherCampStaysAnEnemy) {
    Enter(SceneMode::SmallBattReal);
    mRole->mSFCamp = 1;
    const Ref<PlayerObject> player = Player(5);
    // The local player is in camp 1 and this one in camp 2 at creation, which is when
    // mIsSFCampEnemy is set.
    player->DataObject->UpdateProperty("SFCamp", Var(VarType::Int, 2));
    player->CreateObject();
    EXPECT_TRUE(player->mIsSFCampEnemy);
    player->AddHud("Ren", 100, 100);
    ASSERT_TRUE(player->HudComponent);
    EXPECT_EQ(player->HudComponent->Type(), H::ENEMY_PLAYER);
    EXPECT_TRUE(player->mIsSetHud);

    // Both are now in camp 1, yet neither the property change nor a request for a plain plate may
    // undo the enemy mark.
    player->DataObject->UpdateProperty("SFCamp", Var(VarType::Int, 1));
    player->OnObjectPropertyChange("SFCamp");
    player->HudComponent->ChangeTeam(H::PLAYER, true);
    EXPECT_EQ(player->HudComponent->Type(), H::ENEMY_PLAYER);
    EXPECT_TRUE(player->mIsSFCampEnemy);
}

TEST_F(ScenePlateTest, InABountyChaseTheHunterIsAnEnemyEvenInTheTeamAndTheQuarryOnlyWhileChased) {
    Enter(SceneMode::NormalScene);
    GameSceneManager::Instance()->SceneId = 77;
    HiredKillerData::mInited = true;
    // The scene id set above is in this list, which makes the scene one where chases count. Both
    // values are static and are written here directly.
    HiredKillerData::mHiredKillerSceneList = {77};
    mRole->DataObject = MakeShared<GameSceneObj>();
    // Writes to the local player's data, not to the unit under test. The hunter 501, the quarry
    // 502 and the team 40 are all known from the local player's side.
    const auto own = [&](std::string_view name, int64_t value) {
        mRole->DataObject->UpdateProperty(name, Var(VarType::Int64, value));
    };
    own("LeaderID", 40);
    own("BeChaseKillerRGuid", 501);
    own("ChaseTargetRGuid", 502);
    mRole->PKModel = 1;
    mRole->PKOpponent = 503;
    struct Case {
        int64_t guid;
        int64_t leader;
        int chaseMode;
        H::HUDType kind;
    };
    // The second row shows that the hunter outranks the team, since leader 40 alone gives a team
    // plate for 504. Guid 502 appears twice to show that the quarry is an enemy with chase mode 1
    // and a plain player with 0. Guid 505 matches nothing and stays plain.
    const Case cases[] = {
        {501, 0, 0, H::ENEMY_PLAYER},                                 // the hunter
        {501, 40, 0, H::ENEMY_PLAYER},                                // the hunter, in the local player's team
        {502, 0, 1, H::ENEMY_PLAYER},                                 // the quarry, while the chase is on
        {502, 0, 0, H::PLAYER},        {503, 0, 0, H::ENEMY_PLAYER},  // the PK opponent
        {504, 40, 0, H::TEAM_PLAYER},  {505, 0, 0, H::PLAYER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.guid << " " << c.leader << " " << c.chaseMode);
        // The chase mode belongs to the local player and carries over between rows, so it is
        // written for each case before AddHud chooses the plate.
        own("IsInChaseMode", c.chaseMode);
        const Ref<PlayerObject> player = Player(5);
        player->DataObject->UpdateProperty("RGuid", Var(VarType::Int64, c.guid));
        player->DataObject->UpdateProperty("LeaderID", Var(VarType::Int64, c.leader));
        player->AddHud("Ren", 100, 100);
        ASSERT_TRUE(player->HudComponent);
        EXPECT_EQ(player->HudComponent->Type(), c.kind);
        player->FreeHUD();
    }
}

}  // namespace
}  // namespace kage
