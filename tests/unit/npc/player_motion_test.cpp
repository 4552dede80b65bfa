// Other players on a model with the sample unit controller, moved as the server moves them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "net/transport/outer_data.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "scene/game_scene_manager.h"
#include "support/game/model_shelf.h"
#include "support/game/resource_files.h"
#include "support/game/scene_managers.h"
#include "unit/anim/anim_fixture.h"
#include "unit/base/visual_object_manager.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/player_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using Mode = ClientConstDefine::MOTION_MODE;

// Puts a PlayerObject on an animated model and steps it frame by frame, so that the tests can
// compare the animator's state with what the server last said. MakePlayer has to come before Tick,
// because Tick updates the unit that MakePlayer stored in mPlayer.
class PlayerMotionTest : public AnimTest {
protected:
    PlayerMotionTest() {
        // The members declared at the end of the class are already initialised when this body
        // runs, so the files, the pool and the model shelf can be used here.
        mFiles.Start(mEngine);
        AddSceneManagers(*mLaunch);
        // The network client and sender are in place before the scene manager's Init and before
        // any unit is built. The sender is the fixture's own, which lets a test read back what a
        // unit sent.
        NetManager::Instance()->GameClient = MakeShared<GameClient>();
        NetManager::Instance()->GameSender = mSender;
        GameSceneManager::Instance()->Init();
        const Ref<SceneObject> model = SceneObject::CreateDormant("Template");
        // The template is dormant and on the invisible layer, so it serves as a source for models
        // and not as a figure in the scene.
        model->SetLayer(Layers::kInvisible);
        model->AddComponent<Animator>()->SetController(SampleController());
        SceneObject::Create("Headpoint", model->Transform())->Transform()->SetLocalPosition({0, 1.8f, 0});
        mModels->model = model;
        const Ref<BoxCollider> ground = Spawn<BoxCollider>("Ground");
        // The top of the ground lies at height 0: the centre is at -0.5 and half the height of 1
        // is added. Players placed at y = 0 therefore stand on its surface.
        ground->SetCenter({0, -0.5f, 0});
        ground->SetSize({60, 1, 60});
        // The manager is a singleton that may exist already, so it is added just when there is
        // none.
        if (!NavMeshDataManager::Instance()) mLaunch->AddComponent<NavMeshDataManager>();
        NavMeshDataManager::Instance()->SetApplyGravity(true);
        IResManager::SetInstance(mModels);
        Step();
    }
    // The resource manager is reached through a global pointer, which is reset here so that it
    // does not keep naming this fixture's shelf once the test is over.
    ~PlayerMotionTest() override { IResManager::SetInstance(nullptr); }

    Ref<PlayerObject> MakePlayer() {
        const Shared<GameSceneObj> data = MakeShared<GameSceneObj>();
        data->UpdateProperty("Resource", Var(VarType::String, "20001"));
        data->UpdateProperty("Job", Var(VarType::Int, 1));
        data->UpdateProperty("MoveSpeed", Var(VarType::Float, 5.0f));
        const Shared<VisualObject> holder = mHolders->CreateVisualObject({}, 0);
        const Ref<PlayerObject> player = holder->mVisualObject->AddComponent<PlayerObject>();
        player->Index = holder->mIndex;
        player->SetTransform(holder->mVisualObject->Transform());
        // The data object carries resource, job and speed, and it is attached together with the
        // ident and transform before CreateObject, which builds the unit from them.
        player->DataObject = data;
        player->Ident = ObjID(9, 1);
        player->CreateObject();
        mPlayer = player;
        return player;
    }

    // What the registry does with a relayed motion: the server object takes it, then the unit.
    static void Relay(const Ref<PlayerObject>& player, Vector3 to, int mode, float speed) {
        OuterDest destination;
        destination.x = to.x, destination.y = to.y, destination.z = to.z;
        destination.MoveSpeed = speed;
        destination.Mode = mode;
        // OnMoving takes no arguments, so the destination has to be on the data object before the
        // unit is told to move.
        player->DataObject->Apply(destination);
        player->OnMoving();
    }

    // Frames of the main loop, which ticks the unit after the engine's update.
    void Tick(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            mPlayer->OnUpdate();
        }
    }

    ResourceFiles mFiles{mFolder.Path()};
    const Ref<PoolManager> mPool = Spawn<PoolManager>("Pool");
    const Ref<VisualObjectManager> mHolders = Spawn<VisualObjectManager>("Holders");
    const Ref<ModelShelf> mModels = Spawn<ModelShelf>("Models");
    Ref<PlayerObject> mPlayer;
};

