// Where the hidden cameras stand, and the maps that they draw before the scene camera draws.
#include <algorithm>
#include <cmath>
#include <limits>

#include "camera/shadow_occlusion.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "scene/day_night.h"
#include "scene/quality_culling.h"

namespace kage {
namespace {

// Distance in world units from the look-at point to the self-shadow camera.
constexpr float kSelfShadowCameraDistance = 8;
// Height given to a horizontal direction of length 1. With vTrack at 1 the self-shadow camera
// looks down from about 42 degrees, the angle whose tangent is 0.9.
constexpr float kSelfShadowSlope = 0.9f;

// Size first, then the size of one texel, so a map 1024 wide gives x = 1024 and z = 1/1024. The
// texture must not be empty, as both sides are divided by.
Vector4 SizeOf(const RenderTexture& texture) {
    const float width = static_cast<float>(texture.Width()), height = static_cast<float>(texture.Height());
    return {width, height, 1 / width, 1 / height};
}

// Texels beyond those that a filtered read at a point takes, kept around the points read.
constexpr float kTexelsAroundReads = 2;

// The pixels of a blurred map of `size` that a material with one of `keywords` reads where an enabled renderer stands:
// the map holds nothing else that is seen, so its blur need draw nothing else. A point at `uv` (Toon's OcclusionIn,
// which reads nothing off the map) takes the texels about uv · size − ½ and the next ones.
std::optional<Rect> PartRead(const Matrix4x4& toMap, float margin, int size,
                             std::initializer_list<std::string_view> keywords) {
    // Named once here rather than for each material of the scene's every renderer.
    List<int> ids;
    for (std::string_view keyword : keywords) ids.Add(ShaderValues::IdOf(keyword));
    // Stays empty when no enabled renderer has a reading material, which tells the caller to skip
    // the blur.
    std::optional<Rect> part;
    for (Renderer* renderer : Renderer::AllEnabled()) {
        const bool reads = std::ranges::any_of(renderer->SharedMaterials(), [&](const Shared<Material>& material) {
            return material && std::ranges::any_of(ids, [&](int id) { return material->IsKeywordEnabled(id); });
        });
        if (!reads) continue;
        const Bounds bounds = renderer->WorldBounds();
        // Starts inside out, so that the first corner sets both ends.
        Vector2 low = Vector2::One() * std::numeric_limits<float>::max(), high = -low;
        // Each bit of the number picks one axis: corner 5, binary 101, takes the greatest x, the
        // least y and the greatest z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point{corner & 1 ? bounds.Max().x : bounds.Min().x,
                                corner & 2 ? bounds.Max().y : bounds.Min().y,
                                corner & 4 ? bounds.Max().z : bounds.Min().z};
            // There is no division by w, which fits a projection that leaves w at 1, as an
            // orthographic one does.
            const Vector4 clip = toMap * Vector4{point.x, point.y, point.z, 1};
            // Clip space from -1 to 1 becomes 0 to 1 and is held there. A renderer that stands
            // wholly off the map therefore still gives a thin box at the map's edge rather than
            // one outside it.
            const Vector2 uv = Vector2::Max(
                Vector2::Zero(), Vector2::Min(Vector2::One(), Vector2{clip.x, clip.y} / 2 + Vector2::One() / 2));
            // The picture fills just the part of the map inside the margin. With a size of 512 and
            // a margin of 0.1, uv 0 falls on texel 51.2 and uv 1 on 460.8.
            const Vector2 texel = (Vector2::One() * margin + uv * (1 - 2 * margin)) * static_cast<float>(size);
            low = Vector2::Min(low, texel);
            high = Vector2::Max(high, texel);
        }
        const Vector2 around = Vector2::One() * (kTexelsAroundReads + 1);
        const auto floor = [](Vector2 v) { return Vector2{std::floor(v.x), std::floor(v.y)}; };
        // Reads from 100.2 to 110.6 take texels 99 to 111. The box then runs from 96 to 114, and
        // as 114 is its far edge, the last texel inside is 113, two beyond the last one read.
        const Rect read = Rect::MinMax(floor(low - Vector2::One() / 2) - around,
                                       floor(high - Vector2::One() / 2) + Vector2::One() + around);
        // The result is one box around all readers, so two units far apart also take in the ground
        // between them.
        part = part ? Rect::MinMax(Vector2::Min(part->Min(), read.Min()), Vector2::Max(part->Max(), read.Max())) : read;
    }
    return part;
}

}  // namespace

