#include "engine/render/internal/camera_pass.h"

#include <algorithm>
#include <array>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/internal/frustum.h"
#include "engine/render/internal/painter.h"
#include "engine/render/internal/shader_definition.h"
#include "engine/render/light.h"

namespace kage {
namespace {

constexpr int kSmallestShadowMap = 512;
constexpr std::string_view kDepthTextureName = "_CameraDepthTexture";
constexpr std::string_view kDepthParamsName = "_CameraDepthParams";
constexpr std::string_view kAlphaTestKeyword = "ALPHA_TEST";
// How far towards the sun, and away from it, shadow casters are looked for, in radii of the shadowed area.
constexpr float kShadowDepthInRadii = 3;
// Texels of the shadow map around the receivers that their look-ups may still reach: the filter's neighbour and the
// look-up off a surface (a texel and a half, see the prelude's Sunlight), with room to spare.
constexpr float kReadTexelsAroundReceivers = 4;

void Raise(const Event<void()>& hook, std::string_view name) {
    if (hook) Guarded(typeid(Camera), name, hook);
}

// Looks along the light at a sphere. It moves by whole texels, or the edges of shadows would crawl.
Matrix4x4 ShadowProjection(Quaternion light, Vector3 center, float radius, int mapSize) {
    const Quaternion unturn = Quaternion::Inverse(light);
    const float texel = 2 * radius / static_cast<float>(mapSize);
    const Vector3 place = unturn * center;
    const Vector3 snapped{std::round(place.x / texel) * texel, std::round(place.y / texel) * texel, place.z};
    return Matrix4x4::Scale(Vector3{1, 1, 1 / kShadowDepthInRadii} / radius) *
           Matrix4x4::TRS(-snapped, unturn, Vector3::One());
}

// A sky's shader that declares it is drawn with it on across the rows that lie wholly below the horizon, where it
// may leave out what shows only above; the margin keeps those rows clear of the horizon by more than the rounding of
// the sight lines that the shader works out.
constexpr std::string_view kBelowHorizonKeyword = "BELOW_HORIZON";
constexpr float kHorizonMargin = 1e-3f;

// Whether the shadow caster discards by the alpha of the material's texture.
bool TestsAlpha(const Material& material, const ShaderValues& block) {
    static const int kAlphaTest = ShaderValues::IdOf(kAlphaTestKeyword);
    return material.IsKeywordEnabled(kAlphaTest) || block.IsKeywordEnabled(kAlphaTest) ||
           Shader::Globals()->IsKeywordEnabled(kAlphaTest);
}

// The six planes around what a projection shows, facing inwards, as `Frustum` makes them.
std::array<Vector4, 6> ClipPlanes(const Matrix4x4& worldToClip) {
    std::array<Vector4, 6> planes;
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis * 2] = worldToClip.GetRow(3) + worldToClip.GetRow(axis);
        planes[axis * 2 + 1] = worldToClip.GetRow(3) - worldToClip.GetRow(axis);
    }
    return planes;
}

// The eight corners of what a projection shows, in the world; none for a projection that cannot be undone (whose
// inverse is all zeros) or that reaches to infinity.
std::optional<std::array<Vector3, 8>> ClipCorners(const Matrix4x4& worldToClip) {
    const Matrix4x4 toWorld = worldToClip.Inverse();
    std::array<Vector3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector4 clip{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f, 1};
        const Vector4 point = toWorld * clip;
        if (point.w == 0) return std::nullopt;
        corners[corner] = point.XYZ() / point.w;
    }
    return corners;
}

// Adds to `points` what of each edge of the box with these corners lies within the planes.
void AddEdgesWithin(const std::array<Vector3, 8>& corners, const std::array<Vector4, 6>& planes,
                    std::vector<Vector3>& points) {
    for (int from = 0; from < 8; ++from) {
        for (const int bit : {1, 2, 4}) {
            if (from & bit) continue;
            const Vector3 a = corners[from], b = corners[from | bit];
            float low = 0, high = 1;
            for (const Vector4& plane : planes) {
                const float atA = Vector3::Dot(plane.XYZ(), a) + plane.w, atB = Vector3::Dot(plane.XYZ(), b) + plane.w;
                if (atA < 0 && atB < 0) {
                    low = 2;
                    break;
                }
                if (atA < 0) low = std::max(low, atA / (atA - atB));
                if (atB < 0) high = std::min(high, atA / (atA - atB));
            }
            if (low > high) continue;
            points.push_back(a + (b - a) * low);
            points.push_back(a + (b - a) * high);
        }
    }
}

}  // namespace