TEST_F(PlayerMotionTest, AnotherPlayerRunsWhileTheServerMovesItAndIdlesOnceItStops) {
    const Ref<PlayerObject> player = MakePlayer();
    ASSERT_TRUE(player->AnimatorComponent && player->MoveComponent);
    // Two frames let the model and its animator settle, so that the Run seen later is known to
    // come from the relayed motion and not from the start.
    Tick(2);
    ASSERT_TRUE(player->AnimatorComponent->isIdle()) << StateOf(player);

    // A walking player reports a point ahead every few frames, and the server relays each report.
    for (int report = 1; report <= 6; ++report) {
        // The target moves one unit further along z with every report, from 1 to 6, and the player
        // gets four frames for each. Checking Run after each batch catches a drop to idle between
        // two reports.
        Relay(player, {0, 0, report * 1.0f}, Mode::MMODE_MOTION, 5);
        Tick(4);
        EXPECT_EQ(StateOf(player), "Run") << "report " << report;
    }
    EXPECT_GT(player->Position().z, 3) << "it covers the ground while it runs";

    // The stop names the place where the player already is, so no distance is left to cover and
    // the test sees the change of state alone.
    Relay(player, player->Position(), Mode::MMODE_STOP, 0);
    Tick(25);
    EXPECT_TRUE(player->AnimatorComponent->isIdle()) << StateOf(player);
    EXPECT_FALSE(player->IsMoving());
}

// From the registry on: the server's motion of another player reaches its unit as the network layer reports it.
TEST_F(PlayerMotionTest, TheRegistryRunsAnotherPlayerThatTheServerMovesAndStopsIt) {
    const Shared<GameClient> client = NetManager::Instance()->GameClient;
    client->CreateScene();
    // The local player is 1,1 and the unit below is 2,7, so the registry has to treat the new
    // object as somebody else.
    client->SetPlayerIdent(ObjID(1, 1));
    const auto receiver = MakeShared<GameReceiver>();
    receiver->SetGameClient(client);
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    // The registry must be listening before the events are raised, since it learns of the object
    // and of its motion through this receiver.
    units->RegisterCallback(receiver);

    constexpr ObjID kOther{2, 7};
    const Shared<GameSceneObj> object = client->GetCurrentScene()->AddSceneObj(kOther);
    object->SetObjId(kOther);
    object->UpdateProperty("Type", Var(VarType::Int, UnitObjectManager::UnitObjectType_Player));
    object->UpdateProperty("Resource", Var(VarType::String, std::string("10010001")));
    object->UpdateProperty("Job", Var(VarType::Int, 1));
    object->UpdateProperty("MoveSpeed", Var(VarType::Float, 5.0f));
    receiver->Raise(SocketEvent::E_ON_ADD_OBJECT, kOther, 0);
    units->AddObj(kOther);
    const Ref<PlayerObject> player = units->FindUnitObject(kOther).As<PlayerObject>();
    ASSERT_TRUE(player && player->AnimatorComponent && player->MoveComponent);
    // This test does not call MakePlayer, so mPlayer is null and Tick cannot be used. The registry
    // ticks its units instead.
    const auto frames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            Step();
            units->OnUpdate();
        }
    };
    frames(2);
    ASSERT_TRUE(player->AnimatorComponent->isIdle()) << StateOf(player);

    const auto relay = [&](Vector3 to, int mode, float speed) {
        OuterDest destination;
        destination.x = to.x, destination.y = to.y, destination.z = to.z;
        destination.MoveSpeed = speed;
        destination.Mode = mode;
        object->Apply(destination);
        // The event carries the ident and no destination, so Apply has to come first for the unit
        // to find the new target in its data.
        receiver->Raise(SocketEvent::E_ON_MOVING, kOther);
    };
    for (int report = 1; report <= 4; ++report) {
        relay({0, 0, report * 1.0f}, Mode::MMODE_MOTION, 5);
        frames(4);
        EXPECT_EQ(StateOf(player), "Run") << "report " << report;
    }
    EXPECT_GT(player->Position().z, 2);
    relay(player->Position(), Mode::MMODE_STOP, 0);
    frames(25);
    EXPECT_TRUE(player->AnimatorComponent->isIdle()) << StateOf(player);
}

