// The plate manager under an interface root, a camera that looks north from the origin, and a local player on it.
#pragma once

#include <gmock/gmock.h>

#include "camera/camera_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "net/model/game_scene_obj.h"
#include "resources/res_manager.h"
#include "support/game/app_test.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_pool.h"
#include "ui/widgets/gui_sprite_name.h"
#include "ui/widgets/inline_text.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

// Holds each load until the test delivers it.
class HeldLoads : public IResManager {
public:
    // Nothing completes here. The callback and its user value wait in mRequests under the path
    // alone, so an asset load and an interface load of one path share a single entry.
    void LoadAsset(std::string_view path, LoadComplete complete, Any user, std::string_view, bool, bool) override {
        mRequests.Set(path, {std::move(complete), std::move(user)});
    }
    void LoadUIAsset(std::string_view path, LoadComplete complete, Any user, std::string_view, bool) override {
        // Both kinds of load end up in one map, so this count is what tells a test that an
        // interface load was asked for.
        ++mInterfaceLoads;
        mRequests.Set(path, {std::move(complete), std::move(user)});
    }
    bool Requested(std::string_view path) const { return mRequests.Contains(path); }
    void Deliver(std::string_view path, const Any& asset) {
        // The path must have been requested. The pair is copied out and its entry removed before
        // the callback runs, so a callback that asks for the same path again leaves a fresh
        // request behind instead of losing it.
        const auto [complete, user] = mRequests.At(path);
        mRequests.Remove(path);
        complete(asset, user);
    }

    // Interface loads asked for so far.
    int mInterfaceLoads = 0;

private:
    // Makes this component the IResManager instance, so that loads made through the instance land
    // in mRequests.
    void OnCreated() override { SetInstance(this); }

    Map<std::string, std::pair<LoadComplete, Any>> mRequests;
};

// Builds the HUD scene on top of any test base that offers mLaunch and Step(). Both depend on the
// template parameter, hence the this-> and the template keyword in the calls below.
template <class Base>
class WithHud : public Base {
protected:
    explicit WithHud(auto... arguments) : Base(arguments...) {
        Screen::SetDisplaySize(400, 300);
        mRoot = SceneObject::Create("UIRoot");
        mRoot->KeepAcrossScenes();
        const Ref<SceneObject> extend = Child("CanvasExtend", mRoot);
        mCanvas = extend->AddComponent<Canvas>();
        // Plates and floating numbers have separate roots, siblings under the one canvas, so a
        // test can count or measure the numbers without meeting a plate.
        mHudRoot = RectTransform::Of(Child("HUD", extend)->Transform());
        mNumRoot = RectTransform::Of(Child("HUDNum", extend)->Transform());

        mLoads = this->mLaunch->template AddComponent<HeldLoads>();
        mCameras = this->mLaunch->template AddComponent<CameraManager>();
        mUnits = this->mLaunch->template AddComponent<UnitObjectManager>();
        // Added after the canvas roots, the loader, and the camera and unit managers, so all of
        // those exist by the time the plate manager is created.
        mManager = this->mLaunch->template AddComponent<HUDManager>();
        mCamera = SceneObject::Create("Camera")->AddComponent<Camera>();
        mCameras->mCurrentCamera = mCamera;
        // Ranges in metres that the tests place their units against: a unit at 3 is inside all of
        // them and one at 30 is outside all of them. Tests that need another limit overwrite
        // these.
        mManager->CameraDistance = 10;
        mManager->NpcNameDistance = 10;
        mManager->FuncIconDistance = 20;

        mRole = SceneObject::Create("Role")->AddComponent<RoleObject>();
        // The component is handed its transform explicitly before the unit manager learns of it as
        // the local player.
        mRole->SetTransform(mRole->Object()->Transform());
        mUnits->mRoleObject = mRole;
    }

    static Ref<SceneObject> Child(std::string name, Ref<SceneObject> parent) {
        const Ref<SceneObject> child = SceneObject::Create(std::move(name), parent->Transform());
        // The rect transform is added at once because callers pass the result straight to
        // RectTransform::Of or hang canvas parts on it.
        child->AddComponent<RectTransform>();
        return child;
    }

    // An object for a plate to stand over, `ahead` metres in front of the camera.
    Ref<SceneTransform> Owner(float ahead, float aside = 0) {
        const Ref<SceneObject> owner = SceneObject::Create("Owner");
        // `aside` goes to x and `ahead` to z with the feet at height 0, so Owner(5, 2) stands at
        // (2, 0, 5).
        owner->Transform()->SetPosition({aside, 0, ahead});
        return owner->Transform();
    }

    // A unit bound to a server object, `ahead` metres in front of the camera.
    Ref<IUnitObject> Unit(float ahead, float aside = 0) {
        const Ref<SceneTransform> holder = Owner(ahead, aside);
        const Ref<IUnitObject> unit = holder->Object()->template AddComponent<IUnitObject>();
        unit->SetTransform(holder);
        // An empty server object, so that a test can set properties such as CampValue on it before
        // the plate reads them.
        unit->DataObject = MakeShared<GameSceneObj>();
        return unit;
    }

