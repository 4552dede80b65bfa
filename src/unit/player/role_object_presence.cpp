// The local player's presence beyond its model: the shadow circle, the air-wall probe, team follow, the look-at point
// and the camera action of the fight state.
#include <algorithm>

#include "camera/camera_manager.h"
#include "common/client_event_manager.h"
#include "common/game_define.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/game_command.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "scene/quality_manager.h"
#include "unit/move/air_walk_role_collision.h"
#include "unit/move/move_component.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// The circle lies this far above the ground, so that it is not hidden in it.
constexpr float kShadowLift = 0.01f;
// The ground is probed from this far above the unit.
constexpr float kGroundProbeRise = 0.5f;
// The circle's scale on the ground.
constexpr float kShadowScale = 3;
// A member further than this away who runs fast makes the follower ask to run fast too, in metres.
constexpr float kFollowFastRunDistance = 3;
// The fight state that means in fight.
constexpr int kInFight = 1;

// Without navigation data the unit's own height counts as the ground, so its height above ground
// is 0 and the circle keeps its full size.
float GroundBelow(Vector3 position) {
    const Ref<NavMeshDataManager> navigation = NavMeshDataManager::Instance();
    return navigation ? navigation->GetGroundHeight(position, kGroundProbeRise) : position.y;
}

}  // namespace

// ---- Shadow circle

ShadowCircleLook ShadowCircleAt(float heightAboveGround) {
    // The circle shrinks and fades with height. On the ground the scale is 3 and the alpha
    // 105/255, because 171 is capped. At height 5, h is 0.5, which gives scale 2.5 and alpha
    // 21/255. The cap holds up to a height of 2.2.
    const float h = heightAboveGround / 10;
    return {kShadowScale - h, std::min(171 - 300 * h, 105.0f) / 255};
}

// Takes the circle from the pool at once if one is there, and otherwise requests the prefab and
// finishes in OnCircleShadowComplete.
void RoleObject::SetCircleShadow() {
    if (CircleShadow || !Transform()) return;
    const std::string& path = ResourcesDefine::mCharacterLowConfCircleShadowPath;
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (pool && pool->InPool(path)) {
        PlaceCircleShadow(pool->GetPool(path));
        return;
    }
    if (const Ref<IResManager> resources = IResManager::Instance()) {
        resources->LoadAsset(path, {this, &RoleObject::OnCircleShadowComplete}, {}, IResExtend::Prefab, true, true);
    }
}

void RoleObject::OnCircleShadowComplete(const Any& asset, const Any& /*userData*/) {
    // Everything is tested again here, because the unit may have been destroyed, or have got a
    // circle, between the request and this call.
    if (IsDestroyed || !Transform() || !asset.Is<Ref<SceneObject>>()) return;
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    if (!original || CircleShadow) return;
    PlaceCircleShadow(SceneObject::Instantiate(original));
}

void RoleObject::PlaceCircleShadow(Ref<SceneObject> circle) {
    if (!circle) return;
    CircleShadow = circle;
    // The pool files it back under this name.
    circle->SetName(ResourcesDefine::mCharacterLowConfCircleShadowPath);
    circle->Transform()->SetParent(Transform());
    circle->SetLayer(Layers::Find(GameDefine::LayerMask_Player));
    const Vector3 position = Position();
    // The position is set in world space after the parenting, so the circle lies on the ground
    // even if the unit is above it.
    circle->Transform()->SetPosition({position.x, GroundBelow(position) + kShadowLift, position.z});
    // This turn lays the picture flat, which is why UpdateShadowCircleScale varies x and y and
    // leaves z at 1.
    circle->Transform()->SetLocalEulerAngles({-90, 0, 0});
    if (const Ref<QualityManager> quality = QualityManager::Instance()) quality->SettingDetails();
}

// The circle is a child and would rise with the unit, so its ground position has to be set anew
// along with size and alpha.
void RoleObject::UpdateShadowCircleScale() {
    if (!CircleShadow) return;
    const Vector3 position = Position();
    const float ground = GroundBelow(position);
    const ShadowCircleLook look = ShadowCircleAt(position.y - ground);
    CircleShadow->Transform()->SetPosition({position.x, ground + kShadowLift, position.z});
    CircleShadow->Transform()->SetLocalScale({look.scale, look.scale, 1});
    if (const Ref<Renderer> renderer = CircleShadow->GetComponent<Renderer>()) {
        if (const Shared<Material> material = renderer->OwnMaterial())
            material->SetColor("_Color", {0, 0, 0, look.alpha});
    }
}

