// The camera at the end of a walk that the player's mover finds and follows itself, as a go-to request, a walk after
// a team mate or the walk to a fight starts it.
#include <functional>
#include <utility>

#include "camera/camera_test.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "net/model/game_scene_obj.h"
#include "support/engine/flat_nav_mesh.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"

namespace kage {
namespace {

class CameraWalkEnd : public CameraTest {
protected:
    CameraWalkEnd() {
        SpawnFlatNavMesh(20);

        mRole->IsEmptyRes = true;
        mRole->DataObject = MakeShared<GameSceneObj>();
        mRole->DataObject->UpdateProperty("MoveSpeed", Var(VarType::Float, 4.0f));
        // A body that stands idle, as a path request waits for.
        const auto controller = MakeShared<AnimatorController>();
        AnimatorLayer layer;
        for (const char* state : {"Idle", "Run"}) layer.states.Add({.name = state, .loop = true});
        controller->layers.Add(std::move(layer));
        const Ref<SceneObject> model = SceneObject::Create("Model", mRole->Transform());
        mRole->ModelObject = model;
        model->AddComponent<Animator>()->SetController(controller);
        mRole->AnimatorComponent = model->AddComponent<AnimatorComponent>();
        mRole->FSMComponent = model->AddComponent<FSMComponent>();
        mRole->AnimatorComponent->UnitObject = mRole;
        mRole->AnimatorComponent->Init();
        mRole->FSMComponent->UnitObject = mRole;
        mRole->FSMComponent->Init();
        mMover = mRole->Object()->AddComponent<MoveComponent>();
        mMover->UnitObject = mRole;
        mMover->Initialize();
        mRole->MoveComponent = mMover;
        mManager->SetSetPathAutoRotate(true);
        mNav->SetApplyGravity(true);
    }

    // A frame as the main loop runs it: the mover steps and the unit turns the way it walks, then the camera follows.
    void WalkFrame() {
        mMover->UpdateMove();
        if (mRole->IsMoving()) mRole->Transform()->SetRotation(mRole->targetRotation);
        Step();
        mManager->OnLateUpdate();
    }

    float Yaw(Quaternion rotation) const { return rotation.EulerAngles().y; }

    Ref<NavMeshDataManager> mNav = mLaunch->AddComponent<NavMeshDataManager>();
    Ref<MoveComponent> mMover;
};

// Both ways a walk starts: the mover's own path request, as a go-to request or the walk to a fight starts it, and a
// route that a script hands the mover corner by corner, as the quest tracker's walk does (PathWalk.lua).
TEST_F(CameraWalkEnd, AWalkEndsWithTheCameraOverThePlayersShoulderHoweverItStarted) {
    const auto byRequest = [&] { mMover->SetFindPathMove({6, 0, 0}, 4, true, false, true); };
    const auto byScript = [&] {
        mRole->SetIsFindingPath(true);
        mMover->SetCharacterEnabled(false);
        mMover->Move({6, 0, 0}, 4, true, true);
    };
    for (const auto& [what, start] :
         {std::pair<const char*, std::function<void()>>{"a path request", byRequest}, {"a script's route", byScript}}) {
        mRole->Transform()->SetPosition({0, 0, 0});
        mRole->Transform()->SetRotation(Quaternion::Identity());
        mManager->InitCameraPosition();
        // The player turned the camera a while ago: auto-follow comes back with the walk.
        mManager->mNextToAutoModeTime = -1;
        start();
        for (int frame = 0; frame < 30 && !mRole->IsFindingPath(); ++frame) WalkFrame();
        ASSERT_TRUE(mRole->IsFindingPath()) << what;
        for (int frame = 0; frame < 600 && mRole->IsFindingPath(); ++frame) WalkFrame();
        ASSERT_FALSE(mRole->IsFindingPath()) << what;
        for (int frame = 0; frame < 600; ++frame) WalkFrame();

        // She faces east, where whom she walked to stands a couple of metres on: over her shoulder he stands beside
        // her in the picture, where her body, 8 m from the lens, spans 2 degrees.
        const float facing = Yaw(mRole->Transform()->Rotation());
        ASSERT_NEAR(facing, 90, 1) << what;
        EXPECT_NEAR(std::abs(Yaw(mManager->mCameraQuaternion) - facing), 20, 1.5f) << what;
        const auto flat = [](Vector3 v) { return Vector3{v.x, 0, v.z}; };
        const Vector3 met = Looked() + Vector3{1.7f, 0, 0};
        EXPECT_GT(Vector3::Angle(flat(Looked() - CameraPosition()), flat(met - CameraPosition())), 3.0f) << what;
        EXPECT_LT(AimError(), 0.1f) << what;
    }
}

}  // namespace
}  // namespace kage
