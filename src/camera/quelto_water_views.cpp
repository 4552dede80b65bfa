// The reflection and refraction that a water renders before a camera draws it.
#include <fmt/format.h>

#include "camera/quelto_water.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

namespace kage {
namespace {

constexpr int kViewDepthBits = 16;
// Clip space beyond the ripples' reach that the reflection still draws, for the rounding of its pixels.
constexpr float kReadRegionMargin = 0.05f;
// The material's float of this name is how far the ripples shift the reads of the reflection, as a
// share of the screen; ReadRegion widens its region by it.
constexpr std::string_view kDistortionName = "_Distortion";

// Holds the one-water-at-a-time guard and the winding switch for the length of a render, so that an exception in a
// view's render cannot leave every water unrendered, or the world drawn inside out.
class InsideWater {
public:
    // Remembers the winding found on entry, so the destructor puts back that value even if
    // RenderViews threw between its two flips of it.
    InsideWater() : mInvert(Graphics::InvertCulling()) { QueltoWater::s_InsideWater = true; }
    ~InsideWater() {
        Graphics::SetInvertCulling(mInvert);
        QueltoWater::s_InsideWater = false;
    }
    // A copy's destructor would clear the guard while the first holder's render was still running.
    InsideWater(const InsideWater&) = delete;
    InsideWater& operator=(const InsideWater&) = delete;

private:
    bool mInvert;
};

void SetKeyword(const Shared<Material>& material, std::string_view keyword, bool on) {
    if (on) {
        material->EnableKeyword(keyword);
    } else {
        material->DisableKeyword(keyword);
    }
}

// The reflection is read only where the water lies on the screen, shifted by its ripples by up to `distortion` of the
// screen in each direction: this is that part of the picture, in the camera's clip space (-1 to 1). Nothing when the
// water reaches behind the eye.
std::optional<Rect> ReadRegion(const Matrix4x4& toClip, const Bounds& water, float distortion) {
    // The bounds start inverted, so low can only fall from 1 and high can only rise from -1. Water
    // wholly off to the right, at 2 to 3, therefore gives low 1 and high 3, and with no distortion
    // a strip from 0.95 to 1 rather than nothing.
    Vector2 low{1, 1}, high{-1, -1};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the index pick the signs: corner 5, binary 101, is +x, -y, +z.
        const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const Vector4 clip =
            toClip * Vector4{water.center.x + sign.x * water.extents.x, water.center.y + sign.y * water.extents.y,
                             water.center.z + sign.z * water.extents.z, 1};
        // Dividing by a w of zero or less would put a corner behind the eye at a false place on
        // the screen, so a single such corner gives up the whole region. Written as a negation,
        // the test also catches a w that is not a number.
        if (!(clip.w > 0)) return std::nullopt;
        low = Vector2::Min(low, Vector2{clip.x, clip.y} / clip.w);
        high = Vector2::Max(high, Vector2{clip.x, clip.y} / clip.w);
    }
    // Screen uv runs over half the clip space's span.
    const float margin = 2 * std::abs(distortion) + kReadRegionMargin;
    // With a distortion of 0.1 the margin is 0.25, so water from -0.5 to 0.5 reads -0.75 to 0.75.
    // The result is held to the screen, -1 to 1.
    low = Vector2::Max(low - Vector2::One() * margin, -Vector2::One());
    high = Vector2::Min(high + Vector2::One() * margin, Vector2::One());
    if (!(low.x < high.x && low.y < high.y)) return std::nullopt;
    return Rect::MinMax(low, high);
}

// Narrows a culling to a region of the clip space: in a crowd most of the world's units lie outside the water's.
Matrix4x4 CropTo(const std::optional<Rect>& region) {
    if (!region) return {};
    const Vector2 half = region->Size() / 2, middle = region->Center();
    Matrix4x4 crop;
    // Stretches the region to fill the clip space. For x from 0 to 1, half and middle are both
    // 0.5, so the scale is 2 and the offset -1: 0 goes to -1 and 1 stays at 1. The offset sits in
    // the fourth column, where it is multiplied by w, so the crop holds before the perspective
    // division.
    crop(0, 0) = 1 / half.x;
    crop(0, 3) = -middle.x / half.x;
    crop(1, 1) = 1 / half.y;
    crop(1, 3) = -middle.y / half.y;
    return crop;
}

}  // namespace

