// Other players on a model with the sample unit controller, moved as the server moves them.
#include <gtest/gtest.h>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "net/model/game_client.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "net/transport/outer_data.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "scene/game_scene_manager.h"
#include "support/game/resource_files.h"
#include "support/game/scene_managers.h"
#include "unit/anim/anim_fixture.h"
#include "unit/base/visual_object_manager.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/player_object.h"

namespace kage {
namespace {

using Mode = ClientConstDefine::MOTION_MODE;

// Answers every model request with a copy of one template.
class ModelShelf : public IResManager {
public:
    void LoadAsset(std::string_view, LoadComplete complete, Any key, std::string_view, bool, bool) override {
        complete(Any(model), key);
    }

    Ref<SceneObject> model;
};

class PlayerMotionTest : public AnimTest {
protected:
    PlayerMotionTest() {
        mFiles.Start(mEngine);
        AddSceneManagers(*mLaunch);
        NetManager::Instance()->GameClient = MakeShared<GameClient>();
        NetManager::Instance()->GameSender = mSender;
        GameSceneManager::Instance()->Init();
        const Ref<SceneObject> model = SceneObject::CreateDormant("Template");
        model->SetLayer(Layers::kInvisible);
        model->AddComponent<Animator>()->SetController(SampleController());
        SceneObject::Create("Headpoint", model->Transform())->Transform()->SetLocalPosition({0, 1.8f, 0});
        mModels->model = model;
        const Ref<BoxCollider> ground = Spawn<BoxCollider>("Ground");
        ground->SetCenter({0, -0.5f, 0});
        ground->SetSize({60, 1, 60});
        if (!NavMeshDataManager::Instance()) mLaunch->AddComponent<NavMeshDataManager>();
        NavMeshDataManager::Instance()->SetApplyGravity(true);
        IResManager::SetInstance(mModels);
        Step();
    }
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
    Tick(2);
    ASSERT_TRUE(player->AnimatorComponent->isIdle()) << StateOf(player);

    // A walking player reports a point ahead every few frames, and the server relays each report.
    for (int report = 1; report <= 6; ++report) {
        Relay(player, {0, 0, report * 1.0f}, Mode::MMODE_MOTION, 5);
        Tick(4);
        EXPECT_EQ(StateOf(player), "Run") << "report " << report;
    }
    EXPECT_GT(player->Position().z, 3) << "it covers the ground while it runs";

    Relay(player, player->Position(), Mode::MMODE_STOP, 0);
    Tick(25);
    EXPECT_TRUE(player->AnimatorComponent->isIdle()) << StateOf(player);
    EXPECT_FALSE(player->IsMoving());
}

}  // namespace
}  // namespace kage