std::optional<Rect> ViewAlongLight(const Matrix4x4& worldToClip, const Matrix4x4& toLight) {
    const std::optional<std::array<Vector3, 8>> view = ClipCorners(worldToClip);
    const std::optional<std::array<Vector3, 8>> light = ClipCorners(toLight);
    if (!view || !light) return Rect{-1, -1, 2, 2};
    // The corners of the two boxes' common part are where the edges of each cross the other's faces, or ends of them
    // within it.
    std::vector<Vector3> points;
    AddEdgesWithin(*view, ClipPlanes(toLight), points);
    AddEdgesWithin(*light, ClipPlanes(worldToClip), points);
    if (points.empty()) return std::nullopt;
    Vector2 low{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    Vector2 high = -low;
    for (const Vector3& point : points) {
        const Vector3 along = toLight.MultiplyPoint(point);
        low = Vector2::Min(low, {along.x, along.y});
        high = Vector2::Max(high, {along.x, along.y});
    }
    return Rect::MinMax(Vector2::Max(low, -Vector2::One()), Vector2::Max(Vector2::Min(high, Vector2::One()), low));
}

Rect AlongLight(const Matrix4x4& toLight, const Bounds& bounds) {
    Vector2 low{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    Vector2 high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const Vector3 point = toLight.MultiplyPoint(bounds.center + Vector3::Scale(sign, bounds.extents));
        low = Vector2::Min(low, {point.x, point.y});
        high = Vector2::Max(high, {point.x, point.y});
    }
    return Rect::MinMax(low, high);
}

std::optional<Rect> DrawnBox(const Rect& viewport, std::optional<Rect> share) {
    if (!share) return std::nullopt;
    // Outward to whole pixels, so that no pixel that the share touches is left out.
    const Vector2 low{std::floor(viewport.x + share->x * viewport.width),
                      std::floor(viewport.y + share->y * viewport.height)};
    const Vector2 high{std::ceil(viewport.x + share->XMax() * viewport.width),
                       std::ceil(viewport.y + share->YMax() * viewport.height)};
    const Vector2 from = Vector2::Max(low, viewport.Min()), to = Vector2::Min(high, viewport.Max());
    return Rect::MinMax(from, Vector2::Max(from, to));
}

std::optional<Rect> ShareOfShadowMap(std::optional<Rect> read) {
    if (!read) return std::nullopt;
    const Vector2 low = Vector2::Max((read->Min() + Vector2::One()) / 2, Vector2::Zero());
    const Vector2 high = Vector2::Min((read->Max() + Vector2::One()) / 2, Vector2::One());
    return Rect::MinMax(low, Vector2::Max(low, high));
}

std::optional<Rect> RowsBelowHorizon(const Matrix4x4& view, const Matrix4x4& projection, const Rect& viewport,
                                     float margin) {
    const auto is = [&](int row, int column) { return projection(row, column) == 0; };
    if (!is(0, 1) || !is(1, 0) || !is(3, 0) || !is(3, 1) || !is(3, 3) || is(3, 2) || is(0, 0) || is(1, 1)) {
        return std::nullopt;
    }
    const Matrix4x4 toWorld = view.Inverse();
    // The sight line through a point of the viewport, where the projection's w is 1.
    const float depth = 1 / projection(3, 2);
    const auto below = [&](float x, float y) {
        const Vector2 share{(x - viewport.x) / viewport.width * 2 - 1, (y - viewport.y) / viewport.height * 2 - 1};
        const Vector3 seen{(share.x - projection(0, 2) * depth) / projection(0, 0),
                           (share.y - projection(1, 2) * depth) / projection(1, 1), depth};
        const Vector3 line = toWorld.MultiplyVector(seen);
        return line.y < -margin * line.Magnitude();
    };
    // Along a row the height of the sight line changes evenly and its length is convex, so the row's ends decide.
    const float left = viewport.x + 0.5f, right = viewport.XMax() - 0.5f;
    const int first = static_cast<int>(viewport.y), end = static_cast<int>(viewport.YMax());
    std::optional<int> low, high;
    for (int row = first; row < end; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        if (!below(left, y) || !below(right, y)) continue;
        if (!low) low = row;
        high = row + 1;
    }
    if (!low) return std::nullopt;
    return Rect{viewport.x, static_cast<float>(*low), viewport.width, static_cast<float>(*high - *low)};
}

std::vector<CameraPass::Lists> CameraPass::sSpareLists;

bool CameraPass::Item::operator<(const Item& other) const {
    const auto key = [](const Item& item) {
        return std::tuple(!item.IsOpaque(), item.sortingOrder, item.queue,
                          item.IsOpaque() ? item.distance : -item.distance, item.sequence);
    };
    return key(*this) < key(other);
}

CameraPass::CameraPass(Camera& camera, Shared<Shader> replacement, std::string_view replacementTag)
    : mCamera(&camera), mReplacement(std::move(replacement)), mReplacementTag(replacementTag) {
    if (sSpareLists.empty()) return;
    mLists = std::move(sSpareLists.back());
    sSpareLists.pop_back();
}

CameraPass::~CameraPass() {
    mLists.seen.clear();
    mLists.queue.clear();
    sSpareLists.push_back(std::move(mLists));
}

void CameraPass::Run() {
    Raise(mCamera->beforeCulling, "beforeCulling");
    if (!mCamera) return;
    Aim();
    Cull();
    for (const Seen& seen : mLists.seen) {
        if (seen.renderer) Raise(seen.renderer->willBeDrawn, "willBeDrawn");
    }
    if (mCamera) Raise(mCamera->beforeDrawing, "beforeDrawing");
    if (!mCamera) return;

    const Rect viewport = mCamera->PixelRect();
    if (viewport.width <= 0 || viewport.height <= 0) return;
    const Shared<RenderTexture> target = mCamera->targetTexture ? mCamera->targetTexture : painter::ScreenTarget();
    List<Ref<ImageEffect>> effects;
    if (!mReplacement) effects = mCamera->Object()->GetComponents<ImageEffect>();
    effects.RemoveIf([](Ref<ImageEffect> effect) { return !effect->Enabled(); });
    if (effects.IsEmpty()) {
        DrawWorld(*target, viewport);
    } else {
        DrawThroughEffects(effects, target, viewport);
    }
}

void CameraPass::Aim() {
    const Matrix4x4 toWorld = mCamera->ViewMatrix().Inverse();
    const auto column = [&](int index) { return toWorld.GetColumn(index).XYZ(); };
    mViewpoint = {column(3), column(0), column(1), -column(2), mCamera->orthographic};
}

void CameraPass::Cull() {
    const Camera& camera = *mCamera;
    const Frustum frustum(camera.CullingMatrix());
    for (Renderer* renderer : Renderer::AllEnabled()) {
        const int layer = renderer->Object()->Layer();
        if (!Layers::IsInMask(layer, camera.cullingMask)) continue;
        const std::optional<Bounds> bounds = renderer->ComputeBounds();
        if (!bounds || !frustum.Touches(*bounds)) continue;

        const float distance = DistanceTo(bounds->center);
        const Vector3 ahead = mViewpoint.forward;
        const float reach = Vector3::Dot({std::abs(ahead.x), std::abs(ahead.y), std::abs(ahead.z)}, bounds->extents);
        const float limit = camera.layerCullDistances.Get(layer);
        if (!std::isfinite(distance) || (limit > 0 && distance - reach > limit)) continue;
        renderer->mFrameLastSeen = Time::FrameCount();
        mLists.seen.push_back({renderer, distance});
    }
}

bool CameraPass::IsReplaced(const Material& material) const {
    return mReplacementTag.empty() || material.GetShader()->Tag(mReplacementTag) == mReplacement->Tag(mReplacementTag);
}

void CameraPass::FillQueue() {
    std::vector<Item>& queue = mLists.queue;
    for (const auto& [renderer, distance] : mLists.seen) {
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        for (int index = 0; index < renderer->mMaterials.Count(); ++index) {
            const Shared<Material>& material = renderer->mMaterials[index];
            if (!material || (mReplacement && !IsReplaced(*material))) continue;
            const int sequence = static_cast<int>(queue.size());
            queue.push_back({renderer->sortingOrder, material->Queue(), distance, sequence, renderer.Get(), index});
        }
    }
    for (const BatchGroup* group : BatchGroup::All()) {
        const bool shown = group->space == BatchGroup::Space::World
                               ? Layers::IsInMask(group->layer, mCamera->cullingMask)
                               : group->space == BatchGroup::Space::Camera && group->camera == mCamera;
        // To the millimetre, so that rounding cannot reorder the groups of one plane.
        const float distance = std::round(DistanceTo(group->toWorld.GetColumn(3).XYZ()) * 1000) / 1000;
        if (!shown || !group->visible || mReplacement || !std::isfinite(distance)) continue;
        queue.push_back({group->sortingOrder, RenderQueue::Transparent, distance, group->sequence, nullptr, 0, group});
    }
    std::sort(queue.begin(), queue.end());
}

ViewUniforms CameraPass::LitView(const Rect& viewport) const {
    ViewUniforms view = painter::PlainView(mCamera->ViewMatrix(), mCamera->ProjectionMatrix(), viewport);
    const Vector3 eye = mViewpoint.position;
    view.cameraPosition = {eye.x, eye.y, eye.z, 1};
    if (const Ref<Light> sun = Light::Brightest()) {
        const Vector3 toSun = -sun->Transform()->Forward();
        view.lightDirection = {toSun.x, toSun.y, toSun.z, sun->shadowStrength};
        view.lightColor = (sun->color * sun->intensity).ToVector();
    }
    const Environment& environment = Environment::InForce();
    view.ambientColor = environment.ambientLight.ToVector();
    view.fogColor = environment.fogColor.ToVector();
    view.fogParams = {environment.fog ? 1 + static_cast<float>(environment.fogMode) : 0, environment.fogStart,
                      environment.fogEnd, environment.fogDensity};
    return view;
}

DrawCall CameraPass::CallFor(Renderer& renderer, int materialIndex) const {
    if (mGeometryOf != &renderer) {
        mGeometry = renderer.BuildGeometry(mViewpoint);
        mGeometryOf = &renderer;
    }
    const Renderer::Geometry& geometry = mGeometry;
    return {
        .mesh = geometry.mesh,
        .subMesh = geometry.mesh ? std::min(materialIndex, geometry.mesh->subMeshes.Count() - 1) : 0,
        .material = renderer.mMaterials[materialIndex].Get(),
        .shader = mReplacement.Get(),
        .block = &renderer.mBlock,
        .toWorld = geometry.toWorld,
        .bones = geometry.bones,
        .bonesPerVertex = geometry.bonesPerVertex,
    };
}

Shared<RenderTexture> CameraPass::DrawShadowMap(ViewUniforms& view) {
    const Ref<Light> sun = Light::Brightest();
    const QualitySettings& quality = *Graphics::Quality();
    const bool wanted = sun && sun->castShadows && quality.shadows && quality.shadowDistance > 0 && !mReplacement;
    const auto receives = [](const Item& item) { return item.IsOpaque() && item.renderer->receiveShadows; };
    if (!wanted || std::ranges::none_of(mLists.queue, receives)) return nullptr;

    const int size = kSmallestShadowMap << std::clamp(quality.shadowResolution, 0, 3);
    const float radius = quality.shadowDistance * 0.6f;
    const Vector3 center = mViewpoint.position + mViewpoint.forward * (quality.shadowDistance - radius);
    view.worldToShadow = ShadowProjection(sun->Transform()->Rotation(), center, radius, size);

    const Frustum frustum(view.worldToShadow);
    // Only the map's texels that this pass's receivers may read matter: a caster whose shadow falls beside all of them
    // changes nothing that is seen (in a water's reflection, which draws a small part of the world, that is most). A
    // receiver reads them only where the camera sees it, so a ground that reaches past the map reads under the view:
    // all that the projection shows, which a culling matrix of the camera's own may leave out of the culling alone.
    const std::optional<Rect> seen =
        ViewAlongLight(mCamera->ProjectionMatrix() * mCamera->ViewMatrix(), view.worldToShadow);
    std::optional<Rect> read;
    bool anyReceiver = false;
    for (const Item& item : mLists.queue) {
        if (!receives(item)) continue;
        const std::optional<Bounds> bounds = item.renderer->ComputeBounds();
        if (!bounds) continue;
        anyReceiver = true;
        Rect along = AlongLight(view.worldToShadow, *bounds);
        if (seen) {
            const Vector2 low = Vector2::Max(along.Min(), seen->Min()), high = Vector2::Min(along.Max(), seen->Max());
            if (high.x < low.x || high.y < low.y) continue;
            along = Rect::MinMax(low, high);
        }
        read =
            read ? Rect::MinMax(Vector2::Min(read->Min(), along.Min()), Vector2::Max(read->Max(), along.Max())) : along;
    }
    // Receivers that the view meets only outside the map read none of it; the view's part keeps the map small.
    if (anyReceiver && !read) read = seen;
    const float margin = kReadTexelsAroundReceivers * 2 / static_cast<float>(size);
    if (read) read = Rect::MinMax(read->Min() - Vector2::One() * margin, read->Max() + Vector2::One() * margin);

    // The map is cleared whole, which the driver does faster than it clears a part of it (a quad over that part), but
    // drawn only where the receivers read it (in a reflection, a small part of the map).
    const Shared<RenderTexture> map = RenderTexture::GetTemporary(size, size, 24);
    const Rect whole = painter::WholeOf(*map);
    const ViewUniforms alongLight = painter::PlainView({}, view.worldToShadow, whole);
    const std::optional<Rect> box = DrawnBox(whole, ShareOfShadowMap(read));
    painter::Begin(*map, whole, alongLight);
    painter::Clear(std::nullopt, true);
    if (box) painter::Begin(*map, whole, alongLight, box);
    const Rect drawn = box.value_or(whole);
    painter::Statistics().shadowMapTexels += static_cast<int>(drawn.width * drawn.height);
    const Shared<Shader> caster = Shader::Find(BuiltInShader::ShadowCaster);
    for (Renderer* renderer : Renderer::AllEnabled()) {
        if (!renderer->castShadows || !Layers::IsInMask(renderer->Object()->Layer(), mCamera->cullingMask)) continue;
        const std::optional<Bounds> bounds = renderer->ComputeBounds();
        if (!bounds || !frustum.Touches(*bounds) ||
            (read && !AlongLight(view.worldToShadow, *bounds).Overlaps(*read))) {
            continue;
        }
        const List<Shared<Material>>& materials = renderer->mMaterials;
        for (int index = 0; index < materials.Count();) {
            const Shared<Material>& material = materials[index];
            if (!material || material->Queue() > RenderQueue::LastOpaque) {
                ++index;
                continue;
            }
            DrawCall call = CallFor(*renderer, index);
            call.shader = caster.Get();
            // Sub-meshes whose materials cast alike are one draw: the caster reads their materials only to test
            // alpha and to choose the faces.
            int next = index + 1;
            const auto castsAlike = [&](const Shared<Material>& other) {
                return other && other->Queue() <= RenderQueue::LastOpaque &&
                       other->doubleSided == material->doubleSided && !TestsAlpha(*other, renderer->mBlock);
            };
            const bool merges =
                call.mesh && index < call.mesh->subMeshes.Count() && !TestsAlpha(*material, renderer->mBlock);
            if (merges) {
                while (next < std::min(materials.Count(), call.mesh->subMeshes.Count()) &&
                       castsAlike(materials[next])) {
                    ++next;
                }
                call.subMeshCount = next - index;
            }
            painter::Draw(call);
            index = next;
        }
    }
    return map;
}

void CameraPass::DrawSky(const Rect& viewport) {
    const Shared<Material>& sky = Environment::InForce().sky;
    if (mCamera->clear != CameraClear::Sky || !sky) return;
    const Matrix4x4 around = Matrix4x4::TRS(mViewpoint.position, {}, Vector3::One() * mCamera->farClipPlane);
    const DrawCall call{.mesh = Mesh::Cube().Get(), .material = sky.Get(), .toWorld = around};
    const std::vector<ShaderKeyword>& keywords = sky->GetShader()->Definition().keywords;
    const bool splits = std::ranges::any_of(
        keywords, [](const ShaderKeyword& keyword) { return keyword.name == kBelowHorizonKeyword; });
    const std::optional<Rect> below =
        splits ? RowsBelowHorizon(mCamera->ViewMatrix(), mCamera->ProjectionMatrix(), viewport, kHorizonMargin)
               : std::nullopt;
    if (!below) return painter::Draw(call);
    static const ShaderValues belowHorizon = [] {
        ShaderValues values;
        values.EnableKeyword(kBelowHorizonKeyword);
        return values;
    }();
    DrawCall under = call;
    under.block = &belowHorizon;
    under.scissor = below;
    painter::Draw(under);
    // The other rows as the shader is. Each part draws the whole cube, so that every pixel's sight line comes from
    // the same triangle as in one draw.
    const Rect lower = Rect::MinMax(viewport.Min(), {viewport.XMax(), below->y});
    const Rect upper = Rect::MinMax({viewport.x, below->YMax()}, viewport.Max());
    for (const Rect& rest : {lower, upper}) {
        if (rest.height <= 0) continue;
        DrawCall part = call;
        part.scissor = rest;
        painter::Draw(part);
    }
}

void CameraPass::DrawWorld(RenderTexture& target, const Rect& viewport) {
    mGeometryOf = nullptr;
    FillQueue();
    ViewUniforms view = LitView(viewport);
    const Shared<RenderTexture> shadowMap = DrawShadowMap(view);

    painter::Begin(target, viewport, view, DrawnBox(viewport, mCamera->DrawnRect()));
    const CameraClear clear = mCamera->clear;
    const bool clearsColor = clear == CameraClear::Sky || clear == CameraClear::Color;
    painter::Clear(clearsColor ? std::optional(mCamera->backgroundColor) : std::nullopt, clear != CameraClear::Nothing);

    const auto draw = [&](const Item& item) {
        if (item.group) return painter::Draw(*item.group);
        DrawCall call = CallFor(*item.renderer, item.materialIndex);
        call.lightmap = Environment::InForce().lightmaps.Get(item.renderer->lightmapIndex).Get();
        call.lightmapScaleOffset = item.renderer->lightmapScaleOffset;
        if (item.IsOpaque() && item.renderer->receiveShadows) call.shadowMap = shadowMap.Get();
        painter::Draw(call);
    };
    const auto firstTransparent = std::ranges::partition_point(mLists.queue, &Item::IsOpaque);
    std::for_each(mLists.queue.begin(), firstTransparent, draw);
    DrawSky(viewport);
    std::for_each(firstTransparent, mLists.queue.end(), draw);

    RenderTexture::ReleaseTemporary(shadowMap);
    mGeometryOf = nullptr;
    Raise(mCamera->afterDrawing, "afterDrawing");
}

void CameraPass::DrawThroughEffects(const List<Ref<ImageEffect>>& effects, const Shared<RenderTexture>& target,
                                    const Rect& viewport) {
    const int width = mCamera->PixelWidth(), height = mCamera->PixelHeight();
    const bool keepsDepth = mCamera->WantsDepthTexture();
    Shared<RenderTexture> picture = RenderTexture::GetTemporary(width, height, 24, keepsDepth ? 1 : target->Samples());
    // The world's picture, whose depth the effects may sample; it goes back to the pool only after them.
    const Shared<RenderTexture> world = picture;
    const Rect whole = painter::WholeOf(*picture);
    if (mCamera->clear == CameraClear::Depth || mCamera->clear == CameraClear::Nothing) {
        Graphics::Clear(picture, Color::Clear());
        const Rect all = painter::WholeOf(*target);
        const Shared<Material> copy = Material::Create(BuiltInShader::Copy);
        copy->SetVector("_MainTex_ST", {whole.width / all.width, whole.height / all.height, viewport.x / all.width,
                                        viewport.y / all.height});
        painter::Blit(target.Get(), *picture, whole, copy.Get());
    }
    DrawWorld(*picture, whole);

    const Shared<ShaderValues> globals = Shader::Globals();
    if (keepsDepth) {
        globals->SetTexture(kDepthTextureName, MakeShared<DepthTexture>(world));
        globals->SetVector(kDepthParamsName,
                           {mCamera->nearClipPlane, mCamera->farClipPlane, mCamera->orthographic ? 1.0f : 0.0f, 0});
    }
    // The last effect draws straight into a target that the camera covers whole, which saves a copy of the picture.
    const Rect all = painter::WholeOf(*target);
    const bool coversTarget =
        viewport.x == 0 && viewport.y == 0 && viewport.width == all.width && viewport.height == all.height;
    bool drawnIntoTarget = false;
    for (int index = 0; index < effects.Count(); ++index) {
        const Ref<ImageEffect> effect = effects[index];
        if (!effect) continue;
        const bool last = index == effects.Count() - 1 && coversTarget;
        Shared<RenderTexture> result = last ? target : RenderTexture::GetTemporary(width, height);
        // An effect that throws is passed over.
        if (Guarded(typeid(*effect), "OnRenderImage", [&] { effect->OnRenderImage(picture, result); })) {
            std::swap(picture, result);
            drawnIntoTarget = last;
        }
        if (result != world && result != target) RenderTexture::ReleaseTemporary(result);
    }
    // No later camera samples a depth it did not draw.
    if (keepsDepth) globals->SetTexture(kDepthTextureName, nullptr);
    if (!drawnIntoTarget) {
        painter::Blit(picture.Get(), *target, viewport);
        RenderTexture::ReleaseTemporary(picture);
    }
    RenderTexture::ReleaseTemporary(world);
}

}  // namespace kage
