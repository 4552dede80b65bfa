/*
 * Animates a water surface and hides its renderer while the player is outside the water's render
 * boxes. Each frame OnFrame tests the player's position, switches the renderer and writes wave
 * offsets into the shared material. Creation puts the water on the static list and hooks the
 * renderer's draw event, and destruction undoes both. Disabling gives back the reflection and
 * refraction textures and destroys their cameras. The matrix, plane and wave helpers are pure
 * calculations, and a separate light component publishes its direction to all shaders.
 */
#include "camera/quelto_water.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// The waves' clock runs at a twentieth of the scene's.
constexpr double kWaveClockDivisor = 20;

}  // namespace

// Mirrors points across the plane ax + by + cz + d = 0, whose normal must have length 1. For the
// level y = 2 the plane is (0, 1, 0, -2), row 1 becomes (0, -1, 0, 4), and a point at y = 5 lands
// at -1.
Matrix4x4 QueltoWater::CalculateReflectionMatrix(Vector4 plane) {
    const float a = plane.x, b = plane.y, c = plane.z, d = plane.w;
    Matrix4x4 r;
    r.SetRow(0, {1 - 2 * a * a, -2 * a * b, -2 * a * c, -2 * a * d});
    r.SetRow(1, {-2 * a * b, 1 - 2 * b * b, -2 * b * c, -2 * b * d});
    r.SetRow(2, {-2 * a * c, -2 * b * c, 1 - 2 * c * c, -2 * c * d});
    r.SetRow(3, {0, 0, 0, 1});
    return r;
}

Vector4 QueltoWater::CameraSpacePlane(const Matrix4x4& worldToCamera, Vector3 pos, Vector3 normal, float sideSign,
                                      float offset) {
    const Vector3 point = worldToCamera.MultiplyPoint(pos + normal * offset);
    const Vector3 facing = worldToCamera.MultiplyVector(normal).Normalized() * sideSign;
    // The last component makes the dot product with any point on the plane, plus w, come to 0. A
    // sideSign of -1 turns the plane to face the other way.
    return {facing.x, facing.y, facing.z, -Vector3::Dot(point, facing)};
}

// Rounds to the nearest multiple rather than down, so with y = 1 the result lies from -0.5 to 0.5:
// 1.25 gives 0.25 and 1.75 gives -0.25.
float QueltoWater::IEEERemainder(double x, double y) { return static_cast<float>(std::remainder(x, y)); }

void QueltoWater::AbsBoundsSize(Bounds& bounds) {
    bounds.extents = {std::abs(bounds.extents.x), std::abs(bounds.extents.y), std::abs(bounds.extents.z)};
}

bool QueltoWater::Contains(const RenderBounds& entry, const Matrix4x4& worldToLocal, Vector3 point) {
    Bounds box = entry.bounds;
    // Done on a copy, so the stored entry keeps its values. A negative extent would otherwise
    // leave a box that contains nothing.
    AbsBoundsSize(box);
    // Read from right to left: the point goes into the water's local space, is turned back by the
    // box's rotation about the water's origin, and is then taken relative to the centre. The
    // centre is therefore measured along the turned axes.
    const Matrix4x4 m = Matrix4x4::Translate(-box.center) *
                        Matrix4x4::TRS({}, Quaternion::Euler(0, -entry.rotation, 0), Vector3::One()) * worldToLocal;
    const Vector3 local = m.MultiplyPoint(point);
    return Bounds{{}, box.extents}.Contains(local);
}

Vector4 QueltoWater::WaveOffset(Vector4 speed, Vector4 scale, double seconds) {
    const double t = seconds / kWaveClockDivisor;
    // The product stays in double until the whole units are gone, so the waves keep their
    // precision late in a long scene. Speed 2, scale 0.5 and 25 seconds give 1.25, hence 0.25.
    const auto offset = [t](float v, float w) { return IEEERemainder(static_cast<double>(v * w) * t, 1); };
    return {offset(speed.x, scale.x), offset(speed.y, scale.y), offset(speed.z, scale.z), offset(speed.w, scale.w)};
}

void QueltoWater::SetReflectionNeedUpdate() {
    for (const Ref<QueltoWater> water : List(s_waters)) {
        if (!water) continue;
        water->reflectionNeedUpdate = true;
        if (!water->inTheRenderBounds) water->aEmptyFrameNeedUpdate = true;
    }
}

void QueltoWater::SetRefractionNeedUpdate() {
    for (const Ref<QueltoWater> water : List(s_waters)) {
        if (!water) continue;
        water->refractionNeedUpdate = true;
        if (!water->inTheRenderBounds) water->aEmptyFrameNeedUpdate = true;
    }
}

