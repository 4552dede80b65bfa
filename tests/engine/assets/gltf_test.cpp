/*
 * Loads a tiny glTF model from memory and checks what becomes of its mesh, skin, material and
 * clip, then damages the same model in one place at a time. The JSON text and the binary buffer
 * belong together: the accessors address the buffer by byte offsets, so a change to one needs a
 * change to the other. Expected positions differ from those in the file because the import mirrors
 * x.
 */
#include "base/hash.h"
#include "base/text.h"
#include "engine/animation/animation_clip.h"
#include "engine/assets/asset_fixture.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One triangle that faces +z, hung on a bone at x = 2 that a clip moves and turns.
constexpr std::string_view kModel = R"({
    "asset": {"version": "2.0"},
    "nodes": [{"name": "Body", "mesh": 0, "skin": 0}, {"name": "Hips", "children": [2]},
              {"name": "Arm", "translation": [2, 0, 0]}],
    "meshes": [{"name": "Skin", "primitives": [{"material": 0,
        "attributes": {"POSITION": 0, "TEXCOORD_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3}}]}],
    "skins": [{"joints": [1, 2], "inverseBindMatrices": 4}],
    "materials": [{"alphaMode": "MASK", "alphaCutoff": 0.25,
                   "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1], "baseColorTexture": {"index": 0}}}],
    "textures": [{"source": 0}],
    "images": [{"uri": "../Textures/Cloth.png"}],
    "animations": [{"name": "Wave", "samplers": [{"input": 5, "output": 6}],
                    "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}],
    "accessors": [
        {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
        {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC2", "byteOffset": 36},
        {"bufferView": 0, "componentType": 5121, "count": 3, "type": "VEC4", "byteOffset": 268},
        {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC4", "byteOffset": 60},
        {"bufferView": 0, "componentType": 5126, "count": 2, "type": "MAT4", "byteOffset": 108},
        {"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR", "byteOffset": 236},
        {"bufferView": 0, "componentType": 5126, "count": 2, "type": "VEC3", "byteOffset": 244}],
    "bufferViews": [{"buffer": 0, "byteLength": 280}],
    "buffers": [{"uri": "Ninja.bin", "byteLength": 280}]
})";

// Layout in bytes: positions from 0, texture coordinates from 36, weights from 60, two inverse
// bind matrices from 108, key times from 236, key positions from 244 and joint indices from 268 to
// 280. The floats are copied as they lie in memory, which relies on a little-endian host, as glTF
// data is little-endian.
std::string ModelBuffer() {
    // clang-format off
    const float numbers[] = {
        0, 0, 0,  1, 0, 0,  0, 1, 0,
        0, 1,  1, 1,  0, 0,
        1, 3, 0, 0,  1, 0, 0, 0,  1, 0, 0, 0,
        1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  0, 0, 0, 1,
        1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  -2, 0, 0, 1,
        0, 2,
        2, 0, 0,  3, 1, 0,
    };
    // clang-format on
    return std::string(reinterpret_cast<const char*>(numbers), sizeof numbers) +
           std::string(AsText(*FromHex("00010000 00000000 01000000")));
}

class Models : public AssetTest {
protected:
    // Paths in the model count from its own folder, so Ninja.bin lies beside it and the texture is
    // reached through "..".
    static Shared<BundleFile> OpenModel(std::string_view gltf) {
        return Open({{"Models/Ninja.bin", ModelBuffer()},
                     {"Models/Ninja.gltf", std::string(gltf)},
                     {"Textures/Cloth.png", Png(4, 2)}});
    }
};

TEST_F(Models, ComeIntoOurSpaceWithTheirSkinsAndClips) {
    const auto bundle = OpenModel(kModel);
    const auto model = bundle->Load("Ninja").As<Ref<SceneObject>>();
    ASSERT_TRUE(model) << mLog.Errors()[0];
    const auto renderer = model->Transform()->Find("Body")->GetComponent<SkinnedMeshRenderer>();
    const Ref<SceneTransform> arm = model->Transform()->Find("Hips/Arm");
    const Mesh& mesh = *renderer->mesh;

    EXPECT_EQ(mesh.vertices[1], Vector3::Left());
    // The file has no normals, so they are computed from the triangle. Mirroring x alone would
    // turn it to face -z; the winding must be reversed too.
    EXPECT_EQ(mesh.normals[0], Vector3::Forward());
    // The file says (0, 0) here: v is flipped, as glTF counts it from the top of the image.
    EXPECT_EQ(mesh.uv[2], Vector2::Up());
    EXPECT_THAT(mesh.boneWeights[0].bones, ElementsAre(1, 0, 0, 0));
    // The stored weights 1 and 3 are scaled to a sum of 1 and sorted with the heaviest first, and
    // the bones move along with them.
    EXPECT_THAT(mesh.boneWeights[0].weights, ElementsAre(0.75f, 0.25f, 0, 0));
    EXPECT_EQ(renderer->bones[1], arm);
    EXPECT_EQ(arm->Position(), (Vector3{-2, 0, 0}));
    // In the rest pose the bind pose undoes the bone: it shifts x by +2 and the arm by -2, so a
    // point comes back unchanged.
    EXPECT_EQ((arm->LocalToWorld() * mesh.bindPoses[1]).MultiplyPoint(Vector3::One()), Vector3::One());
    EXPECT_EQ(renderer->SharedMaterials()[0]->MainColor(), Color::Red());
    EXPECT_EQ(renderer->SharedMaterials()[0]->MainTexture()->Width(), 4);
    EXPECT_EQ(renderer->SharedMaterials()[0]->Queue(), RenderQueue::AlphaTest);
    EXPECT_EQ(renderer->SharedMaterials()[0]->GetFloat("_Cutoff"), 0.25f);
    // A part of the model has a path of its own after "#", and it is the very mesh that the
    // renderer uses.
    EXPECT_EQ(bundle->Require("Models/Ninja.gltf#mesh/Skin"), Any(renderer->mesh));

    const auto clip = bundle->Require("Models/Ninja.gltf#Wave").As<Shared<AnimationClip>>();
    EXPECT_EQ(clip->tracks[0].path, "Hips/Arm");
    // Second 1 is half way between the keys at 0 and 2, so (2, 0, 0) and (3, 1, 0) give (2.5, 0.5,
    // 0), with x mirrored.
    EXPECT_EQ(clip->tracks[0].Sample(1).XYZ(), (Vector3{-2.5f, 0.5f, 0}));
}

TEST_F(Models, ThatAreDamagedFailWithOneError) {
    // Each pair replaces a piece of the model. Among the results are data that run past the buffer
    // (270 + 24 bytes is more than 280), a node that is its own ancestor, indices with no target,
    // matrices used as triangle indices, three values for two key times, paths out of the bundle,
    // and JSON without its end.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {R"("count": 3, "type": "VEC3")", R"("count": 3000000000000, "type": "VEC3")"},
        {R"("byteOffset": 244)", R"("byteOffset": 270)"},
        {R"("translation": [2, 0, 0])", R"("children": [1])"},
        {R"("joints": [1, 2])", R"("joints": [1])"},
        {R"("joints": [1, 2])", R"("joints": [1, 7])"},
        {R"("mesh": 0)", R"("mesh": 4)"},
        {R"("POSITION": 0)", R"("POSITION": 99)"},
        {R"("material": 0,)", R"("indices": 4,)"},
        {R"("output": 6)", R"("output": 0)"},
        {"Cloth.png", "../../etc/passwd"},
        {"Ninja.bin", "/etc/passwd"},
        {"]\n}", ""},
    };
    for (const auto& [from, to] : damages) {
        mLog.Clear();
        EXPECT_TRUE(OpenModel(Replace(kModel, from, to))->Load("Ninja").IsNull()) << to;
        EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("Models/Ninja.gltf"))) << to;
    }
}

}  // namespace
}  // namespace kage
