/*
 * Shades one previewed character at a time with its own shadow. OnFrame notices a new role and
 * swaps the materials, makes sure that the running preview camera carries a proxy of this object,
 * and places the shadow camera. The proxy calls back just before its camera culls, and
 * OnPreRenderHandler then settles the map's size and updates the shadow camera, or switches the
 * component off when quality culls it. The proxies sit on the cameras' objects, so camProxyList
 * records them for removal.
 */
#include "camera/self_shadow_object.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "scene/quality_culling.h"

namespace kage {
namespace {

constexpr int kSmallMap = 1024, kLargeMap = 2048;

bool IsRunning(const Ref<Camera>& camera) { return camera && camera->IsActiveAndEnabled(); }

}  // namespace

void SelfShadowObject::CameraProxy::OnCreated() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) {
        // OnDestroyed must remove this same pair, or the camera would keep a call to a component
        // that is gone.
        camera->beforeCulling.Add({this, &CameraProxy::BeforeRender});
    }
}

void SelfShadowObject::CameraProxy::OnDestroyed() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) {
        camera->beforeCulling.Remove({this, &CameraProxy::BeforeRender});
    }
}

void SelfShadowObject::CameraProxy::BeforeRender() {
    if (!target) return;
    if (const Delegate<void()> call = onPreRender) call();
}

void SelfShadowObject::CameraProxy::OnLateFrame() {
    if (!target) return;
    if (const Delegate<void()> call = lateUpdate) call();
}

void SelfShadowObject::OnCreated() {
    // Set before the base runs, or the base would claim the scene's instance, or destroy this
    // component where one is already registered.
    isSelfShadowObject = true;
    ShadowOcclusion::OnCreated();
    selfShadow = true;
    // The shadow cameras come only with the first frame, so until then a changed size is just
    // stored for OnFirstFrame to use.
    UpdateRTSize();
}

void SelfShadowObject::UpdateRTSize() {
    const int size = rt_true_1024_false_2048 ? kSmallMap : kLargeMap;
    if (size == selfShadowRTSize) return;
    selfShadowRTSize = size;
    CreateCameraRT();
}

Ref<Camera> SelfShadowObject::GetCurrentCamera() const {
    if (IsRunning(cam)) return cam;
    if (IsRunning(cam2)) return cam2;
    return nullptr;
}

void SelfShadowObject::OnFrame() {
    const Ref<Camera> camera = GetCurrentCamera();
    if (!role || !role->ActiveInHierarchy() || !camera) return;
    if (role != roleTmp) {
        SetMaterialData(roleTmp, false, false);
        roleTmp = role;
        SetMaterialData(role, true, true);
        SetFollowingTarget(role->Transform());
    }
    // A camera may carry the proxies of several previews: only one of this object's own will do.
    bool proxied = false;
    for (const Ref<CameraProxy> proxy : camera->Object()->GetComponents<CameraProxy>()) {
        proxied = proxied || (proxy->target == this && camProxyList.Contains(proxy));
    }
    if (!proxied) {
        const Ref<CameraProxy> proxy = camera->Object()->AddComponent<CameraProxy>();
        proxy->target = this;
        proxy->onPreRender = {this, &SelfShadowObject::OnPreRenderHandler};
        proxy->lateUpdate = {this, &SelfShadowObject::LateUpdataHandler};
        camProxyList.Add(proxy);
    }
    if (!selfShadowCameraTransform) return;
    // The offset is already in the aim point, hence the empty delta below: a role at (2, 0, 5)
    // with the default offset is aimed at in (2, 0.8, 5).
    const Vector3 aim = role->Transform()->Position() + lookAtOffset;
    const Ref<SceneTransform> eye = camera->Transform();
    selfShadowCameraTransform->SetPosition(
        CalcSelfShadowCameraPos(eye->Position(), eye->Right(), {}, aim, hTrack, vTrack));
    // Turned after it is moved, since the direction is taken from the new position.
    selfShadowCameraTransform->SetRotation(Quaternion::LookRotation(aim - selfShadowCameraTransform->Position()));
}

void SelfShadowObject::OnPreRenderHandler() {
    if (!GetCurrentCamera() || !IsActiveAndEnabled()) return;
    UpdateRTSize();
    if (QualityCulling::ShadowOcclusionLOD::IsShadowOcclusionCulled()) {
        if (Enabled()) SetEnabled(false);
        return;
    }
    UpdateShadowCamera();
}

void SelfShadowObject::OnEnabled() {
    ShadowOcclusion::OnEnabled();
    SetMaterialData(role, true, true);
}

void SelfShadowObject::OnDisabled() {
    ShadowOcclusion::OnDisabled();
    SetMaterialData(role, false, false);
}

void SelfShadowObject::OnDestroyed() {
    ShadowOcclusion::OnDestroyed();
    DestroyCamProxy();
}

void SelfShadowObject::DestroyCamProxy() {
    for (const Ref<CameraProxy> proxy : camProxyList) SceneObject::Destroy(proxy);
    camProxyList.Clear();
}

}  // namespace kage