// Reads the camera's view matrix as it is now, so the caller must set that matrix first, as
// RenderViews does for both views.
Vector4 QueltoWater::CameraSpacePlane(Ref<Camera> cam, Vector3 pos, Vector3 normal, float sideSign) const {
    return CameraSpacePlane(cam->ViewMatrix(), pos, normal, sideSign, clipPlaneOffset);
}

Ref<Camera> QueltoWater::MakeViewCamera(std::string name) {
    const Ref<SceneObject> holder = SceneObject::Create(std::move(name));
    holder->Transform()->SetPosition(Transform()->Position());
    holder->Transform()->SetRotation(Transform()->Rotation());
    const Ref<Camera> camera = holder->AddComponent<Camera>();
    // The camera stays disabled because RenderViews draws it by an explicit call. The pose given
    // above is only a start; RenderViews places the camera anew on each pass.
    camera->SetEnabled(false);
    camera->allowMultisampling = false;
    return camera;
}

void QueltoWater::DropGoneCameras() {
    const auto drop = [](const Ref<Camera>& from, const Ref<Camera>& made) {
        if (from) return false;
        // Destroys the whole holder object that MakeViewCamera created, not just its camera
        // component.
        if (made) SceneObject::Destroy(made->Object());
        return true;
    };
    m_ReflectionCameras.RemoveIf(drop);
    m_RefractionCameras.RemoveIf(drop);
}

// Gives the views of this pass their cameras and textures, making what is not there yet. Each
// rendering camera gets view cameras of its own, while the two textures are shared by all of them.
// An output left null tells RenderViews to skip that view.
void QueltoWater::CreateWaterObjects(Ref<Camera> currentCamera, Ref<Camera>& reflectionCamera,
                                     Ref<Camera>& refractionCamera) {
    reflectionCamera = nullptr;
    refractionCamera = nullptr;
    const WaterMode mode = GetWaterMode();
    if (mode == WaterMode::Simple || textureSize <= 0) return;
    DropGoneCameras();
    const auto id = Object()->TrackingId().Bits();
    const auto cameraId = currentCamera->Object()->TrackingId().Bits();

    const auto texture = [&](Shared<RenderTexture>& held, int& oldSize, bool& needUpdate, std::string_view name) {
        if (held && oldSize == textureSize) return;
        RenderTexture::ReleaseTemporary(held);
        held = RenderTexture::GetTemporary(textureSize, textureSize, kViewDepthBits);
        held->name = fmt::format("{}{}", name, id);
        // A new texture holds no picture yet, so the view must render once even where it otherwise
        // would not. Changing textureSize from 512 to 1024 comes through here for each view in
        // use.
        needUpdate = true;
        oldSize = textureSize;
        // Out of range, the render forced by needUpdate would draw the full scene; this flag
        // empties its culling mask so that it holds only the background.
        if (!inTheRenderBounds) aEmptyFrameNeedUpdate = true;
    };
    texture(m_ReflectionTexture, m_OldReflectionTextureSize, reflectionNeedUpdate, "__WaterReflection");
    reflectionCamera = m_ReflectionCameras.Get(currentCamera);
    if (!reflectionCamera) {
        reflectionCamera = MakeViewCamera(fmt::format("Water Refl Camera id{} for {}", id, cameraId));
        m_ReflectionCameras.Set(currentCamera, reflectionCamera);
    }
    if (mode != WaterMode::Refractive) return;
    texture(m_RefractionTexture, m_OldRefractionTextureSize, refractionNeedUpdate, "__WaterRefraction");
    refractionCamera = m_RefractionCameras.Get(currentCamera);
    if (!refractionCamera) {
        refractionCamera = MakeViewCamera(fmt::format("Water Refr Camera id{} for {}", id, cameraId));
        m_RefractionCameras.Set(currentCamera, refractionCamera);
    }
}

void QueltoWater::UpdateCameraModes(Ref<Camera> src, Ref<Camera> dest) const {
    // RenderViews calls this for both views whatever the mode, so a missing camera is normal here.
    if (!dest || !src) return;
    dest->clear = src->clear;
    dest->backgroundColor = src->backgroundColor;
    dest->orthographic = src->orthographic;
    dest->fieldOfView = src->fieldOfView;
    dest->SetAspect(src->Aspect());
    dest->orthographicSize = src->orthographicSize;
    dest->farClipPlane = kViewFarClip;
    dest->nearClipPlane = kViewNearClip;
}