TEST_F(PlayerMotionTest, AFollowerThatStopsStandsIdleAQuarterOfASecondLaterUnlessItMovesAgain) {
    const Ref<PlayerObject> player = MakePlayer();
    // A non-zero follow id makes the player a follower, which is what delays the stand after a
    // stop.
    player->DataObject->UpdateProperty("TeamFollowRGUID", Var(VarType::Int64, int64_t{12}));
    Tick(2);
    player->MoveState(true);
    Tick(2);
    ASSERT_EQ(StateOf(player), "Run");

    player->MoveState(false);
    // The stand is due after 0.25 s, so at 0.2 s the run must still be playing.
    StepSeconds(0.2);
    EXPECT_EQ(StateOf(player), "Run");
    // Moving again must cancel the pending stand. By the next check 0.4 s have passed since the
    // stop, well beyond the quarter second, so a stand still pending would have shown as idle.
    player->MoveState(true);
    StepSeconds(0.2);
    EXPECT_EQ(StateOf(player), "Run") << "the stand was called off";

    player->MoveState(false);
    // With no move in between, 0.3 s is past the delay and the stand takes effect.
    StepSeconds(0.3);
    EXPECT_TRUE(player->AnimatorComponent->isIdle()) << StateOf(player);
}

// The seat's pose is played as the seat comes, which may be before this client has drawn the end of the walk that
// brought the player to the bench: that end leaves the seated player as it is, and only once it stands up do its
// moves choose its pose again.
TEST_F(PlayerMotionTest, TheEndOfAWalkDrawnAfterTheSeatLeavesASeatedPlayerAsItIs) {
    const Ref<PlayerObject> player = MakePlayer();
    Tick(2);
    player->MoveState(true);
    Tick(2);
    ASSERT_EQ(StateOf(player), "Run");

    // The flag is set directly and no seat pose is played, so the animator stays in Run. Run below
    // therefore means that nobody touched the pose, not that the player is running.
    player->mSitDownState = true;
    player->MoveState(false);
    Tick(25);
    EXPECT_EQ(StateOf(player), "Run") << "the stop stood the seated player up";
    player->MoveState(true);
    Tick(2);
    EXPECT_EQ(StateOf(player), "Run");

    player->mSitDownState = false;
    player->MoveState(false);
    // The same stop and the same 25 frames as above now lead to idle, which shows that the flag
    // alone held the pose.
    Tick(25);
    EXPECT_TRUE(player->AnimatorComponent->isIdle()) << StateOf(player);
}

TEST_F(PlayerMotionTest, HandstandsFollowTheMotionModeAndAStopOnTheHandsIsReported) {
    constexpr int kFollow = 15104, kFollowStop = 15360;
    const Ref<PlayerObject> player = MakePlayer();
    Tick(2);
    // The change notice passes just the property's name, so the value is written to the data
    // object before the unit is told to look.
    const auto mode = [&](int value) {
        player->DataObject->UpdateProperty("MoveType", Var(VarType::Int, value));
        player->OnObjectPropertyChange("MoveType");
    };
    // The stop mode comes first on purpose: it must not start a handstand by itself. The follow
    // mode then sets both fields, and 7 leaves them alone.
    mode(kFollowStop);
    EXPECT_EQ(player->isHandStand, 0) << "a stop without a handstand";
    EXPECT_EQ(player->justMovetype, 0);
    mode(kFollow);
    EXPECT_EQ(player->isHandStand, 1);
    EXPECT_EQ(player->justMovetype, kFollow);
    mode(7);
    EXPECT_EQ(player->justMovetype, kFollow) << "other modes change nothing";

    // Taking the messages empties the sender, so the list checked below holds the stop's report
    // and nothing from the setup.
    mSender->TakeCustoms();
    player->Transform()->SetPosition({1.5f, 0, 2});
    player->MoveState(false);
    // The report carries the stop mode 15360, although justMovetype holds the follow mode 15104,
    // and then the player's position as x, y and z.
    EXPECT_THAT(mSender->TakeCustoms(), testing::ElementsAre("301 15360 1.5f 0f 2f"));

    // Mode 0 ends the handstand and clears the remembered mode, after which the same MoveState
    // call sends nothing.
    mode(0);
    EXPECT_EQ(player->isHandStand, 0);
    EXPECT_EQ(player->justMovetype, 0);
    player->MoveState(false);
    EXPECT_TRUE(mSender->TakeCustoms().empty()) << "on its feet, a stop is not reported";
}

}  // namespace
}  // namespace kage
