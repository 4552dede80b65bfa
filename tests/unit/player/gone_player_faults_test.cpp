// The keys and the stick hold the player by a weak handle: once its unit is gone they steer and report nothing.
#include "camera/camera_manager.h"
#include "combat/buff_component.h"
#include "combat/skill_component.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "support/base/log_capture.h"
#include "support/game/app_test.h"
#include "support/game/recording_sender.h"
#include "unit/player/role_control_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

class ControlGonePlayer : public AppTest {
protected:
    ControlGonePlayer() {
        mUnits->mRoleObject = mRole;
        mRole->SetTransform(mRole->Object()->Transform());
        mRole->DataObject = MakeShared<GameSceneObj>();
        mRole->DataObject->UpdateProperty("MoveSpeed", Var(VarType::Float, 6.0f));
        mRole->SkillComponent = mRole->Object()->AddComponent<SkillComponent>();
        mRole->BuffComponent = mRole->Object()->AddComponent<BuffComponent>();
        mCameras->mCurrentCamera = mCamera;
    }

    void Tick(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            mControl->OnUpdate();
        }
    }

    LogCapture mLog;
    Ref<UnitObjectManager> mUnits = mLaunch->AddComponent<UnitObjectManager>();
    Ref<CameraManager> mCameras = mLaunch->AddComponent<CameraManager>();
    Ref<RoleControlManager> mControl = mLaunch->AddComponent<RoleControlManager>();
    Ref<Camera> mCamera = Spawn<Camera>("GameSceneCamera(Clone)");
    Ref<RoleObject> mRole = Spawn<RoleObject>("Role");
    Shared<RecordingSender> mSender = RecordingSender::Install();
};

TEST_F(ControlGonePlayer, KeysAndStickOnAGonePlayerSteerAndSendNothing) {
    // A bow walk reports every step, so that a report after the player has gone would show.
    mRole->mIsArrow = true;
    mRole->mAtkPress = true;
    InputFeed::KeyDown(Key::W);
    Tick(2);
    ASSERT_TRUE(mControl->mIsPress);
    ASSERT_FALSE(mSender->TakeHex().empty());

    SceneObject::Destroy(mRole->Object());
    Tick(3);
    ASSERT_FALSE(mRole);
    ASSERT_FALSE(mControl->mRole);
    mControl->mOffset = {0, 0, 1, 0};
    Tick(3);
    EXPECT_EQ(mControl->GetJoyStickForward(), Vector3::Zero());
    mControl->SendStop2Server();
    InputFeed::KeyUp(Key::W);
    mControl->mOffset = {};
    Tick(2);
    EXPECT_TRUE(mSender->TakeHex().empty());
    EXPECT_TRUE(mLog.Errors().empty()) << mLog.Errors().front();
}

}  // namespace
}  // namespace kage
