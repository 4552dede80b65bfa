// Units made by the unit base from their server objects, on a model that carries a unit controller.
#include <gmock/gmock.h>

#include "engine/core/layers.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "support/game/model_shelf.h"
#include "unit/anim/anim_fixture.h"
#include "unit/base/visual_object_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

// Offers one template model through a ModelShelf that is installed as the resource manager, so
// units created here get a model with an animator and a Headpoint. The destructor takes the shelf
// out again, because the manager's instance is shared beyond this fixture.
class UnitModelTest : public AnimTest {
protected:
    UnitModelTest() {
        const Ref<SceneObject> model = SceneObject::CreateDormant("Template");
        model->SetLayer(Layers::kInvisible);
        model->AddComponent<Animator>()->SetController(SampleController());
        SceneObject::Create("Headpoint", model->Transform())->Transform()->SetLocalPosition({0, 1.8f, 0});
        // mModels already exists here, since default member initialisers run before the
        // constructor's body.
        mModels->model = model;
        IResManager::SetInstance(mModels);
        Step();
    }
    ~UnitModelTest() override { IResManager::SetInstance(nullptr); }

    // Makes a unit of the given class in a fresh holder. The script decides which components it
    // gets: an empty one gives the local player a state machine, "FunctionNpc" gives none.
    template <class Kind>
    Ref<Kind> Make(std::string script) {
        const Shared<GameSceneObj> data = MakeShared<GameSceneObj>();
        data->UpdateProperty("Resource", Var(VarType::String, "20001"));
        data->UpdateProperty("Script", Var(VarType::String, std::move(script)));
        // The run test expects a SpeedRatio of 1.5, which is (4 + 2) / 4 with these two speeds.
        data->UpdateProperty("RunSpeed", Var(VarType::Float, 4.0f));
        data->UpdateProperty("RunSpeedAdd", Var(VarType::Float, 2.0f));
        const Shared<VisualObject> holder = mHolders->CreateVisualObject({}, 0);
        const Ref<Kind> unit = holder->mVisualObject->AddComponent<Kind>();
        unit->Index = holder->mIndex;
        unit->SetTransform(holder->mVisualObject->Transform());
        unit->DataObject = data;
        // The counter goes up before use, so the first unit is ObjID(1, 1) and no two units of a
        // test share an ident.
        unit->Ident = ObjID(++mNextIdent, 1);
        // CreateObject comes last because it builds the unit from the data and transform assigned
        // above.
        unit->CreateObject();
        return unit;
    }

    const Ref<PoolManager> mPool = Spawn<PoolManager>("Pool");
    const Ref<VisualObjectManager> mHolders = Spawn<VisualObjectManager>("Holders");
    const Ref<ModelShelf> mModels = Spawn<ModelShelf>("Models");
    uint32_t mNextIdent = 0;
};

TEST_F(UnitModelTest, TheLocalPlayerIdlesRunsAndJumpsThroughItsController) {
    const Ref<RoleObject> role = Make<RoleObject>("");
    ASSERT_TRUE(role->AnimatorComponent && role->FSMComponent);
    ASSERT_TRUE(role->AnimatorComponent->mAnimator);
    Step();
    EXPECT_EQ(StateOf(role), "Idle");
    EXPECT_EQ(LogicalState(role), "FSMSTATE_IDLE");
    EXPECT_THAT(mSender->TakeCustoms(), testing::Contains("11 'Idle' 0"));

    role->AnimatorComponent->ForcePlayAction("Run", false, false, 0);
    Step(2);
    EXPECT_EQ(LogicalState(role), "FSMSTATE_RUN");
    EXPECT_FLOAT_EQ(AnimatorOf(role)->GetFloat("SpeedRatio"), 1.5f);

    // The jump calls follow the order start, up, end. The logical state is JUMP until the end
    // call, and within the next 1.2 seconds both the controller and the logical state return to
    // idle with no further call.
    role->AnimatorComponent->PlayJump();
    Step();
    role->AnimatorComponent->PlayJumpUp();
    Step();
    EXPECT_EQ(LogicalState(role), "FSMSTATE_JUMP");
    role->AnimatorComponent->PlayJumpEnd();
    StepSeconds(1.2);
    EXPECT_EQ(StateOf(role), "Idle");
    EXPECT_EQ(LogicalState(role), "FSMSTATE_IDLE");
}

TEST_F(UnitModelTest, AnNpcWithoutAStateMachineStillAnimates) {
    const Ref<NpcObject> npc = Make<NpcObject>("FunctionNpc");
    ASSERT_TRUE(npc->AnimatorComponent);
    // With no state machine there is no logical state to ask for, so the run is checked through
    // the animator's state and isRun.
    EXPECT_FALSE(npc->FSMComponent);
    Step();
    npc->AnimatorComponent->ForcePlayAction("Run", true, false, 0);
    Step(2);
    EXPECT_EQ(StateOf(npc), "Run");
    EXPECT_TRUE(npc->AnimatorComponent->isRun());
}

}  // namespace
}  // namespace kage