Vector3 ShadowOcclusion::CalcSelfShadowCameraPos(Vector3 mainCamPos, Vector3 mainCamRight, Vector3 lookAtDelta,
                                                 Vector3 targetPos, float hTrack, float vTrack) {
    const Vector3 v = (mainCamPos - targetPos) + mainCamRight * (0.5f * hTrack);
    Vector3 d = Vector3{v.x, 0, v.z}.Normalized();
    d.y = vTrack * kSelfShadowSlope;
    return targetPos + lookAtDelta + d.Normalized() * kSelfShadowCameraDistance;
}

// Without a light the last direction stays in use, brought back to length 1 in case it was set
// from elsewhere.
void ShadowOcclusion::RefreshLightDir() {
    lightDir = dirLight ? dirLight->Transform()->Forward().Normalized() : lightDir.Normalized();
}

// The two occlusion cameras share one aim and one light direction and differ by their offset
// alone. The self-shadow camera follows the main camera instead.
void ShadowOcclusion::OnLateFrame() {
    if (!shadowCamera) return;
    SetShadowCameraTransform(centerOffset, shadowCameraTransform);
    SetShadowCameraTransform(outlineCenterOffset, outlineShadowCameraTransform);
    if (selfShadow) SetSelfShadowCameraTransform();
}

void ShadowOcclusion::SetShadowCameraTransform(Vector2 offset, Ref<SceneTransform> camTransform) {
    if (!followingTarget || !shadowCamera || !shadowCameraTransform || !camTransform) return;
    const Vector3 aim = followingTarget->Position() + cameraLookAtDelta;
    // Steps back from the aim against the light. With lightSourceNear at 1 and a far plane at 20
    // the camera stands 11 units away, so the aim lies near the middle of the depth range and
    // casters on both sides of it fit. The outline camera is placed by shadowCamera's far plane
    // too.
    const Vector3 p = aim - lightDir * (lightSourceNear + shadowCamera->farClipPlane * 0.5f);
    // Looking straight down leaves no horizontal forward, and then no offset.
    const Vector3 forward = thisTransform ? thisTransform->Forward() : Transform()->Forward();
    const Vector2 h = Vector2{forward.x, forward.z}.Normalized();
    // Each part of the offset belongs to one world axis and is scaled by how far the view faces
    // along it. Facing straight along z, offset.x has no effect and offset.y counts in full.
    const Vector2 o{offset.x * h.x, offset.y * h.y};
    camTransform->SetPosition({p.x + o.x, p.y, p.z + o.y});
    camTransform->SetRotation(Quaternion::LookRotation(lightDir));
}

void ShadowOcclusion::SetSelfShadowCameraTransform() {
    const Ref<Camera> main = Camera::Main();
    if (!followingTarget || !main || !selfShadowCameraTransform) return;
    const Ref<SceneTransform> eye = main->Transform();
    const Vector3 target = followingTarget->Position();
    selfShadowCameraTransform->SetPosition(
        CalcSelfShadowCameraPos(eye->Position(), eye->Right(), cameraLookAtDelta, target, 1, 1));
    // Reads the position set just above, so the camera must be moved before it is turned.
    const Vector3 towards = target + cameraLookAtDelta - selfShadowCameraTransform->Position();
    selfShadowCameraTransform->SetRotation(Quaternion::LookRotation(towards));
}

