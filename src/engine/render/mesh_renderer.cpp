/*
 * Gives cameras the world bounds and the matrices of rigid and skinned meshes. A skinned renderer
 * takes the rigid path unless IsSkinned holds; otherwise both of its overrides walk the bones by
 * bind-pose index, so `bones` must keep the order of the mesh's bind poses.
 */
#include "engine/render/mesh_renderer.h"

namespace kage {

std::optional<Bounds> MeshRenderer::ComputeBounds() {
    if (!mesh) return std::nullopt;
    return Transform()->LocalToWorld().MultiplyBounds(mesh->bounds);
}

Renderer::Geometry MeshRenderer::BuildGeometry(const Viewpoint&) { return {mesh.Get(), Transform()->LocalToWorld()}; }

// The boxes exist only once Mesh::Apply has run with matching weights and some bind poses.
bool SkinnedMeshRenderer::IsSkinned() const { return mesh && !mesh->BoneBounds().IsEmpty() && !bones.IsEmpty(); }

std::optional<Bounds> SkinnedMeshRenderer::ComputeBounds() {
    if (!mesh) return std::nullopt;
    const auto atRest = [this] { return Transform()->LocalToWorld().MultiplyBounds(mesh->bounds); };
    if (!IsSkinned()) return atRest();

    // A vertex that several bones move lies between the places that each would give it, so within the box round
    // all of them.
    std::optional<Bounds> bounds;
    for (int index = 0; index < mesh->BoneBounds().Count(); ++index) {
        const std::optional<Bounds>& moved = mesh->BoneBounds()[index];
        if (!moved) continue;
        const SceneTransform* bone = bones.Get(index).Get();
        const Bounds around = bone ? bone->LocalToWorld().MultiplyBounds(*moved) : atRest();
        if (bounds) {
            bounds->Encapsulate(around);
        } else {
            bounds = around;
        }
    }
    // Still empty if no bone moves a vertex, for instance when all weights are 0.
    return bounds;
}

Renderer::Geometry SkinnedMeshRenderer::BuildGeometry(const Viewpoint&) {
    const Matrix4x4& toWorld = Transform()->LocalToWorld();
    if (!IsSkinned()) return {mesh.Get(), toWorld};

    mPose.Resize(std::min(mesh->bindPoses.Count(), Mesh::kMostBones));
    for (int index = 0; index < mPose.Count(); ++index) {
        const SceneTransform* bone = bones.Get(index).Get();
        // The bind pose acts first, taking a vertex from the mesh's space to the bone's, and the
        // bone then carries it into the world.
        mPose[index] = bone ? bone->LocalToWorld() * mesh->bindPoses[index] : toWorld;
    }
    // Automatic is 0, which as a bone count would mean none, so it becomes 4.
    const SkinQuality limit = quality == SkinQuality::Automatic ? SkinQuality::FourBones : quality;
    return {mesh.Get(), toWorld, {mPose.data(), mPose.size()}, static_cast<int>(limit)};
}

}  // namespace kage
