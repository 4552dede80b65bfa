// What the renderer asks of the GPU, in terms that need no GL.
#pragma once

#include <optional>
#include <span>

#include "base/math.h"
#include "engine/render/batch_group.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace kage {

// The uniform block "View" of prelude.glsl, member for member.
struct ViewUniforms {
    Matrix4x4 view{};
    Matrix4x4 projection{};
    Matrix4x4 viewProjection{};
    Matrix4x4 worldToShadow{};
    Vector4 cameraPosition{};
    Vector4 lightDirection{0, 1, 0, 0};
    Vector4 lightColor{};
    Vector4 ambientColor{};
    Vector4 fogColor{};
    Vector4 fogParams{};
    Vector4 time{};
    Vector4 screenParams{};
};

struct DrawCall {
    Mesh* mesh = nullptr;
    int subMesh = 0;
    // The sub-meshes from `subMesh` on that are drawn as one, which their material and state must allow.
    int subMeshCount = 1;
    const Material* material = nullptr;
    // In place of the material's own.
    Shader* shader = nullptr;
    // Negative for each enabled pass in turn.
    int pass = -1;
    const ShaderValues* block = nullptr;
    Texture* mainTexture = nullptr;

    Matrix4x4 toWorld{};
    std::span<const Matrix4x4> bones;
    int bonesPerVertex = 4;

    Texture* lightmap = nullptr;
    Vector4 lightmapScaleOffset{};
    RenderTexture* shadowMap = nullptr;

    bool ignoreDepth = false;
    // Whether it paints every pixel of the viewport, as the quad of a blit does.
    bool coversViewport = false;
    // In pixels of the target.
    std::optional<Rect> scissor;
    StencilUse stencil = StencilUse::Inside;
    int stencilDepth = 0;
};

}  // namespace kage