void QueltoWater::PreReflectionObjs() {
    if (reflectionObjs.IsEmpty()) return;
    // The remembered layers are matched to the objects by index, so the list is rebuilt when the
    // counts differ. An empty entry in reflectionObjs keeps its slot, and the later indices still
    // match.
    if (reflectionObjsLayers.Count() != reflectionObjs.Count()) {
        reflectionObjsLayers.Clear();
        for (int index = 0; index < reflectionObjs.Count(); ++index) reflectionObjsLayers.Add(0);
    }
    for (int index = 0; index < reflectionObjs.Count(); ++index) {
        const Ref<SceneObject> object = reflectionObjs[index];
        if (!object) continue;
        reflectionObjsLayers[index] = object->Layer();
        object->SetLayer(reflectionObjLayerIndex);
    }
}

// Can run twice in one pass, after the reflection and again from the guard in OnWillRender; the
// second run sets the same remembered layers again.
void QueltoWater::PostReflectionObjs() {
    for (int index = 0; index < reflectionObjs.Count() && index < reflectionObjsLayers.Count(); ++index) {
        if (const Ref<SceneObject> object = reflectionObjs[index]) object->SetLayer(reflectionObjsLayers[index]);
    }
}

void QueltoWater::OnWillRender() {
    if (!_render) _render = GetComponent<Renderer>();
    if (!Enabled() || !_render || !_render->SharedMaterial() || !_render->Enabled()) return;
    const Ref<Camera> current = Camera::Current();
    if (!current || current->orthographic) return;
    // Rendering a view can bring this method up again for water that the view sees; such a nested
    // call ends here. The test must come before the guard below is built, since the guard's
    // destructor would otherwise clear the flag of the outer render.
    if (s_InsideWater) return;
    const InsideWater inside;
    m_HardwareWaterSupport = FindHardwareWaterSupport();
    // A texture size of 0 or less counts as Simple here too, so the keyword set at the end agrees
    // with CreateWaterObjects, which then makes no views.
    const WaterMode mode = textureSize > 0 ? GetWaterMode() : WaterMode::Simple;
    if (!_meshRender) _meshRender = GetComponent<MeshRenderer>();
    if (_meshRender && _meshRender->SharedMaterial()) {
        SetKeyword(_meshRender->SharedMaterial(), "SPECULAR", specular);
        SetKeyword(_meshRender->SharedMaterial(), "FOAM", foam);
    }
    // The objects go back to their layers however the views end.
    PreReflectionObjs();
    // Declared after the render guard, so it is destroyed first: the layers are back before
    // another water may render.
    struct Restore {
        QueltoWater& water;
        ~Restore() { water.PostReflectionObjs(); }
    } restore{*this};
    RenderViews(current, mode);

    const Shared<ShaderValues> globals = Shader::Globals();
    // In the order of WaterMode's numbers, since the mode is the index. The loop leaves exactly
    // one of the three on; they are global, so each water sets them again before it is drawn.
    const std::array<std::string_view, 3> keywords{"WATER_SIMPLE", "WATER_REFLECTIVE", "WATER_REFRACTIVE"};
    for (int index = 0; index < 3; ++index) {
        if (index == static_cast<int>(mode)) {
            globals->EnableKeyword(keywords[index]);
        } else {
            globals->DisableKeyword(keywords[index]);
        }
    }
}

