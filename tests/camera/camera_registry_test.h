// The camera manager on the local player of a unit registry, with an NPC beside it, and a shelf of templates by path.
#pragma once

#include "camera/camera_collision.h"
#include "camera/camera_test.h"
#include "engine/core/engine.h"
#include "unit/npc/npc_object.h"
#include "unit/registry/registry_fixture.h"

namespace kage {

// Answers each load by its path, with nothing for a path it was not given.
class PathShelf : public IResManager {
public:
    void LoadAsset(std::string_view path, LoadComplete complete, Any key, std::string_view, bool, bool) override {
        const Ref<SceneObject>* found = models.Find(path);
        complete(found ? Any(*found) : Any(), key);
    }
    Map<std::string, Ref<SceneObject>> models;
};

class CameraRegistryTest : public RegistryTest {
protected:
    static constexpr int64_t kNpcConfig = 100;

    CameraRegistryTest() {
        for (int mode = CameraMode_25DLock; mode <= CameraMode_LockTarget; ++mode) {
            CameraParamData::mCameraParamDic.Set(mode, TestCameraRow());
        }
        Engine::SetTargetFrameRate(30);
        ArriveOwn();
        mRole = mUnits->mRoleObject;
        mManager->Init(mRole, mCamera, CameraMode_3D);
        Object(Id(2), UnitObjectManager::UnitObjectType_Npc, "FunctionNpc", kNpcConfig);
        Arrive(Id(2));
        mUnits->AddObj(Id(2));
        mNpc = mUnits->FindUnitObject(Id(2)).As<NpcObject>();
        mNpc->NpcType = 3;
        mNpc->Transform()->SetPosition({4, 0, 4});
        IResManager::SetInstance(mShelf);
    }
    ~CameraRegistryTest() override {
        Engine::SetTargetFrameRate(0);
        IResManager::SetInstance(nullptr);
    }

    // Frames of the main loop with the timers ticking.
    void Run(double seconds) {
        for (double spent = 0; spent < seconds; spent += kFrameSeconds) {
            Step();
            mManager->OnLateUpdate();
            mTimers->OnUpdate();
        }
    }

    Ref<Camera> mCamera = Spawn<Camera>("GameSceneCamera(Clone)");
    Ref<CameraCollision> mProbe = mCamera->Object()->AddComponent<CameraCollision>();
    Ref<CameraManager> mManager = mLaunch->AddComponent<CameraManager>();
    Ref<PathShelf> mShelf = mLaunch->AddComponent<PathShelf>();
    Ref<RoleObject> mRole;
    Ref<NpcObject> mNpc;
};

}  // namespace kage
