// A glTF model is a template. Its meshes, materials and clips are its parts: "#mesh/Body", "#material/Cloth", "#Run".

#include "base/numbers.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/asset_import.h"
#include "engine/assets/internal/gltf_file.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace kage::detail {
namespace {

// tinygltf leaves an array empty when the file omits it, so `rest` supplies the default. Numbers
// past the fourth are ignored.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 rest) {
    for (int i = 0; i < std::min<int>(numbers.size(), 4); ++i) rest[i] = static_cast<float>(numbers[i]);
    return rest;
}

// Needs at least 16 numbers, which both callers check beforehand. They are copied in the file's
// order, column by column, and then mirrored into the engine's space.
Matrix4x4 ToMatrix(std::span<const double> numbers) {
    Matrix4x4 matrix;
    std::ranges::transform(numbers.first(16), matrix.m.begin(),
                           [](double number) { return static_cast<float>(number); });
    return Mirrored(matrix);
}

// An unnamed item is called by its kind and index, such as "Mesh2".
std::string NameOr(const std::string& name, std::string_view kind, size_t index) {
    return name.empty() ? fmt::format("{}{}", kind, index) : name;
}

Vector3 ToPoint(Vector4 v) { return Mirrored(v.XYZ()); }
// glTF counts v from the top of the image and the engine from the bottom, so 0.25 becomes 0.75.
Vector2 ToUv(Vector4 v) { return {v.x, 1 - v.y}; }
Color ToColor(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
// Mirroring and turning v over each change the tangent's handedness.
Vector4 ToTangent(Vector4 v) { return {-v.x, v.y, v.z, v.w}; }

// Sorts the four influences of a vertex by weight and scales them to a sum of 1. Joints (5, 7, 9,
// 3) with weights (0.2, 0, 0.6, 0) give bones (9, 5, 0, 0) with weights (0.75, 0.25, 0, 0). If no
// weight is positive, the result stays a default BoneWeight.
BoneWeight HeaviestFirst(Vector4 joints, Vector4 weights) {
    std::array<int, 4> order{0, 1, 2, 3};
    // fmax also turns NaN into 0, which the sort needs: NaN has no consistent order.
    for (const int i : order) weights[i] = std::fmax(weights[i], 0);
    std::ranges::stable_sort(order, [&](int left, int right) { return weights[left] > weights[right]; });

    BoneWeight sorted;
    const float total = Vector4::Dot(weights, Vector4::One());
    for (int i = 0; i < 4 && total > 0; ++i) {
        sorted.weights[i] = weights[order[i]] / total;
        // A joint without weight may be any number in the file, so it is replaced by 0; otherwise
        // AddBindPoses could reject the vertex over a bone that does not move it.
        sorted.bones[i] = sorted.weights[i] > 0 ? Truncate(joints[order[i]]) : 0;
    }
    return sorted;
}

void SetPose(SceneTransform& transform, const tinygltf::Node& node) {
    // A node has either a matrix or separate parts. The matrix is taken apart by its columns: the
    // fourth is the position, and the lengths of the others are the scale.
    if (node.matrix.size() == 16) {
        const Matrix4x4 matrix = ToMatrix(node.matrix);
        const Vector3 right = matrix.GetColumn(0).XYZ(), up = matrix.GetColumn(1).XYZ();
        const Vector3 forward = matrix.GetColumn(2).XYZ();
        // Negative if the matrix mirrors, which no rotation can express, so the sign goes into the
        // x scale. Columns (-2, 0, 0), (0, 1, 0) and (0, 0, 1) give no rotation and a scale of
        // (-2, 1, 1).
        const float handedness = Math::Sign(Vector3::Dot(Vector3::Cross(up, forward), right));
        transform.SetLocalPosition(matrix.GetColumn(3).XYZ());
        transform.SetLocalRotation(Quaternion::LookRotation(forward, up));
        transform.SetLocalScale({right.Magnitude() * handedness, up.Magnitude(), forward.Magnitude()});
        return;
    }
    const Vector4 rotation = ToVector(node.rotation, {0, 0, 0, 1});
    transform.SetLocalPosition(ToPoint(ToVector(node.translation, {})));
    transform.SetLocalRotation(Mirrored(Quaternion{rotation.x, rotation.y, rotation.z, rotation.w}));
    // Scale is not mirrored: negating x both before and after scaling cancels out.
    transform.SetLocalScale(ToVector(node.scale, Vector4::One()).XYZ());
}

// Turns one parsed model into a dormant tree, and registers the meshes, materials and clips it
// makes as parts of the import. Objects are made when first needed and kept by index, so nodes
// that share a mesh or primitives that share a material get the same object. An instance serves a
// single Build.
class ModelBuilder {
public:
    explicit ModelBuilder(AssetImport& import) : mImport(import), mFile(import), mModel(mFile.Model()) {}

    // The order matters. Renderers refer to joints by node index, and any node may be a joint, so
    // all nodes must exist first. Clips name their targets by path, which is right only once the
    // nodes have their final parents.
    void Build() {
        mRoot = SceneObject::CreateDormant(mImport.Name())->Transform();
        mImport.SetAsset(mRoot->Object());
        AddNodes();
        for (size_t i = 0; i < mModel.nodes.size(); ++i) {
            if (mModel.nodes[i].mesh >= 0) AddRenderer(*mNodes[i]->Object(), mModel.nodes[i]);
        }
        for (size_t i = 0; i < mModel.animations.size(); ++i) AddClip(mModel.animations[i], i);
    }

private:
    void AddNodes() {
        // Nodes are created in the file's order, so that mNodes[i] is node i everywhere below.
        // They all start under the root, because a node may list children that come later; those
        // that nobody lists stay there.
        for (const tinygltf::Node& node : mModel.nodes) {
            const std::string name = NameOr(node.name, "Node", mNodes.Count());
            SetPose(*mNodes.Add(SceneObject::Create(name, mRoot)->Transform()), node);
        }
        for (size_t i = 0; i < mModel.nodes.size(); ++i) {
            for (const int child : mModel.nodes[i].children) {
                // Catches a loop before it is closed. If nodes 0 and 1 list each other, 1 goes
                // below 0 first, and then 0 is refused as a child of 1. PathOf could not end
                // without this.
                if (mNodes[i]->IsChildOf(mNodes[child])) throw Error("a node lies below itself");
                // The poses from the first pass are already relative to this parent, so the local
                // values must be kept.
                mNodes[child]->SetParent(mNodes[i], false);
            }
        }
    }

    void AddRenderer(SceneObject& object, const tinygltf::Node& node) {
        List<Shared<Material>> materials;
        // Gives one material per primitive, in the order in which AddPrimitive adds sub-meshes, so
        // the two lists match. ItemAt checks the mesh index here, which lets MeshOf use it
        // unchecked.
        for (const auto& primitive : ItemAt(mModel.meshes, node.mesh).primitives) {
            materials.Add(MaterialAt(primitive.material));
        }
        if (node.skin < 0) {
            const Ref<MeshRenderer> renderer = object.AddComponent<MeshRenderer>();
            renderer->mesh = MeshOf(node);
            renderer->SetSharedMaterials(materials);
            return;
        }
        const Ref<SkinnedMeshRenderer> renderer = object.AddComponent<SkinnedMeshRenderer>();
        renderer->mesh = MeshOf(node);
        renderer->SetSharedMaterials(materials);
        const tinygltf::Skin& skin = ItemAt(mModel.skins, node.skin);
        // The order of the joints must be kept: bone weights and bind poses refer to a bone by its
        // place in this list.
        for (const int joint : skin.joints) renderer->bones.Add(mNodes[joint]);
        // A skin that names no skeleton has -1 there, and its first joint serves as the root bone.
        renderer->rootBone = mNodes.Get(skin.skeleton, renderer->bones.Get(0));
    }

    Shared<Mesh> MeshOf(const tinygltf::Node& node) {
        // A reference into the map, so the assignment below also fills the cache. One mesh used
        // with skins 0 and 1 becomes two objects.
        Shared<Mesh>& mesh = mMeshes[{node.mesh, node.skin}];
        if (mesh) return mesh;

        const tinygltf::Mesh& source = mModel.meshes[node.mesh];
        mesh = MakeShared<Mesh>();
        mesh->name = NameOr(source.name, "Mesh", node.mesh);
        for (const tinygltf::Primitive& primitive : source.primitives) AddPrimitive(*mesh, primitive);
        if (node.skin >= 0) {
            AddBindPoses(*mesh, ItemAt(mModel.skins, node.skin));
        } else {
            // AddPrimitive gives every vertex a weight, with or without a skin; a mesh without one
            // has no use for them.
            mesh->boneWeights.Clear();
        }
        // Only when no primitive has normals. If some have, append has already filled the gaps
        // with Vector3::Up().
        if (mesh->normals.IsEmpty()) mesh->RecalculateNormals();
        mesh->Apply();
        mImport.AddPart("mesh/" + mesh->name, mesh);
        return mesh;
    }

    void AddPrimitive(Mesh& mesh, const tinygltf::Primitive& primitive) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("only triangles are supported");
        const auto read = [&](const char* attribute) {
            const auto found = primitive.attributes.find(attribute);
            // A missing attribute reads as an empty list. The final 1 makes colours of three
            // components opaque.
            return found == primitive.attributes.end() ? List<Vector4>() : mFile.Vectors(found->second, {0, 0, 0, 1});
        };
        // All primitives of a mesh share one set of vertex lists; this is where the vertices of
        // this one begin.
        const int first = mesh.vertices.Count();
        for (const Vector4 position : read("POSITION")) mesh.vertices.Add(ToPoint(position));

        // Where only some primitives have an attribute, the others get `filler`.
        const auto append = [&]<class T>(List<T>& list, const char* attribute, T (*convert)(Vector4), T filler = {}) {
            for (const Vector4 value : read(attribute)) {
                // Makes up for earlier primitives that lacked the attribute. If the first has 4
                // vertices without colours and the second has 3 with them, the list grows to 4
                // whites before the first colour is added, and ends at 7.
                if (list.Count() < first) list.Resize(first, filler);
                list.Add(convert(value));
            }
            // Covers the opposite case, where an earlier primitive had the attribute and this one
            // lacks it. It also cuts off values beyond the last vertex, so a list in use is as
            // long as the vertices.
            if (!list.IsEmpty()) list.Resize(mesh.vertices.Count(), filler);
        };
        append(mesh.normals, "NORMAL", &ToPoint, Vector3::Up());
        append(mesh.tangents, "TANGENT", &ToTangent);
        append(mesh.colors, "COLOR_0", &ToColor, Color::White());
        append(mesh.uv, "TEXCOORD_0", &ToUv);
        append(mesh.uv2, "TEXCOORD_1", &ToUv);

        const List<Vector4> joints = read("JOINTS_0"), weights = read("WEIGHTS_0");
        // Done for each primitive, so that the weights stay in step with the vertices even where a
        // primitive has no joints.
        mesh.boneWeights.Resize(mesh.vertices.Count());
        for (int i = 0; i < joints.Count(); ++i) mesh.boneWeights[first + i] = HeaviestFirst(joints[i], weights[i]);

        mesh.subMeshes.Add({Triangles(primitive, first, mesh.vertices.Count() - first)});
    }

    List<uint32_t> Triangles(const tinygltf::Primitive& primitive, int firstVertex, int vertexCount) const {
        List<uint32_t> indices;
        // Without indices, the vertices form triangles in the order in which they are stored.
        if (primitive.indices < 0) {
            for (int i = 0; i < vertexCount; ++i) indices.Add(firstVertex + i);
        } else {
            for (const double index : mFile.Numbers(primitive.indices)) {
                // Indices count from the primitive's own first vertex: after 4 earlier vertices,
                // index 2 means vertex 6. The condition is written as a negation so that it also
                // refuses a NaN from an accessor of floats.
                if (!(index >= 0 && index < vertexCount)) throw Error("a triangle names a missing vertex");
                indices.Add(firstVertex + static_cast<int>(index));
            }
        }
        // Drops an incomplete last triangle, so 8 indices become 6 and the loop below can reach
        // two places ahead.
        indices.Resize(indices.Count() / 3 * 3);
        // The front of a glTF triangle runs counter-clockwise.
        for (int i = 0; i < indices.Count(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        return indices;
    }

    // Expects the weights of all primitives to be in place, since it checks every bone they name
    // against the joints of the skin. Influences without weight name bone 0, so they pass for a
    // skin with at least one joint.
    void AddBindPoses(Mesh& mesh, const tinygltf::Skin& skin) const {
        if (skin.joints.size() > Mesh::kMostBones) throw Error("a skin has too many joints");
        mesh.bindPoses.Resize(skin.joints.size());
        for (const BoneWeight& weight : mesh.boneWeights) {
            const auto exists = [&](int bone) { return mesh.bindPoses.HasIndex(bone); };
            if (!std::ranges::all_of(weight.bones, exists)) throw Error("a vertex names a missing joint");
        }
        if (skin.inverseBindMatrices < 0) return;

        const List<double> numbers = mFile.Numbers(skin.inverseBindMatrices);
        // Each joint takes 16 numbers, so 3 joints need 48, and the matrix of joint 2 starts at
        // 32. Surplus matrices are ignored.
        if (numbers.size() < skin.joints.size() * 16) throw Error("a skin has too few matrices");
        for (int i = 0; i < mesh.bindPoses.Count(); ++i) mesh.bindPoses[i] = ToMatrix({numbers.data() + i * 16, 16});
    }

    // Index -1 is the material of primitives that name none.
    Shared<Material> MaterialAt(int index) {
        Shared<Material>& material = mMaterials[index];
        if (material) return material;
        if (index < 0) return material = Material::Create(BuiltInShader::Lit);

        const tinygltf::Material& source = ItemAt(mModel.materials, index);
        // The model can name a material file of a bundle in place of its own description. That
        // material belongs to the other file, so it is not added as a part here.
        if (source.extras.Has("material")) {
            material = mImport.Use(source.extras.Get("material").Get<std::string>()).As<Shared<Material>>();
            if (!material) throw Error(fmt::format("material {} names a file that is no material", index));
            return material;
        }
        const bool unlit = source.extensions.contains("KHR_materials_unlit");
        material = Material::Create(unlit ? BuiltInShader::Unlit : BuiltInShader::Lit);
        material->name = NameOr(source.name, "Material", index);
        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        // The colour is white if the file gives none.
        material->SetMainColor(ToColor(ToVector(surface.baseColorFactor, Vector4::One())));
        if (surface.baseColorTexture.index >= 0) material->SetMainTexture(TextureAt(surface.baseColorTexture.index));
        if (source.alphaMode == "BLEND") material->SetQueue(RenderQueue::Transparent);
        // Cut-out surfaces need all three settings: their place in the queue, the shader variant
        // that discards pixels, and the threshold it compares with. Blended ones need only the
        // queue.
        if (source.alphaMode == "MASK") {
            material->SetQueue(RenderQueue::AlphaTest);
            material->EnableKeyword("ALPHA_TEST");
            material->SetFloat("_Cutoff", static_cast<float>(source.alphaCutoff));
        }
        mImport.AddPart("material/" + material->name, material);
        return material;
    }

    // Goes from the texture to its image, whose bytes are still an encoded file. The cache is by
    // texture, so two textures with the same image decode it twice.
    Shared<Texture> TextureAt(int index) {
        Shared<Texture>& texture = mTextures[index];
        if (texture) return texture;

        texture = Texture::Decode(ItemAt(mModel.images, ItemAt(mModel.textures, index).source).image);
        if (!texture) throw Error(fmt::format("the image of texture {} is damaged", index));
        texture->mipmaps = true;
        return texture;
    }

    void AddClip(const tinygltf::Animation& animation, size_t index) {
        const auto clip = MakeShared<AnimationClip>();
        clip->name = NameOr(animation.name, "Clip", index);
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            // Channels for "weights" drive morph targets, which AddPrimitive does not read, so
            // they are left out and the rest of the clip still loads.
            if (channel.target_path != "weights")
                clip->tracks.Add(TrackOf(channel, ItemAt(animation.samplers, channel.sampler)));
        }
        mImport.AddPart(clip->name, clip);
    }

    ClipTrack TrackOf(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const {
        ClipTrack track{.path = PathOf(mNodes[channel.target_node]), .stepped = sampler.interpolation == "STEP"};
        // A translation is not named here, as it is the property that a new ClipTrack starts with.
        if (channel.target_path == "rotation") track.property = TrackProperty::Rotation;
        if (channel.target_path == "scale") track.property = TrackProperty::Scale;
        for (const double time : mFile.Numbers(sampler.input)) track.times.Add(static_cast<float>(time));

        // A spline has a tangent on either side of each key. Only the keys are kept.
        const int step = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const List<Vector4> keys = mFile.Vectors(sampler.output);
        // With a step of 3 this takes items 1, 4, 7 and so on, the middle of each group of
        // tangent, key, tangent. With a step of 1 it starts at 0 and takes them all.
        for (int i = step / 2; i < keys.Count(); i += step) {
            const auto [x, y, z, w] = keys[i];
            if (track.property == TrackProperty::Rotation) {
                // The same mirroring as for the poses of the nodes, or an animated node would jump
                // to the other side. A rotation adds four numbers per key, the others three.
                track.values.AddRange({x, -y, -z, w});
            } else {
                track.values.AddRange({track.property == TrackProperty::Position ? -x : x, y, z});
            }
        }
        // Times and values come from separate accessors, whose lengths may disagree.
        if (!track.IsValid()) throw Error(fmt::format("the keys of a track for \"{}\" are damaged", track.path));
        return track;
    }

    // Climbs to the root of the model, whose own name is left out: a "Spine" below "Hips" gives
    // "Hips/Spine". It ends because AddNodes leaves every node somewhere below mRoot.
    std::string PathOf(Ref<SceneTransform> node) const {
        const std::string& name = node->Object()->Name();
        return node->Parent() == mRoot ? name : PathOf(node->Parent()) + "/" + name;
    }

    AssetImport& mImport;
    // Must stay above mModel, which refers into it and is initialised in the order of declaration.
    const GltfFile mFile;
    const tinygltf::Model& mModel;
    Ref<SceneTransform> mRoot;
    List<Ref<SceneTransform>> mNodes;
    // By mesh and skin, since a Mesh carries its bind poses.
    std::map<std::pair<int, int>, Shared<Mesh>> mMeshes;
    Map<int, Shared<Material>> mMaterials;
    Map<int, Shared<Texture>> mTextures;
};

// Like the table of the other kinds, this is named nowhere else and takes effect by being
// constructed. Each import gets a builder of its own, which is gone once the tree and its parts
// are handed over.
const AssetKind kModels({".gltf", ".glb"}, [](AssetImport& import) { ModelBuilder(import).Build(); });

}  // namespace
}  // namespace kage::detail
