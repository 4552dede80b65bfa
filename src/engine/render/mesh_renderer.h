// The renderers of rigid and of skinned meshes.
#pragma once

#include "engine/core/scene_transform.h"
#include "engine/render/renderer.h"

namespace kage {

class MeshRenderer final : public Renderer {
public:
    SAVED Shared<Mesh> mesh;

private:
    std::optional<Bounds> ComputeBounds() override;
    Geometry BuildGeometry(const Viewpoint& viewpoint) override;
};

// How many bones may move one vertex.
enum class SkinQuality { Automatic = 0, OneBone = 1, TwoBones = 2, FourBones = 4 };

// The GPU bends the mesh by its bones, and the bounds follow them.
class SkinnedMeshRenderer final : public Renderer {
public:
    SAVED Shared<Mesh> mesh;
    // One for each bind pose of the mesh. What a missing bone would move stays with the renderer's own transform.
    SAVED List<Ref<SceneTransform>> bones;
    SAVED Ref<SceneTransform> rootBone;
    SAVED SkinQuality quality = SkinQuality::Automatic;

private:
    std::optional<Bounds> ComputeBounds() override;
    Geometry BuildGeometry(const Viewpoint& viewpoint) override;
    bool IsSkinned() const;

    List<Matrix4x4> mPose;
};

}  // namespace kage
