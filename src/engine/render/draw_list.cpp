/*
 * Each recording method appends one step to mSteps, and Execute walks them in order, carrying the
 * current target, view and viewport in locals that start afresh on each run. A change to one of
 * the three begins the painter again with all three, so later clears and draws use the latest
 * state. Execute leaves the steps in place, so a list can be replayed.
 */
#include "engine/render/draw_list.h"

#include "engine/render/internal/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"

namespace kage {

void DrawList::SetRenderTarget(Shared<RenderTexture> target) { mSteps.Add(Target{std::move(target)}); }

void DrawList::SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection) {
    mSteps.Add(View{view, projection});
}

void DrawList::SetViewport(Rect pixels) { mSteps.Add(Viewport{pixels}); }

void DrawList::ClearRenderTarget(bool depth, bool color, Color background) {
    mSteps.Add(Wipe{depth, color, background});
}

void DrawList::SetGlobalVector(std::string_view name, Vector4 value) {
    // The name becomes an id while recording, so a replay handles no strings.
    mSteps.Add(Global{ShaderValues::IdOf(name), value});
}

void DrawList::SetGlobalMatrix(std::string_view name, const Matrix4x4& value) {
    mSteps.Add(Global{ShaderValues::IdOf(name), value});
}

void DrawList::DrawRenderer(Ref<Renderer> renderer, Shared<Material> material, int subMesh, int pass) {
    mSteps.Add(Draw{renderer, std::move(material), subMesh, pass});
}

void DrawList::Execute() const {
    Shared<RenderTexture> target;
    View view{};
    Rect viewport{};
    // With no target this does nothing, yet a view set earlier is kept and takes effect once a
    // target arrives. A viewport set earlier is lost, because the target step replaces it.
    const auto begin = [&] {
        if (target) painter::Begin(*target, viewport, painter::PlainView(view.view, view.projection, viewport));
    };
    for (const Step& step : mSteps) {
        if (const auto* aim = std::get_if<Target>(&step)) {
            target = aim->texture;
            if (target) viewport = painter::WholeOf(*target);
            begin();
        } else if (const auto* matrices = std::get_if<View>(&step)) {
            view = *matrices;
            begin();
        } else if (const auto* part = std::get_if<Viewport>(&step)) {
            viewport = part->pixels;
            begin();
        } else if (const auto* wipe = std::get_if<Wipe>(&step)) {
            if (target) painter::Clear(wipe->color ? std::optional(wipe->background) : std::nullopt, wipe->depth);
        } else if (const auto* global = std::get_if<Global>(&step)) {
            // Set even when there is no target, and not restored when the run ends.
            std::visit([&](const auto& value) { Shader::Globals()->Set(global->id, value); }, global->value);
        } else if (const auto* draw = std::get_if<Draw>(&step)) {
            if (!target || !draw->renderer || !draw->material) continue;
            Renderer& renderer = *draw->renderer;
            // The view's inverse leads back to the world, so its last column is the eye: a view
            // that only moves the world by (0, 0, -5) has its eye at (0, 0, 5).
            const Vector3 eye = view.view.Inverse().GetColumn(3).XYZ();
            const Renderer::Geometry geometry = renderer.BuildGeometry({.position = eye});
            if (!geometry.mesh) continue;
            painter::Draw({
                .mesh = geometry.mesh,
                .subMesh = draw->subMesh,
                .material = draw->material.Get(),
                .pass = draw->pass,
                .block = &renderer.mBlock,
                .toWorld = geometry.toWorld,
                .bones = geometry.bones,
                .bonesPerVertex = geometry.bonesPerVertex,
            });
        }
    }
}

}  // namespace kage