    // The parts that the NPC plate looks for.
    static Ref<SceneObject> NpcTemplate() {
        // Dormant, so the template itself stays out of the scene. The children carry their own
        // active flags: taskIcon, emoticon and WarUnit start off, while Name and speak start on.
        const Ref<SceneObject> root = SceneObject::CreateDormant("HUDNPCUI");
        root->AddComponent<RectTransform>();
        const Ref<SceneObject> icon = Child("taskIcon", root);
        icon->AddComponent<Image>();
        icon->AddComponent<GUISpriteName>();
        icon->SetActive(false);
        // The plate writes its colours as tags inside the text, which need rich text.
        Child("Name", root)->AddComponent<TextLabel>()->SetRichText(true);
        const Ref<SceneObject> speak = Child("speak", root);
        speak->AddComponent<Image>();
        Child("speakContent", speak)->AddComponent<InlineText>();
        const Ref<SceneObject> emoticon = Child("emoticon", root);
        emoticon->SetActive(false);
        for (const char* name : {"smile", "cry"}) Child(name, emoticon)->SetActive(false);
        const Ref<SceneObject> war = Child("WarUnit", root);
        war->SetActive(false);
        for (const char* name : {"Flag", "Summon"}) {
            const Ref<SceneObject> frame = Child(name, war);
            frame->AddComponent<Image>();
            // Gives the paths WarUnit/Flag/FlagSprite and WarUnit/Summon/SummonSprite. The inner
            // image is of the filled type because its fill amount serves as the gauge.
            const Ref<SceneObject> sprite = Child(std::string(name) + "Sprite", frame);
            sprite->AddComponent<Image>()->SetType(ImageType::Filled);
            sprite->AddComponent<GUISpriteName>();
        }
        return root;
    }

    Ref<HUD> Take(HUDManager::HUDType type) { return mManager->GetHUD()->GetCacheHUD(type); }
    // Hands the plate back to the pool, from which a later Take may return the same object.
    void Free(Ref<HUD> hud) { mManager->GetHUD()->FreeHud(hud); }

    // Up to and including the next frame whose number is a multiple of `period`.
    void StepToMultiple(int period) {
        // Steps at least once, even when the count is already a multiple: with a period of 10,
        // frame 20 runs on to 30, and frame 23 takes seven steps.
        do {
            this->Step();
        } while (Time::FrameCount() % period != 0);
    }

    Ref<SceneObject> mRoot;
    Ref<Canvas> mCanvas;
    Ref<RectTransform> mHudRoot;
    Ref<RectTransform> mNumRoot;
    Ref<HeldLoads> mLoads;
    Ref<CameraManager> mCameras;
    Ref<UnitObjectManager> mUnits;
    Ref<HUDManager> mManager;
    Ref<Camera> mCamera;
    Ref<RoleObject> mRole;
};

class HudTest : public WithHud<AppTest> {};

// Gives `unit` a model that draws a box of `size` standing on his feet, turned `turn` degrees, with a hat's brim `hat`
// wide over it where `hat` is more than 0, and his head point `head` over his feet (0: 0.15 m over the body).
inline void GiveABody(const Ref<IUnitObject>& unit, Vector3 size = {0.6f, 1.7f, 0.6f}, float turn = 0, float hat = 0,
                      float head = 0) {
    const Ref<SceneObject> model = SceneObject::Create("Model", unit->Transform());
    model->Transform()->SetLocalPosition({});
    model->Transform()->SetLocalEulerAngles({0, turn, 0});
    const Ref<SceneObject> body = SceneObject::Create("Body", model->Transform());
    // Raised by half its height so that the box stands on the feet: a 1.7 m body has its middle at
    // 0.85 m.
    body->Transform()->SetLocalPosition({0, size.y / 2, 0});
    body->Transform()->SetLocalScale(size);
    body->AddComponent<SkinnedMeshRenderer>()->mesh = Mesh::Cube();
    if (hat > 0) {
        const Ref<SceneObject> brim = SceneObject::Create("Hat", model->Transform());
        // The brim is 0.1 m thick and straddles the top of the body: over a 1.7 m body it reaches
        // from 1.65 to 1.75 m, still below the default head point at 1.85 m.
        brim->Transform()->SetLocalPosition({0, size.y - 0.05f, 0});
        brim->Transform()->SetLocalScale({hat, 0.1f, hat});
        brim->AddComponent<SkinnedMeshRenderer>()->mesh = Mesh::Cube();
    }
    unit->ModelObject = model;
    const Ref<SceneObject> point = SceneObject::Create("Headpoint", model->Transform());
    // A child of the model, so it turns with the body. A `head` of 0 or less picks the default,
    // 1.7 + 0.15 = 1.85 m for the standard size.
    point->Transform()->SetLocalPosition({0, head > 0 ? head : size.y + 0.15f, 0});
    unit->HeadPoint = point->Transform();
}

}  // namespace kage
