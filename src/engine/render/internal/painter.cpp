#include "engine/render/internal/painter.h"

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/internal/gpu.h"

namespace kage::painter {
namespace {

struct State {
    Shared<RenderTexture> screen;
    Shared<Material> interfaceMaterial;
    Shared<Material> copyMaterial;
    Rect viewport{};
    Matrix4x4 viewProjection{};
    // Whether the bound target is drawn only within a box that leaves some of it out.
    bool boxed = false;
    RenderStatistics statistics;
} gPainter;

const FrameSystem gReset(FramePhase::Shutdown, [] { gPainter = {}; });

const Material* BuiltIn(Shared<Material>& material, std::string_view shader) {
    if (!material) material = Material::Create(shader);
    return material.Get();
}

// The pixels around a rectangle of the plane z = 0.
Rect ScissorOf(const Rect& clip, const Matrix4x4& toClip) {
    const Rect& viewport = gPainter.viewport;
    Vector2 low{Math::kInfinity, Math::kInfinity}, high = -low;
    for (const float x : {clip.x, clip.XMax()}) {
        for (const float y : {clip.y, clip.YMax()}) {
            const Vector4 corner = toClip * Vector4{x, y, 0, 1};
            // A corner behind the camera bounds nothing.
            if (corner.w <= 0) return viewport;
            const Vector2 share = (Vector2{corner.x, corner.y} / corner.w + Vector2::One()) / 2;
            const Vector2 pixel = viewport.Min() + Vector2::Scale(share, viewport.Size());
            low = Vector2::Min(low, pixel);
            high = Vector2::Max(high, pixel);
        }
    }
    return Rect::MinMax(low, high);
}

void DrawPass(const DrawCall& call, ShaderDefinition& shader, ShaderPass& pass) {
    ++gPainter.statistics.drawCalls;
    for (int index = call.subMesh; index < call.subMesh + call.subMeshCount; ++index) {
        gPainter.statistics.triangles += call.mesh->subMeshes[index].indices.Count() / 3;
    }
    Gpu* gpu = Gpu::Current();
    if (!gpu || gpu->Draw(call, shader, pass)) return;
    ShaderDefinition& broken = Shader::Find(BuiltInShader::Broken)->Definition();
    gpu->Draw(call, broken, broken.levels[0].passes[0]);
}

}  // namespace

Shared<RenderTexture> ScreenTarget() {
    const Ref<Camera> camera = Camera::Main();
    const int samples = camera && camera->allowMultisampling ? std::max(Graphics::Quality()->antiAliasing, 1) : 1;
    Shared<RenderTexture>& screen = gPainter.screen;
    if (!screen || screen->Width() != Screen::Width() || screen->Height() != Screen::Height() ||
        screen->Samples() != samples) {
        screen = MakeShared<RenderTexture>(Screen::Width(), Screen::Height(), 24, samples);
    }
    return screen;
}

Rect WholeOf(const Texture& texture) {
    return {0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}

ViewUniforms PlainView(const Matrix4x4& view, const Matrix4x4& projection, const Rect& viewport) {
    return {
        .view = view,
        .projection = projection,
        .viewProjection = projection * view,
        .time = {static_cast<float>(Time::SinceSceneLoad()), Time::Delta()},
        .screenParams = {viewport.width, viewport.height, 1 / viewport.width, 1 / viewport.height},
    };
}

void Begin(RenderTexture& target, const Rect& viewport, const ViewUniforms& view, std::optional<Rect> box) {
    gPainter.viewport = viewport;
    gPainter.viewProjection = view.viewProjection;
    gPainter.boxed = box && *box != viewport;
    if (Gpu* gpu = Gpu::Current()) {
        gpu->SetTarget(target, viewport, box);
        gpu->SetView(view);
    }
}

void Clear(std::optional<Color> color, bool depth) {
    if (gPainter.boxed && (color || depth)) ++gPainter.statistics.partClears;
    if (Gpu* gpu = Gpu::Current()) gpu->Clear(color, depth);
}

void Draw(const DrawCall& call) {
    const int last = call.subMesh + call.subMeshCount - 1;
    if (!call.mesh || call.subMeshCount < 1 || !call.mesh->subMeshes.HasIndex(call.subMesh) ||
        !call.mesh->subMeshes.HasIndex(last)) {
        return;
    }
    const auto empty = [&](int index) { return call.mesh->subMeshes[index].indices.IsEmpty(); };
    bool allEmpty = true;
    for (int index = call.subMesh; allEmpty && index <= last; ++index) allEmpty = empty(index);
    if (allEmpty) return;
    const Shader& shader = call.shader ? *call.shader : *call.material->GetShader();
    int index = 0;
    for (ShaderPass& pass : shader.Definition().LevelFor(shader.maximumLod).passes) {
        const bool wanted = call.pass < 0 ? call.material->IsPassEnabled(pass.name) : call.pass == index++;
        if (wanted) DrawPass(call, shader.Definition(), pass);
    }
}

void Draw(const BatchGroup& group) {
    const Matrix4x4 toClip = gPainter.viewProjection * group.toWorld;
    for (const Batch& batch : group.batches) {
        Draw({
            .mesh = batch.mesh.Get(),
            .subMesh = batch.subMesh,
            .material =
                batch.material ? batch.material.Get() : BuiltIn(gPainter.interfaceMaterial, BuiltInShader::Interface),
            .mainTexture = batch.texture.Get(),
            .toWorld = group.toWorld,
            .ignoreDepth = group.space == BatchGroup::Space::Overlay,
            .scissor = batch.clip ? std::optional(ScissorOf(*batch.clip, toClip)) : std::nullopt,
            .stencil = batch.stencil,
            .stencilDepth = batch.stencilDepth,
        });
    }
}

void Blit(Texture* source, RenderTexture& target, const Rect& viewport, const Material* material, int pass) {
    Begin(target, viewport, PlainView({}, Matrix4x4::Scale({2, 2, 1}), viewport));
    Draw({
        .mesh = Mesh::Quad().Get(),
        .material = material ? material : BuiltIn(gPainter.copyMaterial, BuiltInShader::Copy),
        .pass = pass,
        .mainTexture = source,
        .ignoreDepth = true,
    });
}

RenderStatistics& Statistics() { return gPainter.statistics; }

}  // namespace kage::painter