void QueltoWater::RenderViews(const Ref<Camera>& current, WaterMode mode) {
    Ref<Camera> reflectionCamera, refractionCamera;
    CreateWaterObjects(current, reflectionCamera, refractionCamera);
    const Vector3 pos = Transform()->Position();
    const Vector3 normal = Transform()->Up();
    UpdateCameraModes(current, reflectionCamera);
    UpdateCameraModes(current, refractionCamera);
    const Shared<Material> material = _render->SharedMaterial();

    if (mode != WaterMode::Simple && reflectionCamera) {
        // The mirror lies clipPlaneOffset above the water. For level water at height 10 and an
        // offset of 0.07 the last term is -10.07, and an eye at height 15 is mirrored to 5.14.
        const Vector4 plane{normal.x, normal.y, normal.z, -Vector3::Dot(normal, pos) - clipPlaneOffset};
        const Matrix4x4 reflection = CalculateReflectionMatrix(plane);
        const Ref<SceneTransform> eye = current->Transform();
        const Vector3 oldPosition = eye->Position();
        const Vector3 mirrored = reflection.MultiplyPoint(oldPosition);
        // The world is mirrored first and then seen from the unmoved eye. This must precede
        // CameraSpacePlane, which reads the matrix.
        reflectionCamera->SetViewMatrix(current->ViewMatrix() * reflection);
        const Vector4 clip = CameraSpacePlane(reflectionCamera, pos, normal, 1);
        // The water's plane takes the place of the near plane, so that what lies under the surface
        // does not appear in the reflection.
        reflectionCamera->SetProjectionMatrix(current->ObliqueProjection(clip));
        // Uses the rendering camera's own matrices, not the mirrored ones, because what counts is
        // where the water lies on the screen.
        const std::optional<Rect> region = ReadRegion(current->ProjectionMatrix() * current->ViewMatrix(),
                                                      _render->WorldBounds(), material->GetFloat(kDistortionName));
        reflectionCamera->SetCullingMatrix(CropTo(region) * reflectionCamera->ProjectionMatrix() *
                                           reflectionCamera->ViewMatrix());
        // Drawn every frame that it is read, the reflection needs only the pixels that the water reads; drawn for the
        // frames to come, it is drawn whole.
        if (region && inTheRenderBounds) {
            // From clip space to the 0 to 1 span of the texture: an x of -0.5 with a width of 1
            // becomes 0.25 and 0.5.
            reflectionCamera->SetDrawnRect(
                {(region->x + 1) / 2, (region->y + 1) / 2, region->width / 2, region->height / 2});
        } else {
            reflectionCamera->ResetDrawnRect();
        }
        // An empty mask leaves only the cleared background. Otherwise the water's layer is taken
        // out and the reflection objects' layer put in, whatever reflectLayers says: a value of 0
        // still shows those objects.
        reflectionCamera->cullingMask =
            aEmptyFrameNeedUpdate ? 0 : (reflectLayers & ~(1 << kWaterLayer)) | (1 << reflectionObjLayerIndex);
        reflectionCamera->targetTexture = m_ReflectionTexture;
        // Mirroring reverses the winding of every triangle, so culling must flip or the back faces
        // would show. It is toggled, not set, to stay right when the caller already had it
        // inverted.
        Graphics::SetInvertCulling(!Graphics::InvertCulling());
        const Ref<SceneTransform> view = reflectionCamera->Transform();
        view->SetPosition(mirrored);
        const Vector3 euler = eye->EulerAngles();
        // A gaze 30 degrees down becomes one 30 degrees up; the other two angles stay.
        view->SetEulerAngles({-euler.x, euler.y, euler.z});
        if (inTheRenderBounds || reflectionNeedUpdate || aEmptyFrameNeedUpdate) {
            reflectionNeedUpdate = false;
            ++reflectionRenders;
            reflectionCamera->Render();
        }
        view->SetPosition(oldPosition);
        Graphics::SetInvertCulling(!Graphics::InvertCulling());
        material->SetTexture("_ReflectionTex", m_ReflectionTexture);
    }
    // The objects must be back on their own layers before the refraction renders, since its mask
    // is tested against those layers.
    PostReflectionObjs();

    if (mode == WaterMode::Refractive && refractionCamera) {
        refractionCamera->SetViewMatrix(current->ViewMatrix());
        // The opposite side from the reflection: this view keeps what lies beyond the surface.
        const Vector4 clip = CameraSpacePlane(refractionCamera, pos, normal, -1);
        refractionCamera->SetProjectionMatrix(current->ObliqueProjection(clip));
        refractionCamera->SetCullingMatrix(current->ProjectionMatrix() * current->ViewMatrix());
        refractionCamera->cullingMask = aEmptyFrameNeedUpdate ? 0 : refractLayers & ~(1 << kWaterLayer);
        refractionCamera->targetTexture = m_RefractionTexture;
        refractionCamera->Transform()->SetPosition(current->Transform()->Position());
        refractionCamera->Transform()->SetRotation(current->Transform()->Rotation());
        // With no layers to show, the picture cannot change from frame to frame, so it is rendered
        // only after a change and not on every draw in range.
        const bool wanted = refractLayers != 0 || refractionNeedUpdate || aEmptyFrameNeedUpdate;
        if (wanted && (inTheRenderBounds || refractionNeedUpdate || aEmptyFrameNeedUpdate)) {
            refractionNeedUpdate = false;
            ++refractionRenders;
            refractionCamera->Render();
        }
        material->SetTexture("_RefractionTex", m_RefractionTexture);
    }
    // Cleared last because both views read it; cleared after the reflection, it would let the
    // refraction draw the full scene.
    aEmptyFrameNeedUpdate = false;
}

}  // namespace kage