// When quality culling drops the effect, the component switches itself off here and draws nothing
// more in this call.
void ShadowOcclusion::OnBeforeRender() {
    if (QualityCulling::ShadowOcclusionLOD::IsShadowOcclusionCulled()) {
        if (Enabled()) SetEnabled(false);
        return;
    }
    if (IsActiveAndEnabled()) UpdateShadowCamera();
}

// Draws the maps at most once a frame, however many times it is called. The light direction is
// refreshed on each call, before that check, so it stays current even when the drawing is skipped.
void ShadowOcclusion::UpdateShadowCamera() {
    RefreshLightDir();
    const int frame = Time::FrameCount();
    if (frame == updateShadowCameraFlag) return;
    // Marked before the camera check, so a frame without a shadow camera counts as done as well.
    updateShadowCameraFlag = frame;
    if (!shadowCamera) return;
    CheckShadowRenderTextures();

    const Shared<ShaderValues> globals = Shader::Globals();
    // A self-shadow object draws no occlusion maps. White textures take the place of the blurred
    // ones, so that materials which sample them do not read what another object left there.
    if (isSelfShadowObject) {
        globals->SetTexture(shadowBlurRTPropId, Texture::White());
        globals->SetTexture(shadowOutlineBlurRTPropId, Texture::White());
        globals->SetFloat(shadowRTMarginPropId, shadowRTMargin);
    } else if (occlusionEnabled) {
        DrawOcclusionMaps();
    }
    // Runs whether or not occlusion is enabled, as self-shadow has its own switch.
    DrawSelfShadow();
}

void ShadowOcclusion::DrawOcclusionMaps() {
    Color tint = useHugeRTSizeForDebug ? Color::Red() : shadowColor;
    // Below DAY_THRESHOLD the tint stays as it is, and above NIGHT_THRESHOLD the night colour
    // replaces it. Between them the blend itself is the weight, not rescaled to the two
    // thresholds: at 0.3 the result is 70% tint and 30% night colour.
    if (const Ref<DayNight> dayNight = DayNight::Instance(); dayNight && dayNight->blend >= DayNight::DAY_THRESHOLD) {
        tint = dayNight->blend > DayNight::NIGHT_THRESHOLD
                   ? dayNight->nightShadowOcclusionColor
                   : Color::Lerp(tint, dayNight->nightShadowOcclusionColor, dayNight->blend);
    }
    const Shared<ShaderValues> globals = Shader::Globals();
    // Published before the check for the caster, so that shaders find the current maps even when
    // nothing is drawn into them. The maps must exist by now, since SizeOf reads shadowRT;
    // UpdateShadowCamera calls CheckShadowRenderTextures first.
    globals->SetColor(shadowColorPropId, tint);
    globals->SetFloat(shadowRTMarginPropId, shadowRTMargin);
    globals->SetTexture(shadowRTPropId, shadowRT);
    globals->SetTexture(shadowBlurRTPropId, shadowBlurRT);
    globals->SetTexture(shadowOutlineRTPropId, shadowOutlineRT);
    globals->SetTexture(shadowOutlineBlurRTPropId, shadowOutlineBlurRT);
    globals->SetVector(shadowRTSizePropId, SizeOf(*shadowRT));

    // Without its caster the map keeps its clear colour, and nothing is tinted.
    if (!shadowOcclusionCaster) return;
    const auto draw = [&](const Ref<Camera>& camera, int matrixId, const Shared<RenderTexture>& map,
                          const Shared<RenderTexture>& blurred, int pass,
                          std::initializer_list<std::string_view> readers, std::optional<Blurred>& last) {
        if (!camera) return;
        camera->targetTexture = map;
        // The matrix comes from the same camera that draws the map, so shaders look a point up
        // where this camera drew it.
        globals->SetMatrix(matrixId, camera->ProjectionMatrix() * camera->ViewMatrix());
        camera->RenderWithShader(shadowOcclusionCaster, "RenderType");
        if (!shadowOcclusionBlurMtrl) return Graphics::Blit(map, blurred);
        // Only the units' materials read the blurred maps, and only where they stand; a map that none of them reads
        // keeps what it held.
        const std::optional<Rect> part =
            PartRead(camera->ProjectionMatrix() * camera->ViewMatrix(), shadowRTMargin, blurred->Width(), readers);
        if (part) BlurPart(map, blurred, shadowOcclusionBlurMtrl, pass, *part, last);
    };
    // The close map is the followed player's alone; every unit reads the outline map.
    draw(shadowCamera, shadowVPPropId, shadowRT, shadowBlurRT, 0, {KEYWORD_CLEARLY}, closeBlurred);
    draw(outlineShadowCamera, shaowOutlineVPPropId, shadowOutlineRT, shadowOutlineBlurRT, 1,
         {KEYWORD_CLEARLY, KEYWORD_BLURRY}, outlineBlurred);
}

