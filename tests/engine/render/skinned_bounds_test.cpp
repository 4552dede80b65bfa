// The bounds of a skinned body, which picking, plates, the fade before the lens and the camera read: they hold the body
// as its bones pose it, and little more.
#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine/engine_test.h"
#include "support/engine/posed_mesh.h"

namespace kage {
namespace {

// Metres that a bound may stand off the posed body on each side.
constexpr float kSlack = 1e-3f;

void ExpectHolds(const Bounds& bounds, const Bounds& body, const std::string& pose) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LE(bounds.Min()[axis], body.Min()[axis] + kSlack) << pose << ", axis " << axis;
        EXPECT_GE(bounds.Max()[axis], body.Max()[axis] - kSlack) << pose << ", axis " << axis;
        EXPECT_GE(bounds.Min()[axis], body.Min()[axis] - kSlack) << pose << ", axis " << axis << ": loose";
        EXPECT_LE(bounds.Max()[axis], body.Max()[axis] + kSlack) << pose << ", axis " << axis << ": loose";
    }
}

class SkinnedBounds : public EngineTest {};

TEST_F(SkinnedBounds, HoldThePosedBodyAndNoMore) {
    // A long, thin arm of two boxes end to end, from y = -2 to 2, the elbow at the origin; the vertices at the elbow
    // are shared half and half, so that the joint bends. Round each bone, a ball as far as its farthest vertex would
    // be some seven times as wide as the arm.
    const auto arm = MakeShared<Mesh>();
    const Mesh& cube = *Mesh::Cube();
    for (const int bone : {0, 1}) {
        for (int index = 0; index < cube.vertices.Count(); ++index) {
            if (index % 4 == 0) arm->AddQuadIndices(arm->vertices.Count());
            const Vector3 at = Vector3::Scale(cube.vertices[index], {0.6f, 2, 0.6f}) + Vector3{0, bone * 2.0f - 1, 0};
            arm->vertices.Add(at);
            const bool atElbow = std::abs(at.y) < 1e-4f;
            arm->boneWeights.Add(atElbow ? BoneWeight{.bones = {0, 1}, .weights = {0.5f, 0.5f, 0, 0}}
                                         : BoneWeight{.bones = {bone}});
        }
    }
    arm->bindPoses = {Matrix4x4::Translate({0, 2, 0}), {}};
    arm->Apply();

    const auto skin = Spawn<SkinnedMeshRenderer>();
    const auto shoulder = SceneObject::Create("Shoulder", skin->Transform())->Transform();
    const auto elbow = SceneObject::Create("Elbow", shoulder)->Transform();
    shoulder->SetLocalPosition({0, -2, 0});
    elbow->SetLocalPosition({0, 2, 0});
    skin->mesh = arm;
    skin->bones = {shoulder, elbow};

    const struct {
        const char* pose;
        Vector3 elbow;
        Vector3 shoulder;
        float scale;
    } poses[] = {
        {"at rest", {}, {}, 1},
        {"the forearm out to the side", {0, 0, -90}, {}, 1},
        {"bent and rolled", {30, 0, -60}, {0, 40, 0}, 1},
        {"the whole arm tilted, at a chief's size", {0, 0, 45}, {20, 0, 15}, 1.7f},
    };
    for (const auto& [pose, bend, swing, scale] : poses) {
        skin->Transform()->SetLocalScale(Vector3::One() * scale);
        skin->Transform()->SetPosition({3, 0, -1});
        shoulder->SetLocalEulerAngles(swing);
        elbow->SetLocalEulerAngles(bend);
        ExpectHolds(skin->WorldBounds(), PosedBox(*arm, skin->bones), pose);
    }

    // A bone that is gone leaves what it moved where the renderer stands, as the GPU does: the bounds hold the rest.
    skin->bones = {shoulder, Ref<SceneTransform>{}};
    const Bounds rest = skin->Transform()->LocalToWorld().MultiplyBounds(arm->bounds);
    const Bounds bounds = skin->WorldBounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LE(bounds.Min()[axis], rest.Min()[axis] + kSlack) << axis;
        EXPECT_GE(bounds.Max()[axis], rest.Max()[axis] - kSlack) << axis;
    }
}

}  // namespace
}  // namespace kage
