// How the interface hands its geometry to the renderer.
#pragma once

#include <optional>

#include "base/annotations.h"
#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kage {

class Camera;

// Masks nest by counting in the stencil buffer. A mask is drawn with Push, then what it masks with Inside and a depth
// one higher, then the mask again with Pop at that higher depth. Push and Pop paint nothing and pass over transparent
// pixels, so a mask that shows is drawn once more, as content.
enum class StencilUse { Inside, Push, Pop };

// One draw call.
struct NO_SCRIPT Batch {
    Shared<Mesh> mesh;
    int subMesh = 0;
    // Nothing means BuiltInShader::Interface.
    Shared<Material> material;
    // Takes the place of the material's "_MainTex", if there is one.
    Shared<Texture> texture;
    // In the mesh's space. The scissor is the box around it on the screen.
    std::optional<Rect> clip;
    StencilUse stencil = StencilUse::Inside;
    // How many masks lie around it.
    int stencilDepth = 0;
};

// Batches that are drawn together and in their order, every frame, for as long as the group lives. Its owner edits it
// in place, at the latest in FramePhase::Layout. Groups with equal sorting orders draw by `sequence`.
class NO_SCRIPT BatchGroup {
public:
    enum class Space {
        // Over every camera's picture. `toWorld` leads to screen pixels.
        Overlay,
        // Among the transparent things of `camera` alone.
        Camera,
        // Among the transparent things of every camera that sees `layer`.
        World,
    };

    BatchGroup();
    ~BatchGroup();
    BatchGroup(const BatchGroup&) = delete;
    BatchGroup& operator=(const BatchGroup&) = delete;

    static const List<BatchGroup*>& All();

    bool visible = true;
    Space space = Space::Overlay;
    Ref<Camera> camera;
    int layer = 0;
    int sortingOrder = 0;
    int sequence = 0;
    Matrix4x4 toWorld{};
    List<Batch> batches;
};

}  // namespace kage
