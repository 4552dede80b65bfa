#include "engine/render/internal/painter.h"

#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/internal/gpu.h"

namespace kage::painter {

// The record of what a target's pixels hold, by which a clear that would change none of them is left out: a camera
// whose target nothing else draws into, and that finds nothing to draw, clears it once rather than every frame.
struct Contents {
    static void Drawn(RenderTexture& target) {
        target.Changed();
        target.mCleared.reset();
    }

    // Whether this clear of the bound part of `target` would change nothing; if it would, it is counted as done.
    static bool Holds(RenderTexture& target, const Rect& viewport, std::optional<Rect> box, std::optional<Color> color,
                      bool depth) {
        std::optional<RenderTexture::Cleared>& cleared = target.mCleared;
        const bool samePart = cleared && cleared->viewport == viewport && cleared->box == box;
        // To the bit: a colour a rounding away may still fill the pixels with other values.
        const auto same = [](const std::optional<Color>& held, Color wanted) {
            return held && std::memcmp(&*held, &wanted, sizeof wanted) == 0;
        };
        if (samePart && (!color || same(cleared->color, *color)) && (!depth || cleared->depth)) return true;
        target.Changed();
        if (samePart) {
            if (color) cleared->color = color;
            cleared->depth = cleared->depth || depth;
        } else {
            cleared = RenderTexture::Cleared{viewport, box, color, depth};
        }
        return false;
    }
};

namespace {

struct State {
    Shared<RenderTexture> screen;
    Shared<Material> interfaceMaterial;
    Shared<Material> copyMaterial;
    Rect viewport{};
    Matrix4x4 viewProjection{};
    // Whether the bound target is drawn only within a box that leaves some of it out.
    bool boxed = false;
    // The target of the last Begin, and its box. Its record of what it holds is kept at each clear and draw into it,
    // and it is bound again when a waiting clear is carried out in the middle of a draw into it: only then is it used,
    // and whoever draws into it keeps it alive.
    RenderTexture* bound = nullptr;
    std::optional<Rect> box;
    // A clear of the whole of a target that waits for the first draw into it.
    struct {
        Shared<RenderTexture> target;
        std::optional<Color> color;
        bool depth = false;
    } waiting;
    RenderStatistics statistics;
} gPainter;

const FrameSystem gReset(FramePhase::Shutdown, [] { gPainter = {}; });

const Material* BuiltIn(Shared<Material>& material, std::string_view shader) {
    if (!material) material = Material::Create(shader);
    return material.Get();
}

// Carries out the clear that waits, and with `rebind` binds the target that was being drawn again.
void CarryOut(bool rebind) {
    const auto waiting = std::exchange(gPainter.waiting, {});
    if (!waiting.target) return;
    ++gPainter.statistics.clears;
    Gpu* gpu = Gpu::Current();
    if (!gpu) return;
    Contents::Holds(*waiting.target, WholeOf(*waiting.target), std::nullopt, waiting.color, waiting.depth);
    gpu->SetTarget(*waiting.target, WholeOf(*waiting.target), std::nullopt);
    gpu->Clear(waiting.color, waiting.depth);
    if (rebind && gPainter.bound) gpu->SetTarget(*gPainter.bound, gPainter.viewport, gPainter.box);
}

bool BoundWhole() { return !gPainter.boxed && gPainter.viewport == WholeOf(*gPainter.bound); }

// A draw that reads the waiting target, or paints only some of it or by its depth, needs the clear first; one that
// paints over all of it, as it is, and leaves the depth alone, leaves only the depth to clear.
void Meet(const DrawCall& call, const ShaderDefinition& shader, const ShaderPass& pass) {
    RenderTexture* target = gPainter.waiting.target.Get();
    if (call.mainTexture == target) return CarryOut(true);
    if (gPainter.bound != target) return;
    const PassState& state = pass.state;
    const bool blends = state.source != BlendFactor::One || state.destination != BlendFactor::Zero ||
                        (state.blendByQueue && call.material->Queue() > RenderQueue::LastOpaque);
    const auto discards = [](const std::string& source) { return source.find("discard") != std::string::npos; };
    const bool paintsAll = call.coversViewport && call.ignoreDepth && !state.depthWrite && state.colorWrite &&
                           !blends && !call.scissor && call.stencil == StencilUse::Inside && BoundWhole() &&
                           !discards(shader.sharedSource) && !discards(pass.source);
    if (!paintsAll) return CarryOut(true);
    gPainter.waiting.color.reset();
    if (!gPainter.waiting.depth) gPainter.waiting = {};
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
    if (gPainter.waiting.target) Meet(call, shader, pass);
    if (gPainter.bound) Contents::Drawn(*gPainter.bound);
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
    gPainter.bound = &target;
    gPainter.box = box;
    if (Gpu* gpu = Gpu::Current()) {
        gpu->SetTarget(target, viewport, box);
        gpu->SetView(view);
    }
}

void Clear(std::optional<Color> color, bool depth) {
    if (gPainter.waiting.target && gPainter.waiting.target.Get() == gPainter.bound) {
        if (BoundWhole()) {
            // One clear of the whole target does both.
            if (!color) color = gPainter.waiting.color;
            depth = depth || gPainter.waiting.depth;
            gPainter.waiting = {};
        } else {
            CarryOut(true);
        }
    }
    if (!color && !depth) return;
    if (gPainter.bound && Contents::Holds(*gPainter.bound, gPainter.viewport, gPainter.box, color, depth)) return;
    ++gPainter.statistics.clears;
    if (gPainter.boxed) ++gPainter.statistics.partClears;
    if (Gpu* gpu = Gpu::Current()) gpu->Clear(color, depth);
}

void ClearWhenDrawn(Shared<RenderTexture> target, Color color) {
    CarryOut(false);
    gPainter.waiting = {std::move(target), color, true};
}

void SettleFor(const RenderTexture& target) {
    if (gPainter.waiting.target.Get() == &target) CarryOut(false);
}

void Settle() { CarryOut(false); }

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

void Blit(Texture* source, RenderTexture& target, const Rect& viewport, const Material* material, int pass,
          std::optional<Rect> box) {
    Begin(target, viewport, PlainView({}, Matrix4x4::Scale({2, 2, 1}), viewport), box);
    Draw({
        .mesh = Mesh::Quad().Get(),
        .material = material ? material : BuiltIn(gPainter.copyMaterial, BuiltInShader::Copy),
        .pass = pass,
        .mainTexture = source,
        .ignoreDepth = true,
        .coversViewport = true,
    });
}

RenderStatistics& Statistics() { return gPainter.statistics; }

}  // namespace kage::painter
