// A previewed character's own self-shadow, drawn from a camera that trails the preview camera instead of the scene's.
// It never becomes, nor replaces, the scene's ShadowOcclusion.
#pragma once

#include "base/delegate.h"
#include "camera/shadow_occlusion.h"

namespace kage {

class SelfShadowObject : public ShadowOcclusion {
public:
    // On a preview camera's object: hands the camera's moment before drawing, and its late frame, to its target.
    class CameraProxy : public Component {
    public:
        Ref<SelfShadowObject> target;
        Delegate<void()> onPreRender;
        Delegate<void()> lateUpdate;

    private:
        void OnCreated() override;
        void OnLateFrame() override;
        void OnDestroyed() override;
        void BeforeRender();
    };

    // 1024 or 2048 texels, as `rt_true_1024_false_2048` says; a change remakes the map.
    void UpdateRTSize();
    // `cam` while it is active and enabled, else `cam2` on the same test, else none.
    Ref<Camera> GetCurrentCamera() const;
    // Kept for the scripts that call it; the shadow camera is hidden either way.
    void SetSelfShadowCameraVisibleInHierarchy(bool) {}
    void OnPreRenderHandler();
    void LateUpdataHandler() { OnLateFrame(); }
    void DestroyCamProxy();

    Ref<SceneObject> role;
    Ref<Camera> cam;
    Ref<Camera> cam2;
    SAVED Vector3 lookAtOffset{0, 0.8f, 0};
    SAVED float hTrack = 0.25f;
    SAVED float vTrack = 0.7f;
    SAVED bool rt_true_1024_false_2048 = true;
    // Has no effect; scripts set it.
    SAVED bool showDebugLines = false;
    Ref<SceneObject> roleTmp;
    List<Ref<CameraProxy>> camProxyList;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override {}
    void OnDestroyed() override;
};

}  // namespace kage
