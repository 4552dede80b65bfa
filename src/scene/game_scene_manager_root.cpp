// The objects that every game scene is given: its root, its camera and its colliders.
#include <limits>

#include "camera/camera_collision.h"
#include "camera/camera_manager.h"
#include "camera/cel_shading_light.h"
#include "camera/lens_flare.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/day_night.h"
#include "scene/game_scene_manager.h"
#include "scene/quality_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// Null if the asset is empty or no scene object, so the callers test the result or ignore it. What
// they change is the copy, not the loaded template.
Ref<SceneObject> CopyOf(const Any& asset) {
    const auto original = asset.As<Ref<SceneObject>>();
    return original ? SceneObject::Instantiate(original) : nullptr;
}

void LoadSceneTemplate(const std::string& folder, const char* name, LoadComplete complete) {
    IResManager::Instance()->LoadAsset(ResourcesDefine::mScenePath + folder + "/" + name, std::move(complete), {},
                                       IResExtend::Prefab, false, false);
}

// The camera object arrives as the second argument because SetUpCamera passes it along with the
// load request. It is checked before the copy is made, so no stray box is left in the scene when
// there is no camera to hang it on.
void AttachCollisionBox(const Any& asset, const Any& cameraObject) {
    const auto camera = cameraObject.As<Ref<SceneObject>>();
    const Ref<SceneObject> box = camera ? CopyOf(asset) : nullptr;
    if (!box) return;
    // The box serves as a collider alone, so it is not drawn.
    if (const auto renderer = box->GetComponent<Renderer>()) renderer->SetEnabled(false);
    box->AddComponent<CameraCollision>();
    // As a trigger it reports what it overlaps without pushing anything away.
    box->GetOrAddComponent<BoxCollider>()->isTrigger = true;
    box->Transform()->SetParent(camera->Transform());
    GameTools::ResetTransform(box->Transform());
    box->SetLayer(Layers::kNpc);
    // With gravity on, the body would fall away from the camera it is attached to.
    box->AddComponent<Rigidbody>()->useGravity = false;
}

void SetUpCamera(const Any& asset, const Any&) {
    const Ref<SceneObject> object = CopyOf(asset);
    if (!object) return;
    // A template without a camera is logged but not given up: the next line adds the component and
    // the set-up goes on.
    if (!object->GetComponent<Camera>()) LogManager::LogError("LoadGameSceneCameraComplete camera is null");
    const Ref<Camera> camera = object->GetOrAddComponent<Camera>();
    // A light that comes with the template takes precedence; otherwise one is added to the camera
    // object, so there is a light to register in either case.
    const auto light = object->GetComponentInChildren<CelShadingLight>();
    CelShadingLight::RegisterActiveLight(light ? light : object->AddComponent<CelShadingLight>());
    camera->allowMultisampling = true;
    IResManager::Instance()->LoadAssetSync(ResourcesDefine::mCollisionCubePath, &AttachCollisionBox, object,
                                           IResExtend::Prefab, true);

    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    // The saved value is used as a mode for the two 2.5D settings alone. Anything else, including
    // a value that matches no mode, becomes CameraMode_3D and is not cast.
    const int angle = prefs->ViewAngle();
    const bool isFixed = angle == CameraMode_25DLock || angle == CameraMode_25;
    CameraManager::Instance()->Init(LocalPlayer(), camera, isFixed ? static_cast<CameraMode>(angle) : CameraMode_3D);
    prefs->SetViewAngle();
    QualityManager::Instance()->SetDeviceQuality();

    // A player can enter a scene already dead, so the grey picture is started from the server's
    // data here, after CameraManager has been given the new camera.
    if (const Shared<GameObj> player = LocalPlayerData(); player && player->QueryPropInt("Dead") == 1)
        CameraManager::Instance()->StartColorGray(std::numeric_limits<int>::max());
}

}  // namespace

// Everything else hangs on the root: if its copy fails, neither the camera nor the colliders are
// requested and mainLight is not looked up.
void GameSceneManager::LoadGameRootComplete(const Any& asset, const Any&) {
    const Ref<SceneObject> root = CopyOf(asset);
    if (!root) return;
    LoadSceneTemplate(SceneRes, "GameSceneCamera", &SetUpCamera);
    mainLight = SceneObject::Find("MainLight");
    // The folder comes from the scene table and not from SceneRes, so scenes with different names
    // can share one set of colliders.
    LoadSceneTemplate(SceneColliders, "colliders", [](const Any& colliders, const Any&) { CopyOf(colliders); });
    if (const Ref<DayNight> dayNight = DayNight::Instance()) dayNight->rootGo = root;
    if (const auto flare = root->GetComponentInChildren<LensFlare>()) CameraManager::Instance()->SetLensFlare(flare);
}

}  // namespace kage