// Hiding works through the scale and the object stays active. A later UpdateShadowCircleScale sets
// a scale again and so brings the circle back.
void RoleObject::SetShadowCirleStatus(bool flag) {
    if (!CircleShadow) return;
    CircleShadow->Transform()->SetLocalScale(flag ? Vector3(kShadowScale, kShadowScale, 1) : Vector3());
}

// ---- Air-wall probe

void RoleObject::CreateAirWallCollider() {
    // mCollider is filled when the load completes, so a second call before that can request the
    // prefab again. LoadModelComplete tests mCollider once more and keeps the first probe.
    if (mCollider) return;
    if (const Ref<IResManager> resources = IResManager::Instance()) {
        resources->LoadAsset(ResourcesDefine::mCollisionSpherePath, {this, &RoleObject::LoadModelComplete}, {},
                             IResExtend::Prefab, true, false);
    }
}

void RoleObject::LoadModelComplete(const Any& asset, const Any& /*userData*/) {
    if (!Transform() || !asset.Is<Ref<SceneObject>>() || mCollider) return;
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    if (!original) return;
    const Ref<SceneObject> probe = SceneObject::Instantiate(original);
    mCollider = probe->Transform();
    mCollision = probe->AddComponent<AirWalkRoleCollision>();
    mCollider->SetParent(Transform());
    GameTools::ResetTransform(mCollider);
}

// Has no effect until the probe is loaded, and the wish is not remembered: a call made too early
// has to be repeated.
void RoleObject::EnableAirWalkRoleCollision(bool enabled) {
    if (mCollision && mCollider) mCollider->Object()->SetActive(enabled);
}

// ---- Team follow

void RoleObject::OnFollowHeader(const std::string& /*prop*/) {
    // 0 stands for no captain, and CheckFollowSpeed stops on values below 1.
    mCaptainID = DataObject ? DataObject->QueryPropInt64("TeamFollowRGUID") : 0;
    CheckFollowSpeed();
}

// Asks the server for a fast run when the captain runs fast and is more than 3 away: at exactly 3
// nothing is sent, at 3.5 the request goes out. The flag mIsFastRun is not set here, so further
// calls send again until it changes elsewhere.
void RoleObject::CheckFollowSpeed() {
    if (!DataObject || mCaptainID < 1) return;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<IUnitObject> captain = units ? units->FindUnitObjectByRGuid(mCaptainID) : nullptr;
    if (!captain || !captain->DataObject || !captain->mIsFastRun || !captain->Transform() || !Transform()) return;
    if (Vector3::Distance(captain->Transform()->Position(), Transform()->Position()) <= kFollowFastRunDistance) return;
    // A follower who already runs fast or is flying sends nothing.
    if (mIsFastRun || !MoveComponent || MoveComponent->mIsFly) return;
    GameCommand::SendFastRun();
}

// ---- Look-at point

void RoleObject::ChangeLookAt(bool bonePoint) {
    if (!bonePoint) {
        LookAtPoint = mLookAt;
        return;
    }
    // The bone is looked up on every such call, since the model may have changed. Without a model
    // or bone the point falls back to mLookAt.
    spine2Bone = ModelObject ? GameDefine::GetModelPoint(ModelObject->Transform(), GameDefine::ModelPoint_Bip001_Spine2)
                             : nullptr;
    LookAtPoint = spine2Bone ? spine2Bone : mLookAt;
}

void RoleObject::ChangeLookAt(Ref<SceneTransform> target) { LookAtPoint = target ? target : mLookAt; }

// Moves the unit's own mLookAt. While LookAtPoint is a bone or another target, that point is
// unaffected.
void RoleObject::SetLookAtPostion(Vector3 localPosition) {
    if (mLookAt) mLookAt->SetLocalPosition(localPosition);
}

// ---- Camera action by fight state

void RoleObject::OnLogicState(const std::string& /*prop*/) {
    LogicState = DataObject ? DataObject->QueryPropInt("LogicState") : 0;
    // The field is refreshed before this return, so it also follows a change to a state other than
    // fighting, and becomes 0 without data.
    if (!DataObject || LogicState != kInFight) return;
    if (const Ref<CameraManager> camera = CameraManager::Instance()) {
        // A boss camera outranks the attack camera and stays. The fight event below is raised
        // either way.
        if (camera->CameraAct() != CameraAction_Boss) camera->SetCameraAct(CameraAction_Attack);
    }
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->DispatchEvent(ClientEventDefine::InFightEvent);
    }
}

// Reads the property anew and does not rely on the LogicState field. In any state but 0 the camera
// keeps its action.
void RoleObject::ResetCameraActionToNormal(const List<Any>& /*args*/) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (DataObject && DataObject->QueryPropInt("LogicState") == 0 && camera) camera->SetCameraAct(CameraAction_None);
}

}  // namespace kage
