// Draws recorded once and replayed on request into a target of their own, outside any camera: a pass that draws a
// few chosen renderers with one material, from a view that it sets itself.
#pragma once

#include <string>
#include <variant>

#include "base/annotations.h"
#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace kage {

class Renderer;

// Recording only keeps the steps; the renderers are read as they are when it is executed, and one that is gone by
// then is passed over. Steps before the first target are passed over too.
class DrawList {
public:
    explicit DrawList(std::string name = {}) : mName(std::move(name)) {}

    PROPERTY const std::string& Name() const { return mName; }
    PROPERTY int StepCount() const { return mSteps.Count(); }
    void Clear() { mSteps.Clear(); }

    // Also sets the viewport to the whole target.
    void SetRenderTarget(Shared<RenderTexture> target);
    // `view` maps the world into the camera's space, which looks along -z.
    void SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection);
    // In pixels of the target.
    void SetViewport(Rect pixels);
    void ClearRenderTarget(bool depth, bool color, Color background);
    // Seen by every shader from then on, as Shader::Globals() is.
    void SetGlobalVector(std::string_view name, Vector4 value);
    void SetGlobalMatrix(std::string_view name, const Matrix4x4& value);
    void SetGlobalFloat(std::string_view name, float value) { SetGlobalVector(name, {value, 0, 0, 0}); }
    // The renderer's mesh, bent by its bones if it has them, drawn with `material`; a negative pass draws each.
    void DrawRenderer(Ref<Renderer> renderer, Shared<Material> material, int subMesh = 0, int pass = -1);

    // Runs the steps now.
    void Execute() const;

private:
    struct Target {
        Shared<RenderTexture> texture;
    };
    struct View {
        Matrix4x4 view;
        Matrix4x4 projection;
    };
    struct Viewport {
        Rect pixels;
    };
    struct Wipe {
        bool depth = true;
        bool color = true;
        Color background;
    };
    struct Global {
        int id = 0;
        std::variant<Vector4, Matrix4x4> value;
    };
    struct Draw {
        Ref<Renderer> renderer;
        Shared<Material> material;
        int subMesh = 0;
        int pass = -1;
    };
    using Step = std::variant<Target, View, Viewport, Wipe, Global, Draw>;

    std::string mName;
    List<Step> mSteps;
};

}  // namespace kage
