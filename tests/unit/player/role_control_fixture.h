// The local player's unit under the keys and the stick: its registry, the camera it steers by, the control manager,
// and the messages it sends.
#pragma once

#include "camera/camera_manager.h"
#include "combat/buff_component.h"
#include "combat/skill_component.h"
#include "engine/render/camera.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "support/game/unit_animator.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

class RoleControlTest : public AppTest {
protected:
    RoleControlTest() {
        mUnits->mRoleObject = mRole;
        mRole->SetTransform(mRole->Object()->Transform());
        mRole->DataObject = MakeShared<GameSceneObj>();
        mRole->DataObject->UpdateProperty("MoveSpeed", Var(VarType::Float, 6.0f));
        mRole->SkillComponent = mRole->Object()->AddComponent<SkillComponent>();
        mRole->BuffComponent = mRole->Object()->AddComponent<BuffComponent>();
        mCameras->mCurrentCamera = mCamera;
    }

    // A frame of the main loop: input comes in, then the manager ticks.
    void Tick(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            mControl->OnUpdate();
        }
    }

    // Gives the player a model whose animator idles and runs.
    void GiveRunningAnimator() { GiveAnimator(mRole, {"Idle", "Run"}, "Body"); }

    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<CameraManager> mCameras = mLaunch->AddComponent<CameraManager>();
    Ref<RoleControlManager> mControl = mLaunch->AddComponent<RoleControlManager>();
    Ref<Camera> mCamera = Spawn<Camera>("GameSceneCamera(Clone)");
    Ref<RoleObject> mRole = Spawn<RoleObject>("Role");
    Shared<RecordingSender> mSender = RecordingSender::Install();
};

}  // namespace kage
