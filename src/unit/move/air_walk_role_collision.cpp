/*
 * Sets its object up as a small weightless sphere and turns physics contacts into the
 * mIsInCollision flag of the local player's unit. A contact raises the flag and remembers the id
 * of the touched transform. The flag drops when the contact ends, when the probe is disabled, or
 * when a RemoveCollistion event, such as AirWallCollision raises, carries the remembered id.
 */
#include "unit/move/air_walk_role_collision.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

constexpr std::string_view kProbeLayer = "AirWallCollision";

}  // namespace

// OnCollisionEnter and AirWallCollision::Release both build their ids here, and they match only if
// the wall's collider sits on the same object as the wall component.
int64_t AirWalkRoleCollision::InstanceIdOf(const Ref<SceneTransform>& transform) {
    return static_cast<int64_t>(transform.Id().Bits());
}

void AirWalkRoleCollision::OnCreated() {
    mCacheTransform = Transform();
    if (const Ref<MeshRenderer> mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
    mCacheTransform->SetLocalScale(Vector3(kProbeScale, kProbeScale, kProbeScale));
    mCacheTransform->SetLocalPosition({0, kProbeHeight, 0});
    Object()->SetLayer(Layers::Find(kProbeLayer));
    mBody = Object()->AddComponent<Rigidbody>();
    // Without this the body would fall away from the place its parent gives it.
    mBody->useGravity = false;
    mBody->velocity = Vector3();
    // A sphere already on the object is reused, so that the probe does not get a second collider.
    Ref<SphereCollider> sphere = GetComponent<SphereCollider>();
    if (!sphere) sphere = Object()->AddComponent<SphereCollider>();
    sphere->SetRadius(kProbeRadius);
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->AddEventListener(ClientEventDefine::RemoveCollistion,
                                 {this, &AirWalkRoleCollision::OnRemoveCollistion});
}

void AirWalkRoleCollision::OnDestroyed() {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->RemoveEventListener(ClientEventDefine::RemoveCollistion,
                                    {this, &AirWalkRoleCollision::OnRemoveCollistion});
}

Ref<RoleObject> AirWalkRoleCollision::Role() {
    if (!myRole) myRole = LocalPlayer();
    return myRole;
}

void AirWalkRoleCollision::OnCollisionEnter(const Contact& contact) {
    if (const Ref<RoleObject> role = Role()) {
        role->mIsInCollision = true;
        mInstaceID = contact.collider ? InstanceIdOf(contact.collider->Transform()) : 0;
    }
    if (mCacheTransform) mCacheTransform->SetLocalPosition({});
}

// mInstaceID keeps its value here, so a later event for the same wall only lets go a second time.
void AirWalkRoleCollision::OnCollisionExit(const Contact&) { LetGo(); }

void AirWalkRoleCollision::OnDisabled() {
    LetGo();
    mInstaceID = 0;
}

void AirWalkRoleCollision::LetGo() {
    if (const Ref<RoleObject> role = Role()) role->mIsInCollision = false;
    if (mCacheTransform) mCacheTransform->SetLocalPosition({});
}

void AirWalkRoleCollision::OnRemoveCollistion(const Any& arg) {
    const std::optional<int64_t> id = arg.TryAs<int64_t>();
    if (!id || *id != mInstaceID) return;
    LetGo();
    mInstaceID = 0;
}

}  // namespace kage
