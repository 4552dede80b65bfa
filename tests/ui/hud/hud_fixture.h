// The plate manager under an interface root, a camera that looks north from the origin, and a local player on it.
#pragma once

#include <gmock/gmock.h>

#include "camera/camera_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "support/game/app_test.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_pool.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

template <class Base>
class WithHud : public Base {
protected:
    explicit WithHud(auto... arguments) : Base(arguments...) {
        Screen::SetDisplaySize(400, 300);
        mRoot = SceneObject::Create("UIRoot");
        mRoot->KeepAcrossScenes();
        const Ref<SceneObject> extend = Child("CanvasExtend", mRoot);
        mCanvas = extend->AddComponent<Canvas>();
        mHudRoot = RectTransform::Of(Child("HUD", extend)->Transform());
        mNumRoot = RectTransform::Of(Child("HUDNum", extend)->Transform());

        mCameras = this->mLaunch->template AddComponent<CameraManager>();
        mUnits = this->mLaunch->template AddComponent<UnitObjectManager>();
        mManager = this->mLaunch->template AddComponent<HUDManager>();
        mCamera = SceneObject::Create("Camera")->AddComponent<Camera>();
        mCameras->mCurrentCamera = mCamera;
        mManager->CameraDistance = 10;
        mManager->NpcNameDistance = 10;
        mManager->FuncIconDistance = 20;

        mRole = SceneObject::Create("Role")->AddComponent<RoleObject>();
        mUnits->mRoleObject = mRole;
    }

    static Ref<SceneObject> Child(std::string name, Ref<SceneObject> parent) {
        const Ref<SceneObject> child = SceneObject::Create(std::move(name), parent->Transform());
        child->AddComponent<RectTransform>();
        return child;
    }

    // An object for a plate to stand over, `ahead` metres in front of the camera.
    Ref<SceneTransform> Owner(float ahead, float aside = 0) {
        const Ref<SceneObject> owner = SceneObject::Create("Owner");
        owner->Transform()->SetPosition({aside, 0, ahead});
        return owner->Transform();
    }

    Ref<HUD> Take(HUDManager::HUDType type) { return mManager->GetHUD()->GetCacheHUD(type); }
    void Free(Ref<HUD> hud) { mManager->GetHUD()->FreeHud(hud); }

    // Up to and including the next frame whose number is a multiple of `period`.
    void StepToMultiple(int period) {
        do {
            this->Step();
        } while (Time::FrameCount() % period != 0);
    }

    Ref<SceneObject> mRoot;
    Ref<Canvas> mCanvas;
    Ref<RectTransform> mHudRoot;
    Ref<RectTransform> mNumRoot;
    Ref<CameraManager> mCameras;
    Ref<UnitObjectManager> mUnits;
    Ref<HUDManager> mManager;
    Ref<Camera> mCamera;
    Ref<RoleObject> mRole;
};

class HudTest : public WithHud<AppTest> {};

}  // namespace kage