// Blurs `part` of the map unless the last blur still covers it. `last` belongs to one pair of
// textures and must not be shared between maps, as it compares their change counts.
void ShadowOcclusion::BlurPart(const Shared<RenderTexture>& map, const Shared<RenderTexture>& blurred,
                               const Shared<Material>& blur, int pass, Rect part, std::optional<Blurred>& last) {
    // Where no caster stands in a map, its camera leaves it as it was, and it is blurred once rather than every frame.
    const bool holds = last && last->mapChanges == map->Changes() && last->blurredChanges == blurred->Changes();
    if (holds) {
        const Rect& drawn = last->part;
        // If the last blur covered 100 to 200 along an axis and 120 to 180 is wanted, nothing is
        // drawn. If 150 to 260 is wanted, the box grows to 100 to 260.
        if (part.x >= drawn.x && part.y >= drawn.y && part.XMax() <= drawn.XMax() && part.YMax() <= drawn.YMax()) {
            return;
        }
        // What the last blur drew still holds, so a part that reaches past it is drawn around both, to stay one box.
        part = Rect::MinMax(Vector2::Min(drawn.Min(), part.Min()), Vector2::Max(drawn.Max(), part.Max()));
    }
    Graphics::BlitPart(map, blurred, blur, pass, part);
    // The counts are taken after the blit, so that a change counted for the blit itself is
    // included. Taken before, they could differ at the next call and force a new blur each frame.
    last = Blurred{map->Changes(), blurred->Changes(), part};
}

void ShadowOcclusion::SetSelfShadowKeyword(bool on) {
    for (const Shared<Material>& material : playerMtrls) {
        if (!material) continue;
        if (on) {
            material->EnableKeyword(KEYWORD_SELF_SHADOW);
        } else {
            material->DisableKeyword(KEYWORD_SELF_SHADOW);
        }
    }
}

