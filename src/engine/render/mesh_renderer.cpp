#include "engine/render/mesh_renderer.h"

namespace kage {
namespace {

float LargestScale(const Matrix4x4& matrix) {
    float largest = 0;
    for (int axis = 0; axis < 3; ++axis) largest = std::max(largest, matrix.GetColumn(axis).XYZ().SqrMagnitude());
    return std::sqrt(largest);
}

}  // namespace

std::optional<Bounds> MeshRenderer::ComputeBounds() {
    if (!mesh) return std::nullopt;
    return Transform()->LocalToWorld().MultiplyBounds(mesh->bounds);
}

Renderer::Geometry MeshRenderer::BuildGeometry(const Viewpoint&) { return {mesh.Get(), Transform()->LocalToWorld()}; }

bool SkinnedMeshRenderer::IsSkinned() const { return mesh && !mesh->BoneReach().IsEmpty() && !bones.IsEmpty(); }

std::optional<Bounds> SkinnedMeshRenderer::ComputeBounds() {
    if (!mesh) return std::nullopt;
    const auto atRest = [this] { return Transform()->LocalToWorld().MultiplyBounds(mesh->bounds); };
    if (!IsSkinned()) return atRest();

    std::optional<Bounds> bounds;
    for (int index = 0; index < mesh->BoneReach().Count(); ++index) {
        const float reach = mesh->BoneReach()[index];
        if (reach < 0) continue;
        const SceneTransform* bone = bones.Get(index).Get();
        const Bounds around =
            bone ? Bounds{bone->Position(), Vector3::One() * (reach * LargestScale(bone->LocalToWorld()))} : atRest();
        if (bounds) {
            bounds->Encapsulate(around);
        } else {
            bounds = around;
        }
    }
    return bounds;
}

Renderer::Geometry SkinnedMeshRenderer::BuildGeometry(const Viewpoint&) {
    const Matrix4x4& toWorld = Transform()->LocalToWorld();
    if (!IsSkinned()) return {mesh.Get(), toWorld};

    mPose.Resize(std::min(mesh->bindPoses.Count(), Mesh::kMostBones));
    for (int index = 0; index < mPose.Count(); ++index) {
        const SceneTransform* bone = bones.Get(index).Get();
        mPose[index] = bone ? bone->LocalToWorld() * mesh->bindPoses[index] : toWorld;
    }
    const SkinQuality limit = quality == SkinQuality::Automatic ? SkinQuality::FourBones : quality;
    return {mesh.Get(), toWorld, {mPose.data(), mPose.size()}, static_cast<int>(limit)};
}

}  // namespace kage
