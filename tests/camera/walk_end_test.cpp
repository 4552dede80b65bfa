// The camera at the end of a walk that the player's mover finds and follows itself, as a go-to request, a walk after
// a team mate or the walk to a fight starts it.
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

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

    // Both ways a walk starts: the mover's own path request, as a go-to request or the walk to a fight starts it, and
    // a route that a script hands the mover corner by corner, as the quest tracker's walk does (PathWalk.lua).
    using Start = std::pair<const char*, std::function<void()>>;
    std::vector<Start> Starts(Vector3 to) {
        return {{"a path request", [this, to] { mMover->SetFindPathMove(to, 4, true, false, true); }},
                {"a script's route", [this, to] {
                     mRole->SetIsFindingPath(true);
                     mMover->SetCharacterEnabled(false);
                     mMover->CameraFollowsPath();
                     mMover->Move(to, 4, true, true);
                 }}};
    }

    Ref<NavMeshDataManager> mNav = mLaunch->AddComponent<NavMeshDataManager>();
    Ref<MoveComponent> mMover;
};

TEST_F(CameraWalkEnd, AWalkEndsWithTheCameraOverThePlayersShoulderHoweverItStarted) {
    for (const auto& [what, start] : Starts({6, 0, 0})) {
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

// A walk by the stick leaves the camera where he turned it, and with no auto-follow: he walked at the lens, which
// looked at his face. A walk that the mover or a script then leads turns it behind him, so that he sees the way ahead.
TEST_F(CameraWalkEnd, AWalkThatIsLedTurnsTheCameraBehindHimAfterAWalkByTheStick) {
    for (const auto& [what, start] : Starts({6, 0, 0})) {
        mRole->Transform()->SetPosition({0, 0, 0});
        mRole->Transform()->SetEulerAngles({0, 270, 0});
        mManager->InitCameraPosition();
        // As the stick leaves it after a walk at the lens: looking west at his face, turned by no drag.
        mManager->SetmSmooth(true);
        mManager->mCameraQuaternion = mManager->mDesertRotate = Quaternion::Euler(12, 270, 0);
        mManager->SetInAutoMode(false);
        for (int frame = 0; frame < 30; ++frame) WalkFrame();
        ASSERT_GT(std::abs(Yaw(mManager->mCameraQuaternion) - 90), 170) << what;
        start();
        for (int frame = 0; frame < 30 && !mRole->IsFindingPath(); ++frame) WalkFrame();
        ASSERT_TRUE(mRole->IsFindingPath()) << what;
        for (int frame = 0; frame < 600 && mRole->IsFindingPath(); ++frame) WalkFrame();
        for (int frame = 0; frame < 300; ++frame) WalkFrame();
        // He faces east, the way he walked; the camera looks that way over his shoulder.
        ASSERT_NEAR(Yaw(mRole->Transform()->Rotation()), 90, 1) << what;
        EXPECT_LT(std::abs(Yaw(mManager->mCameraQuaternion) - 90), 21.5f) << what;
    }
}

}  // namespace
}  // namespace kage