// Picks a map by distance, hands it to the player's materials, then records and runs the draw that
// fills it. Wherever it gives up after the first check it turns the keyword off, so that no
// material goes on reading a map that is no longer drawn.
void ShadowOcclusion::DrawSelfShadow() {
    if (!followingTarget || playerRenders.IsEmpty()) return;
    if (!selfShadow || !selfShadowRT || !selfShadowCamera) return SetSelfShadowKeyword(false);

    float sq = 0;
    if (!isSelfShadowObject) {
        const Ref<Camera> main = Camera::Main();
        const Ref<SceneTransform> reference = main ? main->Transform() : selfShadowCameraTransform;
        // Compared as a square to spare the root: 6 units away gives 36. A self-shadow object
        // keeps 0, and so takes the first map.
        sq = (reference->Position() - followingTarget->Position()).SqrMagnitude();
    }
    Shared<RenderTexture> rt = sq < kHalfMapDistanceSq      ? selfShadowRT
                               : sq < kQuarterMapDistanceSq ? selfShadowRT2
                                                            : selfShadowRT3;
    if (sq > kNoSelfShadowDistanceSq || !rt) return SetSelfShadowKeyword(false);
    SetSelfShadowKeyword(true);

    // Must come before the projection matrix is read below, since the aspect is part of it.
    selfShadowCamera->SetAspect(1);
    const Matrix4x4 v = selfShadowCamera->ViewMatrix();
    const Matrix4x4 p = selfShadowCamera->ProjectionMatrix();
    const Matrix4x4 vp = p * v;
    const float far = selfShadowCamera->farClipPlane;
    // The shared instance's setting wins over this object's own, which counts just when there is
    // no instance.
    const bool soft = s_instance ? s_instance->selfSoftShadow : selfSoftShadow;
    const Vector4 size = SizeOf(*rt);
    for (const Shared<Material>& material : playerMtrls) {
        if (!material) continue;
        material->SetMatrix(selfShadowVPropId, v);
        material->SetMatrix(selfShadowVPPropId, vp);
        material->SetFloat(selfShadowFarClipPlanePropId, far);
        material->SetTexture(selfShadowRTPropId, rt);
        material->SetVector(selfShadowRTSizePropId, size);
        // Soft shadows are kept for the nearest map; the two used further away get hard ones.
        material->SetFloat(selfSoftShadowPropId, soft && rt.Get() == selfShadowRT.Get() ? 1.0f : 0.0f);
    }

    DrawList& cb = *selfShadowCB;
    SetupCommandBuffer(cb, rt, clearDepthColor, v, p, shadowRTMargin);
    // The player's materials were given these values directly. The draw list sets them as globals
    // too, for what the caster material draws.
    cb.SetGlobalMatrix("_SelfShadowV", v);
    cb.SetGlobalFloat("_SelfShadowFarClipPlane", far);
    if (selfShadowCasterMtrl) {
        for (const Ref<Renderer> renderer : playerRenders) {
            // Renderers that are not skinned, or have no mesh, cast nothing here, though their
            // materials still receive the map.
            const Ref<SkinnedMeshRenderer> skinned = renderer.As<SkinnedMeshRenderer>();
            if (!skinned || !skinned->mesh) continue;
            for (int subMesh = 0; subMesh < skinned->mesh->subMeshes.Count(); ++subMesh) {
                cb.DrawRenderer(skinned, selfShadowCasterMtrl, subMesh);
            }
        }
    }
    cb.Execute();
}

// Starts the list afresh, so nothing recorded for the last frame runs again. The whole target is
// cleared first and the viewport is narrowed afterwards, which leaves a border in the clear colour
// around the picture.
void ShadowOcclusion::SetupCommandBuffer(DrawList& cb, const Shared<RenderTexture>& rt, Color clearColor,
                                         const Matrix4x4& viewMat, const Matrix4x4& projMat, float viewPortMargin) {
    cb.Clear();
    cb.SetRenderTarget(rt);
    cb.SetViewProjectionMatrices(viewMat, projMat);
    const float width = static_cast<float>(rt->Width()), height = static_cast<float>(rt->Height());
    cb.SetViewport({0, 0, width, height});
    cb.ClearRenderTarget(true, true, clearColor);
    // A width of 1024 and a margin of 0.05 leave 51.2 texels on each side and 921.6 for the
    // picture. The width sets the border on both axes, so it is the same share of each just on a
    // square map.
    const float m = width * viewPortMargin;
    cb.SetViewport({m, m, width - 2 * m, height - 2 * m});
}

void ShadowOcclusion::DrawDynamicCasters(Ref<Camera> cam, std::string renderTypeStr) {
    if (!cam || !shadowOcclusionDyniamicCaster || !QualityCulling::ShadowOcclusionLOD::IsDynamicCasterEnabled()) {
        return;
    }
    const CameraClear saved = cam->clear;
    // Adds the dynamic casters to what the camera's target already holds; clearing would wipe the
    // casters drawn before. The camera's own setting is put back afterwards, as its other draws
    // depend on it.
    cam->clear = CameraClear::Nothing;
    cam->RenderWithShader(shadowOcclusionDyniamicCaster, renderTypeStr);
    cam->clear = saved;
}

}  // namespace kage