// The smaller enumerator wins, so this relies on WaterMode listing the simpler modes first.
QueltoWater::WaterMode QueltoWater::GetWaterMode() const { return std::min(m_HardwareWaterSupport, waterMode); }

// Goes by whether the renderer has a shared material, and asks nothing of the graphics device.
QueltoWater::WaterMode QueltoWater::FindHardwareWaterSupport() {
    return _render && _render->SharedMaterial() ? WaterMode::Refractive : WaterMode::Simple;
}

Ref<SceneTransform> QueltoWater::renderBoundsCheckPoint() const {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units || !units->mRoleObject) return nullptr;
    return units->mRoleObject->Transform();
}

bool QueltoWater::InTheRenderBounds() const {
    const Ref<SceneTransform> point = renderBoundsCheckPoint();
    // Without a player to test or boxes to test against, the water counts as in bounds and stays
    // drawn.
    if (!point || renderBounds.IsEmpty()) return true;
    const Matrix4x4 worldToLocal = Transform()->WorldToLocal();
    const Vector3 where = point->Position();
    for (const RenderBounds& entry : renderBounds) {
        if (Contains(entry, worldToLocal, where)) return true;
    }
    return false;
}

void QueltoWater::OnCreated() {
    s_waters.Add(this);
    Hook();
}

void QueltoWater::Hook() {
    if (!_render) _render = GetComponent<Renderer>();
    if (!_render) return;
    // Removing first keeps a single subscription when Hook runs more than once.
    _render->willBeDrawn.Remove({this, &QueltoWater::OnWillRender});
    _render->willBeDrawn.Add({this, &QueltoWater::OnWillRender});
}

void QueltoWater::OnFrame() {
    const Ref<Renderer> renderer = _render ? _render : GetComponent<Renderer>();
    if (!renderer || !renderer->SharedMaterial()) return;
    // Must be saved before the new test, because the comparison below looks for the frame in which
    // the player leaves the boxes.
    inTheRenderBoundsPrevFrame = inTheRenderBounds;
    inTheRenderBounds = InTheRenderBounds();
    if (inTheRenderBoundsPrevFrame && !inTheRenderBounds) aEmptyFrameNeedUpdate = true;
    if (_render) _render->SetEnabled(inTheRenderBounds || renderBoundsVisible);

    const Shared<Material> material = renderer->SharedMaterial();
    const Vector4 speed = material->HasProperty("WaveSpeed") ? material->GetVector("WaveSpeed") : Vector4{};
    const float s = material->HasProperty("_WaveScale") ? material->GetFloat("_WaveScale") : 0.0f;
    // A _WaveScale of 0.1 gives (0.1, 0.1, 0.04, 0.045).
    const Vector4 scale{s, s, s * 0.4f, s * 0.45f};
    // Written to the shared material, so other renderers using it get the same waves.
    material->SetVector("_WaveOffset", WaveOffset(speed, scale, Time::SinceSceneLoad()));
    material->SetVector("_WaveScale4", scale);
}

void QueltoWater::OnDisabled() {
    RenderTexture::ReleaseTemporary(m_ReflectionTexture);
    RenderTexture::ReleaseTemporary(m_RefractionTexture);
    m_ReflectionTexture = nullptr;
    m_RefractionTexture = nullptr;
    m_OldReflectionTextureSize = 0;
    m_OldRefractionTextureSize = 0;
    for (const Ref<Camera> camera : m_ReflectionCameras.Values()) {
        // Destroys the whole object that carries the camera, not just the component; the check
        // skips cameras that are already gone.
        if (camera) SceneObject::Destroy(camera->Object());
    }
    for (const Ref<Camera> camera : m_RefractionCameras.Values()) {
        if (camera) SceneObject::Destroy(camera->Object());
    }
    m_ReflectionCameras.Clear();
    m_RefractionCameras.Clear();
}

void QueltoWater::OnDestroyed() {
    if (_render) _render->willBeDrawn.Remove({this, &QueltoWater::OnWillRender});
    s_waters.Remove(this);
}

void QueltoWaterLight::OnFrame() {
    // Negated to point from the surface toward the light. The value is global, so with several
    // such lights the last one updated is the one shaders see.
    const Vector3 d = -Transform()->Forward();
    Shader::Globals()->SetVector("_QueltoWaterLightDir", {d.x, d.y, d.z, 0});
}

}  // namespace kage
